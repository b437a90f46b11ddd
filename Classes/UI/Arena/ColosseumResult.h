#pragma once
// Both ends of an arena fight in one screen, chosen by initialize: 1 the battle confirmation
// (both sides, the arena stamina, the start with its stamina check, refill offer and the fight
// request whose battle data is handed to the battle), anything else the battle result (the
// points counted one per frame while the title gauge moves, the rank-change panels, the new
// title's reward and the village facilities it unlocks, then back to the arena top or on to the
// friend application for the opponent).
#include <map>
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ColosseumController;
class PlayerController;

namespace N_UI {

class ColosseumResult : public AnimDataLayer,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kConfirmTag = 51;
    static constexpr int kResultTag = 52;
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumResult";
    static constexpr const char* kFirstStartKey = "fColosseumStart";
    static constexpr int kRefillPrice = 3;
    enum TopState { kTopNone = 0, kTopHeld = 1, kTopNext = 2 };
    enum RankChange { kRankSame = 0, kRankDown = 1, kRankUp = 2 };
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static ColosseumResult* create();
    ColosseumResult() = default;
    ~ColosseumResult() override;
    bool init() override;
    void onEnter() override;

    void initialize(int mode) override;
    void load(engine::Dictionary* source, const LoaderInfo2* info) override;
    using DataObject::load;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void enterTransFinished() override;
    void onEnterTransitionDidFinish() override;

    void startPressed(engine::Object* sender, unsigned int event);
    void okPressed(engine::Object* sender, unsigned int event);
    void recoverStaminaCallback(int button);
    void purchaseMagicStone(int button);
    void firstDescriptionDlgClosed();
    void reload();
    void playAnim();
    void playCv();
    void dlgOpen();
    // One frame of the result count.
    void countStep();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* member(const std::string& name) const;
    int getMode() const { return m_mode; }
    int getShownPoints() const { return m_shown; }
    int getCounted() const { return m_counted; }
    int getTitleId() const { return m_titleId; }
    int getTopState() const { return m_topState; }
    int getRankChange() const { return m_rankChange; }
    bool isPanelOpen() const { return m_panelOpen; }
    bool isCounting() const { return m_counting; }
    bool isVillageNoticePending() const { return m_villagePending; }
    engine::Dictionary* getUserRecord() const { return m_user; }
    engine::Dictionary* getOpponentRecord() const { return m_opponent; }
    engine::Dictionary* getSource() const { return m_source; }
    // The data calls the screen received, in order ("initialize N", "load").
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    void loadResult();
    // The first end of an enter transition: the win or loss timeline, then voice and count.
    void beginResult();
    void collectVillageUnlocks(int titleId, int finalPoints);
    void startCount(float dt);
    void playCvLater(float dt);
    bool countDone() const;
    void showRatio();

    int m_mode = 0;
    std::vector<std::string> m_calls;
    PlayerController* m_player = nullptr;
    ColosseumController* m_colosseum = nullptr;
    engine::Dictionary* m_source = nullptr;
    engine::Dictionary* m_fightData = nullptr;
    engine::Dictionary* m_user = nullptr;
    engine::Dictionary* m_opponent = nullptr;
    std::map<std::string, engine::Node*> m_members;  // retained

    int m_shown = 0;
    int m_target = 0;
    int m_counted = 0;
    int m_next = 0;
    int m_missing = 0;
    int m_current = 0;
    int m_titleId = 0;
    bool m_won = false;
    bool m_friend = false;
    bool m_panelOpen = false;
    bool m_entered = false;
    bool m_counting = false;
    bool m_topReached = false;  // the top title was reached during this count
    bool m_noNext = false;      // no title above the shown one is known
    int m_topState = kTopNone;
    int m_rankChange = kRankSame;
    bool m_villagePending = false;
    int m_voice = 0;
    int m_tick = 0;
};

class ColosseumResultLoader : public LayerLoaderOf<ColosseumResultLoader, ColosseumResult> {};

}  // namespace N_UI
