#pragma once
// The quest map: the unlocked worlds one page at a time, paged by two arrow buttons or a
// horizontal drag, pages built only when first needed; the event character and the special
// button open the event list. After entering it announces new worlds and sub quests and warns
// when the unit box is over its limit, then runs its steps of the quest and village tutorials.
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QZPanGestureRecognizer;
class PartsTutorialController;
class QuestController;
class QuestWorld;

namespace engine {
class Array;
class Dictionary;
class ParticleSystem;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemView;
class QuestMapWorldItem;

class QuestMap : public AnimDataLayer,
                 public engine::LayoutSelectorResolver,
                 public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 2;
    static constexpr float kMoveSpeed = 0.2f;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static QuestMap* create();
    bool init() override;
    ~QuestMap() override;

    // 0 normal, 1 straight on to the area screen's sub quests, 3 the last battle cleared an area.
    void initialize(int type) override { m_type = type; }
    int getKind() const { return m_type; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::Dictionary* getSendDictionary() const override { return m_send; }
    ControllerBase* getController() const override;

    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* reply) override;
    void endLoadingAnime() override;
    void checkFailed(float dt);

    void setup();
    QuestMapWorldItem* loadWorld(int index);
    void worldMoveEnd();
    void leftButtonPressed(engine::Object* sender, unsigned int event);
    void rightButtonPressed(engine::Object* sender, unsigned int event);
    void didPan(engine::Object* pan);
    void btnSpecial(engine::Object* sender, unsigned int event);
    void itemPressed(int index);
    void showSubQuestUnlockDlg(int button = 0);
    bool alertUnitBoxMax();
    void expandOrSell(int button);
    void checkPartsTuto();
    void showZeusAfterTuto();
    void finishTuto();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getWorldIndex() const { return m_index; }
    int getWorldCount() const { return m_count; }
    bool isMoving() const { return m_moving; }
    QuestMapWorldItem* page(int i) const;
    ControlButton* leftButton() const { return m_leftButton; }
    ControlButton* rightButton() const { return m_rightButton; }
    engine::Node* worlds() const { return m_worlds; }
    engine::Node* slot(int i) const { return i == 0 ? m_world0 : i == 1 ? m_world1 : i == 2 ? m_world2 : nullptr; }
    ItemView* itemView() const { return m_itemView; }
    QZPanGestureRecognizer* pan() const { return m_pan; }

private:
    void slide(int direction);
    void setPanTouch(bool on);

    engine::Dictionary* m_send = nullptr;
    int m_type = 0;
    QuestWorld* m_worldModel = nullptr;
    int m_count = 0;
    int m_index = -1;
    std::vector<QuestMapWorldItem*> m_pages;  // retained
    bool m_moving = false;
    bool m_setUp = false;
    bool m_worldMessageShown = false;
    bool m_awaitingEvents = false;
    bool m_awaitingTutorial = false;
    engine::Array* m_unlockStageIds = nullptr;
    unsigned int m_announce = 0;
    QuestController* m_controller = nullptr;
    PartsTutorialController* m_tutorial = nullptr;
    QZPanGestureRecognizer* m_pan = nullptr;
    ControlButton* m_leftButton = nullptr;
    ControlButton* m_rightButton = nullptr;
    ItemView* m_itemView = nullptr;
    engine::Node* m_worlds = nullptr;
    engine::Node* m_world0 = nullptr;
    engine::Node* m_world1 = nullptr;
    engine::Node* m_world2 = nullptr;
    engine::ParticleSystem* m_particle1 = nullptr;
    engine::ParticleSystem* m_particle2 = nullptr;
};

class QuestMapLoader : public LayerLoaderOf<QuestMapLoader, QuestMap> {};

}  // namespace N_UI
