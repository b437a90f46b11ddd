#pragma once
// The opening tutorial's team panel, visited twice. Mode 0 shows the team without the tutorial's
// own unit and leads to the team organisation on a touch. Mode 1 ends the tutorial on the server,
// reloads the player's data through the nine start-up controllers one after another, hands the
// footer back and, after one more touch, points at the home button.
//
// A reload step whose request fails (the start-up controllers keep their dialogs hidden and only
// mark the failure) ends the loading animation and offers a retry of that step; the finishing
// save is not sent again.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

class ControllerBase;
class TutorialController;

namespace N_UI {

class TeamUnit;

class TutoTeamLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 14;
    static constexpr int kSlots = 5;
    static constexpr const char* kAreaFirstTimeKey = "area_firsttime";
    static constexpr const char* kRetryTitle = "通信エラーが発生しました";
    static constexpr const char* kRetryText = "通信エラーが発生しました。\nリトライします";
    static constexpr const char* kRetryButton = "はい";

    static TutoTeamLayer* create();
    TutoTeamLayer();
    ~TutoTeamLayer() override;
    bool init() override;

    // Stores the mode (0 or 1) and fills the panel.
    void initialize(int mode) override;
    int getMode() const { return m_mode; }

    void onEnter() override;
    void enterTransStarted() override;
    void enterTransFinished() override;
    void exitTransStarted() override;
    void exitTransFinished() override;
    // The save's reply and each reload step's.
    void onControllerCompleted(engine::Object* reply) override;
    // Starts the reload step of the current index.
    void load();
    using DataObject::load;
    // Its own touches come after the buttons' (which swallow theirs).
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    // The retry dialog's button: the failed step again.
    void retryPressed(int button);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::Node* member(const std::string& name) const;
    TeamUnit* slot(int i) const { return i >= 0 && i < kSlots ? m_unit[i] : nullptr; }
    // The units in the order the panel shows them (mode 0 keeps the tutorial's own unit first).
    engine::Array* units() const { return m_units; }
    int getLeaderIndex() const { return m_leaderIndex; }
    int getReloadIndex() const { return m_reloadIndex; }
    ControllerBase* getReloadController() const { return m_reloadController; }
    bool isReloaded() const { return m_reloaded; }
    // True while a failed step waits for the retry button.
    bool isRetryOffered() const { return m_retryOffered; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    void sendSave();
    void finishReload();
    // Polled while a step is under way: a hidden failure only marks the download state.
    void watchStep(float dt);
    void offerRetry();

    int m_mode = 0;
    int m_leaderIndex = -1;
    int m_reloadIndex = -1;
    bool m_saveSent = false;
    bool m_reloaded = false;
    bool m_retryOffered = false;
    bool m_pointed = false;
    // The download state found before the reload, put back before each step.
    int m_loaderState = 0;
    TutorialController* m_tutorial = nullptr;
    ControllerBase* m_reloadController = nullptr;
    engine::Array* m_units = nullptr;  // retained

    engine::LabelTTF* m_energyMin = nullptr;
    engine::LabelTTF* m_energyMax = nullptr;
    engine::LabelTTF* m_titleName = nullptr;
    engine::LabelTTF* m_skillName = nullptr;
    engine::LabelTTF* m_skillExp = nullptr;
    TeamUnit* m_unit[kSlots] = {};
    engine::Node* m_comment[3] = {};
    engine::Sprite* m_questSign = nullptr;
};

class TutoTeamLayerLoader : public LayerLoaderOf<TutoTeamLayerLoader, TutoTeamLayer> {};

}  // namespace N_UI
