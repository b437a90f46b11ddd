#pragma once
// The friend-point lottery: the lottery's picture, the points held, a single draw and a multi draw
// of up to five at 200 points each (or a notice below 200), the same draw road as the stone
// lottery, the unlocked sub quests and the box-full warning on return.
#include "UI/BoundMembers.h"
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class GachaController;
class Player;
class QuestController;
class User;

namespace engine {
class Array;
}

namespace N_UI {

class GachaFriendLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaFriendLayer";
    static constexpr int kNodeTag = 27;
    // The buttons count this many points a draw, whatever the lottery's cost.
    static constexpr int kPointsPerDraw = 200;

    static GachaFriendLayer* create();
    GachaFriendLayer();
    ~GachaFriendLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onControllerCompleted(engine::Object* result) override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void drawGacha(int answer);
    void expandUnitBox(int answer);
    void expandOrSell(int answer);
    void dummy(int answer);
    void showSubQuestUnlockDlg(int answer = 0);
    void checkUnitLimit();

    int getDrawCount() const { return m_drawCount; }
    const std::string& getKind() const { return m_kind; }
    const std::string& getMultiFrame() const { return m_multiFrame; }
    engine::Node* member(const std::string& name) const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    bool isBusy() const;
    void showButtons();

    GachaController* m_controller = nullptr;
    QuestController* m_quest = nullptr;
    User* m_user = nullptr;
    std::string m_kind;
    std::string m_multiFrame;
    int m_drawCount = 0;
    engine::Array* m_unlocks = nullptr;
    unsigned int m_nextUnlock = 0;
    BoundMembers m_members;
};

class GachaFriendLayerLoader : public LayerLoaderOf<GachaFriendLayerLoader, GachaFriendLayer> {};

}  // namespace N_UI
