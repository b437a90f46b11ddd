#pragma once
// The team pages: one deck per page (a team panel each), six pages with wrap-around, turned by a
// swipe of more than 30 % of the width or by the arrows. Leader mode makes another unit of the
// shown deck its leader (saved with "deck/save" when the mode is left with a changed leader). A
// slot's long tap opens the unit's detail, a tap the organisation screen. Leaving on another page
// than the one the screen opened on makes that deck active ("deck/active", marked after the reply).
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class DeckController;
class QZPanGestureRecognizer;

namespace engine {
class Array;
class LabelBMFont;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;
class TeamInfo;

class Team : public AnimDataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 14;
    static constexpr int kPages = 6;
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr const char* kTitle = "チーム";
    static constexpr const char* kLeaderTitle = "リーダー変更";
    enum Request { kNone = 0, kLoadList = 1, kSaveOne = 2, kSaveActive = 3 };

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static Team* create();
    ~Team() override;
    bool init() override;

    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    ControllerBase* getController() const override;
    void enterTransStarted() override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void exitTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void initialize(int page) override { m_shown = page; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void leaderPressed(engine::Object* sender, unsigned int event);
    void leftPressed(engine::Object* sender, unsigned int event);
    void rightPressed(engine::Object* sender, unsigned int event);
    void deckUpdate(engine::Object* deck);
    void goUnitDetail(long long unitUid);
    void didPan(engine::Object* pan);

    void parseDeckDatas(engine::Array* list);
    void startTransition();
    void exitAnimationStarted();
    void moveTeam(int direction);
    void teamMoveEnd();
    void setMark(int page, bool lit);
    engine::Dictionary* setSaveDeck();
    void saveDeck();

    int shownPage() const { return m_shown; }
    int startPage() const { return m_start; }
    bool isLeaderMode() const { return m_leaderMode; }
    int requestKind() const { return m_request; }
    TeamInfo* panel(int page) const { return page >= 0 && page < kPages ? m_panels[page] : nullptr; }
    engine::Array* displayList() const { return m_display; }
    engine::Node* teams() const { return m_teams; }
    engine::Node* holder(int i) const { return i == 0 ? m_team0 : i == 1 ? m_team1 : m_team2; }
    engine::Sprite* light(int page) const { return page >= 0 && page < kPages ? m_lights[page] : nullptr; }
    engine::Node* titleName() const { return m_titleName; }
    engine::Node* shield() const { return m_shield; }
    ControlButton* rightButton() const { return m_rightBtn; }
    QZPanGestureRecognizer* pan() const { return m_pan; }
    // The sprite frame each page mark was last given.
    const std::string& lightFrame(int page) const { return m_lightFrames[page]; }

public:
    Team() = default;

private:
    static int wrap(int page) { return (page % kPages + kPages) % kPages; }
    void setPanTouch(bool on);

    DeckController* m_controller = nullptr;
    TeamInfo* m_panels[kPages] = {};
    engine::Array* m_display = nullptr;
    int m_shown = -1;
    int m_start = -1;
    QZPanGestureRecognizer* m_pan = nullptr;
    bool m_loaded = false;
    bool m_enterStarted = false;
    bool m_built = false;
    bool m_saveOnLeave = true;
    bool m_leaderMode = false;
    bool m_leaving = false;
    int m_leaderAtEntry = 0;
    int m_request = kNone;
    std::string m_lightFrames[kPages];

    engine::Node* m_titleBar = nullptr;
    engine::Node* m_body = nullptr;
    engine::Node* m_teams = nullptr;
    engine::Node* m_team0 = nullptr;
    engine::Node* m_team1 = nullptr;
    engine::Node* m_team2 = nullptr;
    engine::Sprite* m_lights[kPages] = {};
    engine::Node* m_titleName = nullptr;
    ControlButton* m_leaderBtn = nullptr;
    ControlButton* m_leftBtn = nullptr;
    ControlButton* m_rightBtn = nullptr;
    engine::Node* m_shield = nullptr;
    engine::Node* m_teamIndicator = nullptr;
};

class TeamLoader : public LayerLoaderOf<TeamLoader, Team> {};

}  // namespace N_UI
