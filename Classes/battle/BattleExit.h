#pragma once
// The short scene after every battle: stops a running recording, reports the outcome through
// the quest, arena or tutorial controller, shows the loading animation (with the quest tip when
// there is one), empties the saved battle once the server has the result, releases the battle
// data and opens the next screen of the host scene.
//
// A report that cannot be sent takes the error way out: a dialog, then a safe screen (the quest
// map, or the tutorial's screen during the tutorial), with the saved battle left for the resume
// offer at the next start.
#include "UI/NetworkLayer.h"

namespace engine {
class Dictionary;
class Node;
class Scene;
}  // namespace engine

class ColosseumController;
class QuestController;
class TutorialController;

namespace voskbattle {

class BattleExit : public N_UI::NetworkLayer {
public:
    static engine::Scene* scene();
    static BattleExit* create();

    BattleExit();
    ~BattleExit() override;

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onNetworkLayerError(engine::Object* reply) override;
    void onControllerCompleted(engine::Object* reply) override;
    void battleFinishedNextScene();

    // The report of a quest or tutorial battle, built from the battle's records (autoreleased).
    static engine::Dictionary* buildQuestReport();

    // For tests.
    engine::Dictionary* getReply() const { return m_reply; }
    engine::Node* getTipsNode() const { return m_tipsNode; }
    bool isEntered() const { return m_entered; }

    // The error way out of a report that could not be sent (public for tests: the session
    // refuses no request today).
    void reportNotSent();
    void leaveAfterFailure(int tag);

private:
    QuestController* m_quest;
    ColosseumController* m_colosseum;
    TutorialController* m_tutorial;
    bool m_entered = false;
    engine::Dictionary* m_reply = nullptr;
    engine::Node* m_tipsNode = nullptr;
    bool m_left = false;
    bool m_tutorialFailure = false;
};

}  // namespace voskbattle
