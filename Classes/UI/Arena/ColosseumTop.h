#pragma once
// The arena top: the player's arena points, title, record and progress to the next title, the
// arena stamina (three marks and the time to the next point, refreshed every second while the
// screen is in view), and the ways on: the team choice (after the decks are loaded), the ranking
// (after the friend list), the title rewards and team organisation. The first visit moves the
// arena's screen tutorial on the server and then shows the explanation once per installation.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class DeckController;
class FriendController;
class PartsTutorialController;

namespace N_UI {

class ColosseumTop : public AnimDataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 46;
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumTop";
    static constexpr const char* kFirstVisitKey = "fColosseum";
    static constexpr const char* kPartsTutorialId = "3";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // The ranking, the title rewards and team organisation.
    static const LoaderInfo* const kLoaderInfoL[3];

    static ColosseumTop* create();
    ColosseumTop() = default;
    ~ColosseumTop() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initialize(int mode) override { m_returnMode = mode; }
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void startPressed(engine::Object* sender, unsigned int event);
    void btnPressed(engine::Object* sender, unsigned int event);
    void updateColosseumStamina();
    void firstDescriptionDlgClosed();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getReturnMode() const { return m_returnMode; }
    engine::Node* member(const char* name) const;

private:
    void tick(float dt);

    int m_returnMode = 0;
    bool m_gaugeReady = false;
    engine::Node* m_firstDlg = nullptr;  // not owned: the explanation while it is up
    FriendController* m_friend = nullptr;
    DeckController* m_deck = nullptr;
    PartsTutorialController* m_partsTutorial = nullptr;
    engine::Node* m_gauge = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_result = nullptr;
    engine::Node* m_titlePt = nullptr;
    engine::Node* m_titleMore = nullptr;
    engine::Node* m_max = nullptr;
    engine::Node* m_bpMoreTime = nullptr;
    engine::Node* m_bpIcon[3] = {};
};

class ColosseumTopLoader : public LayerLoaderOf<ColosseumTopLoader, ColosseumTop> {};

}  // namespace N_UI
