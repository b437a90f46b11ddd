/*
 * Declares the screen that pages through lottery rows and starts draws. The layout loader goes
 * through the resolver and assign overrides, which supply the button handlers and take the named
 * nodes. Paging keeps its state in the rows, the retained pages, the marks and the current index,
 * while the controller, the kind and the draw count serve the drawing side. Methods with an int
 * answer all have the same signature, so a dialog can call them back through a member pointer.
 */
#pragma once
// The magic-stone lottery: featured-unit pages sliding by themselves and by drag, page marks, the
// stone count, one and five draws through the check, a confirmation and the reveal screens, the
// drop rates; on return the unlocked sub quests, then the box-full warning.
#include "UI/BoundMembers.h"
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class GachaController;
class QuestController;
class QZPanGestureRecognizer;
class User;

namespace engine {
class Array;
class Sprite;
}  // namespace engine

namespace N_UI {

class GachaCharInfo;
class GachaProbabilityDlg;

class GachaLayer : public AnimDataLayer,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner {
public:
    // Neither table has a length here, so code that includes this header cannot count the entries
    // with sizeof; the definitions fix the length.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaLayer";
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr float kMoveInterval = 4.0f;
    static constexpr int kNodeTag = 24;
    // Sizes both m_marks and the second dimension of m_pages, so valid indexes run from 0 to 4 and
    // there is room for 3 x 5 = 15 page pointers.
    static constexpr int kMaxPages = 5;
    static constexpr const char* kBoxFull =
        "モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください";

    static GachaLayer* create();
    GachaLayer();
    ~GachaLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onControllerCompleted(engine::Object* result) override;
    void enterTransStarted() override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void exitTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void btnProbability(engine::Object* sender, unsigned int event);
    // The void(int) shape matches the call GachaProbabilityDlg::pressed makes, where the argument
    // is the tag of the pressed button.
    void drawGacha(int answer);
    void purchaseMagicStone(int answer);
    void expandUnitBox(int answer);
    void expandOrSell(int answer);
    void dlgClosed(int answer);
    // The default serves direct calls only. A call through a member pointer must still pass an
    // int, because defaults are not part of the function's type.
    void showSubQuestUnlockDlg(int answer = 0);
    void checkUnitLimit();

    void didPan(engine::Object* pan);
    void moveCharInfo(int direction);
    void infoMoveEnd();
    void autoScroll(float dt);
    void createBannerPointMarker(engine::Array* rows);
    // Can be const because only the pointers in m_marks are fixed by it; the sprites they point to
    // can still be changed.
    void setMark(int index) const;

    int getCurrentPage() const { return m_current; }
    int getPageCount() const { return m_pageCount; }
    int getDrawCount() const { return m_drawCount; }
    const std::string& getKind() const { return m_kind; }
    bool isAutoScrollScheduled();
    GachaCharInfo* holderPage(int holder) const;
    // An index outside 0 to 4 gives null, and so does a slot that was not filled, because the
    // array starts out zeroed. Callers have to test the result either way.
    engine::Sprite* getMark(int i) const { return (i >= 0 && i < kMaxPages) ? m_marks[i] : nullptr; }
    QZPanGestureRecognizer* getPan() const { return m_pan; }
    GachaController* getGachaController() const { return m_controller; }
    engine::Node* member(const std::string& name) const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    bool isBusy() const;
    void panEnabled(bool on);
    void restartAutoScroll();
    // The page of row index for a holder: with fewer than three rows every holder has its own copy.
    GachaCharInfo* pageFor(int holder, int index);
    void fillHolder(int holder, int index);
    void emptyHolder(int holder);
    int wrap(int index) const;
    GachaCharInfo* currentPage() const;

    GachaController* m_controller = nullptr;
    QuestController* m_quest = nullptr;
    User* m_user = nullptr;
    std::string m_kind;
    int m_drawCount = 0;
    engine::Array* m_rows = nullptr;
    // A node can have only one parent, which is why short lists need copies: in a ring of two
    // rows, both neighbours of row 0 are row 1, and one page could not stand on both sides.
    GachaCharInfo* m_pages[3][kMaxPages] = {};  // retained; only [0] when there are three rows or more
    int m_pageCount = 0;
    int m_current = 0;
    engine::Sprite* m_marks[kMaxPages] = {};
    QZPanGestureRecognizer* m_pan = nullptr;
    engine::Array* m_unlocks = nullptr;
    unsigned int m_nextUnlock = 0;
    bool m_initialised = false;
    bool m_listPending = false;
    bool m_enterDeferred = false;
    GachaProbabilityDlg* m_dropRateDlg = nullptr;
    BoundMembers m_members;
};

class GachaLayerLoader : public LayerLoaderOf<GachaLayerLoader, GachaLayer> {};

}  // namespace N_UI
