#pragma once
// The departure: the player's six decks as swipeable team pages with the helper in the sixth
// slot, the stage's name and a special quest's team condition. Start sends the deck of the page
// shown; the answer enters the battle, offers a stamina recovery, or says the event is over.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class DeckController;
class Deck;
class FruitController;
class PlayerController;
class QuestController;
class QZPanGestureRecognizer;
class User;

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class StartConfItem;

class StartConf : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 5;
    static constexpr int kPages = 6;
    static constexpr int kStoneCost = 3;
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_StartConf";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static StartConf* create();
    StartConf();
    ~StartConf() override;
    // Asks for the decks and builds the six pages; false (no screen) when the decks cannot be asked.
    bool init() override;
    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    void endLoadingAnime() override;
    ControllerBase* getController() const override;
    void enterTransStarted() override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Keeps the helper row (none when departing without a helper).
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Dictionary* makeDeckData();
    void setUp();
    void updateCurrDeck(engine::Object* decks);
    void didPan(engine::Object* pan);
    void teamMoveEnd();
    void setMark(int index, bool on);
    void setStartEnable();
    void startPressed(engine::Object* sender, unsigned int event);
    void eventTimeUp(int button);
    void addUseFruitDlg(int current, int max);
    void addUseStoneDlg();
    void useStaminaFruit(int button);
    void recoverStaminaCallback(int button);
    void purchaseMagicStone(int button);
    void onRecoverStamina(int button);
    void btnRec(engine::Object* sender, unsigned int event);
    void firstDescriptionDlgClosed();
    void lobiRec();

    int getCurrentIndex() const { return m_index; }
    StartConfItem* page(int i) const { return i >= 0 && i < kPages ? m_pages[i] : nullptr; }
    engine::Node* member(const char* name) const;
    engine::Dictionary* getHelperRow() const { return m_helperRow; }
    engine::Dictionary* getPageData() const { return m_pageData; }
    bool isSetUp() const { return m_setUp; }
    bool isStartPending() const { return m_startPending; }
    QZPanGestureRecognizer* pan() const { return m_pan; }

private:
    void requestDecks();
    void loadAllPages();
    void setRecLooks();
    void placeNeighbours();
    void startEntering();
    void checkFailed(float dt);

    engine::LabelTTF* m_areaName = nullptr;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelTTF* m_limitLabel = nullptr;
    engine::Node* m_teams = nullptr;
    engine::Node* m_team[3] = {};
    engine::Sprite* m_mark[kPages] = {};
    engine::ControlButton* m_startBtn = nullptr;
    engine::ControlButton* m_rec = nullptr;
    engine::Node* m_markPosNode = nullptr;

    StartConfItem* m_pages[kPages] = {};
    QZPanGestureRecognizer* m_pan = nullptr;
    int m_index = 0;
    bool m_setUp = false;
    bool m_startPending = false;
    bool m_stonePending = false;
    bool m_fruitPending = false;
    // The request the next answer belongs to. Unlike the flags it survives a failure, whose
    // retry from the error dialog sends that same request again.
    enum Awaited { kAwaitNothing, kAwaitDecks, kAwaitStart, kAwaitStone, kAwaitFruit };
    Awaited m_awaited = kAwaitNothing;
    int m_stageStamina = 0;
    QuestController* m_quest = nullptr;
    engine::Dictionary* m_send = nullptr;
    DeckController* m_deckController = nullptr;
    PlayerController* m_player = nullptr;
    FruitController* m_fruit = nullptr;
    Deck* m_deckModel = nullptr;
    User* m_userModel = nullptr;
    bool m_deckReady = false;
    bool m_entryWaiting = false;
    engine::Dictionary* m_pageData = nullptr;
    engine::Dictionary* m_helperRow = nullptr;
};

class StartConfLoader : public LayerLoaderOf<StartConfLoader, StartConf> {};

}  // namespace N_UI
