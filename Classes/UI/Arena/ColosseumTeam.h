#pragma once
// The arena team choice: the six decks as pages on a strip the player swipes sideways (a swipe
// of more than 30 % of the width turns the page; there is no page before the first or after the
// sixth), a row of six marks for the page on view, and the start button, which asks for
// opponents and hands the reply, with the chosen deck number under "team", to the opponent
// selection that replaces this screen. Every entry starts again on the active deck.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/layout/LayoutNodeLoaderListener.h"

class ColosseumController;
class Deck;
class QZPanGestureRecognizer;

namespace N_UI {

class ColosseumTeamItem;

class ColosseumTeam : public AnimDataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner,
                      public engine::LayoutNodeLoaderListener {
public:
    static constexpr int kNodeTag = 49;
    static constexpr int kPages = 6;
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumTeam";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static ColosseumTeam* create();
    ColosseumTeam() = default;
    ~ColosseumTeam() override;
    bool init() override;
    void onEnter() override;

    void onControllerCompleted(engine::Object* reply) override;
    void enterTransStarted() override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    void onNodeLoaded(engine::Node*, engine::LayoutNodeLoader*) override {}

    void setUp();
    void didPan(engine::Object* pan);
    void teamMoveEnd();
    void setMark(int index, bool on);
    void startPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int currentIndex() const { return m_index; }
    ColosseumTeamItem* page(int i) const { return i >= 0 && i < kPages ? m_pages[i] : nullptr; }
    engine::Node* strip() const { return m_teams; }
    engine::Node* holder(int i) const { return i >= 0 && i < 3 ? m_holders[i] : nullptr; }
    QZPanGestureRecognizer* pan() const { return m_pan; }
    // The frame each page mark was last given.
    const std::string& markFrame(int i) const { return m_markFrames[i]; }

private:
    void setPanTouch(bool on);

    ColosseumController* m_controller = nullptr;
    Deck* m_deck = nullptr;
    ColosseumTeamItem* m_pages[kPages] = {};
    QZPanGestureRecognizer* m_pan = nullptr;
    int m_index = 0;
    std::string m_markFrames[kPages];
    engine::Node* m_teams = nullptr;
    engine::Node* m_holders[3] = {};
    engine::Node* m_marks[kPages] = {};
};

class ColosseumTeamLoader : public LayerLoaderOf<ColosseumTeamLoader, ColosseumTeam> {};

}  // namespace N_UI
