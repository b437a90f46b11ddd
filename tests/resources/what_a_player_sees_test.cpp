// What each screen of the host's table shows, pushed on the host as the game pushes it (320 x 480
// design points, the footer at (0,0)-(320,81), the header at (0,414)-(320,480), a screen without a
// header lifted by 66) and settled against the stand-in server, with each dialog it opens while it
// is up: what it draws lies inside the window and clear of its bars, a list's content where its
// list scrolls it, no button lies over a text or picture not its own nor over another button, each
// scroll view shows inside the window between the bars, and each button takes a tap at its centre
// and near its corners. One pass over the table finds every fault; each rule is one test reading
// its own kind. A fault is one line naming the screen, the node and its box.
//
// Then what the pictures draw, as the picture layer records it beside each picture: every screen
// and dialog of the table as vosk_screens draws them and every screen the five roads of vosk_host
// settle on, each rule over every picture. A finding is one line naming the picture, the rule, the
// node or nodes and their boxes; those of this run are written to what_a_player_sees_found.txt in
// the build folder. A finding not in the list of known ones (what_a_player_sees_known.txt beside
// this file) fails its rule's test; a known one no longer found is printed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnRules.h"
#include "ShownScreens.h"
#include "ShownTree.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/ModalLayer.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Village/PartsTutorial/VillageTutorialAbstract.h"
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/GLView.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "picture/DrawnNodes.h"
#include "support/NodeSearch.h"
#include "support/ProgramRun.h"
#include "support/ScreenFixture.h"
#include "support/TestSupport.h"

namespace {

using shownscreens::Screen;
using shownscreens::screens;
using showntree::Drawn;
using showntree::Faults;
using showntree::Kind;

enum Rule { kDrawn, kInList, kOverOwn, kButtons, kScrollViews, kTaps };

const char* const kRuleNames[] = {
    "drawn off the window or under a bar", "drawn outside where its list scrolls it",
    "button over a text or picture not its own", "buttons overlapping",
    "scroll view off the window or under a bar", "button a tap does not reach",
};

// What one pass over the table found: each rule's faults and how much it looked at.
struct Findings {
    std::vector<Faults> faults;
    std::map<Rule, int> looked;
    // Each shown list ("screen: list") and the cells it shows.
    std::map<std::string, int> cells;
    Findings() {
        for (const char* name : kRuleNames) faults.emplace_back(name);
    }
};

// A screen or a dialog it opened, as shown.
struct View {
    std::string name;
    bool header;
    bool footer;
    std::vector<Drawn> nodes;
};

// Nodes of one list, or both of the screen itself: what scrolls passes over what does not.
bool together(const Drawn& a, const Drawn& b) { return a.list == b.list; }

const auto kSame = [](engine::Point p) { return p; };

class WhatAPlayerSeesTest : public testsupport::ScreenFixture {
protected:
    void dropModels() override { shownscreens::dropModels(); }
    void releaseReaders() override { shownscreens::releaseReaders(); }

    void SetUp() override {
        testsupport::ScreenFixture::SetUp();
        sql(shownscreens::sampleRows());
        for (const auto& [func, data] : shownscreens::sampleAnswers()) serveData(func, data);
        // No guide seen: each screen is looked at with its guides up, as on a first visit.
        serveData("partstutorial", R"({"list":[]})");
        ASSERT_TRUE(shownscreens::loadThePlayer(appSteps())) << "the player's rows load from the server";
        setUser({{"user_id", "1"}});
        host = enterHost();
        ASSERT_NE(host, nullptr);
        shownscreens::keepTutorial();
        engine::Node* header = host->member("header");
        engine::Node* footer = host->member("footer");
        ASSERT_TRUE(host->getLayerArea() && header && footer);
        const engine::Size win = director()->getWinSize();
        bars = {engine::Rect(0, 0, win.width, win.height), showntree::worldBox(header, kSame),
                showntree::worldBox(footer, kSame)};
        ASSERT_GT(bars.header.origin.y, bars.footer.getMaxY()) << "the header above the footer";
        learnOnTheWay();
    }

    // The app's time passing, the answers coming in.
    shownscreens::Steps appSteps() {
        shownscreens::Steps steps;
        steps.pass = [this](float t) {
            seconds(t);
            waitIdle();
        };
        steps.until = [this](const std::function<bool()>& done) { return waitFor(done); };
        return steps;
    }

    // The app learns as in the game, by its own requests: the events by the map's event button,
    // the player's friends by the arena's ranking button (it asks for the friend list before it
    // opens the ranking).
    void learnOnTheWay() {
        learnOnTheWayTo("QuestSpecial");
        learnOnTheWayTo("ColosseumRank");
    }

    // The entry's screen brought up from its opener as the game brings it up, then both gone.
    void learnOnTheWayTo(const char* name) {
        const std::vector<Screen> all = screens();
        const auto shown = std::find_if(all.begin(), all.end(), [&](const Screen& e) { return std::string(e.name) == name; });
        ASSERT_TRUE(shown != all.end() && shown->opener && shown->reach) << name;
        const auto top = std::find_if(all.begin(), all.end(), [&](const Screen& e) { return std::string(e.name) == shown->opener; });
        ASSERT_NE(top, all.end());
        const int base = host->layerCount();
        N_UI::DataLayer* opener = top->build();
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(host->pushLayer(opener, top->header, top->footer));
        waitIdle();
        while (engine::Node* dialog = topDialog()) closeDialog(dialog);
        waitIdle();
        ASSERT_NE(shown->reach(appSteps()), nullptr) << name << " comes up from its opener as the game brings it up";
        waitIdle();
        while (host->layerCount() > base) {
            if (N_UI::DataLayer* layer = host->_topLayer()) layer->removeFromParentAndCleanup(true);
            host->_popLayer();
        }
        waitIdle();
        engine::AutoreleasePool::current()->drain();
    }

    // Every rule over the whole table (the pass takes a few seconds: the rules share it).
    const Findings& findings() {
        static Findings* found = nullptr;
        if (!found) {
            found = new Findings;
            lookAtTheTable(*found);
        }
        return *found;
    }

    void expectNone(Rule rule) {
        const Findings& f = findings();
        Faults faults = f.faults[rule];
        // Recorded even when empty, so the faults file holds this run's list of this kind.
        const std::string text = faults.report();
        EXPECT_TRUE(faults.empty()) << text;
    }

    int looked(Rule rule) {
        const auto& counts = findings().looked;
        const auto it = counts.find(rule);
        return it == counts.end() ? 0 : it->second;
    }

private:
    void lookAtTheTable(Findings& found) {
        const int base = host->layerCount();
        int pushed = 0;
        const std::vector<Screen> all = screens();
        for (const Screen& s : all) {
            if (s.opener) pushOpener(all, s.opener);
            N_UI::DataLayer* screen = s.build();
            EXPECT_NE(screen, nullptr) << s.name << ": the screen reads";
            if (!screen) continue;
            if (s.prepare) s.prepare(screen);
            EXPECT_TRUE(host->pushLayer(screen, s.header, s.footer)) << s.name;
            waitIdle();
            if (s.play)
                s.play(screen, [this](float t) {
                    seconds(t);
                    waitIdle();
                });
            ++pushed;
            // The dialogs it opened, newest first, each looked at while it is up, then closed.
            for (engine::Node* dialog = topDialog(); dialog; dialog = topDialog()) {
                dialog->retain();
                endIntro(dialog);
                look(found, {std::string(s.name) + " > " + showntree::nameOf(dialog), false, false,
                             showntree::survey(dialog, kSame)});
                closeDialog(dialog);
                dialog->release();
                frames(1);
            }
            look(found, {s.name, s.header && !s.overBars, s.footer && !s.overBars,
                         showntree::survey(screen, kSame, s.offPages)});
            while (host->layerCount() > base) {
                if (N_UI::DataLayer* top = host->_topLayer()) top->removeFromParentAndCleanup(true);
                host->_popLayer();
            }
            // A tutorial screen's checkpoint is not the next screen's.
            shownscreens::restoreTutorial();
            waitIdle();
            engine::AutoreleasePool::current()->drain();
        }
        EXPECT_GT(pushed, 80);
        for (const shownscreens::Dialog& d : shownscreens::dialogs()) {
            if (d.over) pushOpener(all, d.over);
            if (engine::Node* dialog = d.open()) {
                dialog->retain();
                waitIdle();
                endIntro(dialog);
                look(found, {d.name, false, false, showntree::survey(dialog, kSame)});
                closeDialog(dialog);
                dialog->release();
            } else {
                ADD_FAILURE() << d.name << ": the dialog opens";
            }
            while (engine::Node* left = topDialog()) closeDialog(left);
            while (host->layerCount() > base) {
                if (N_UI::DataLayer* top = host->_topLayer()) top->removeFromParentAndCleanup(true);
                host->_popLayer();
            }
            waitIdle();
            engine::AutoreleasePool::current()->drain();
        }
    }

    // The table's screen name, pushed as the table has it to open what goes over it, its dialogs
    // closed (it is looked at as its own entry).
    void pushOpener(const std::vector<Screen>& all, const char* name) {
        const auto o = std::find_if(all.begin(), all.end(), [name](const Screen& e) { return name == std::string(e.name); });
        ASSERT_NE(o, all.end()) << name << " is in the table";
        N_UI::DataLayer* opener = o->build();
        ASSERT_NE(opener, nullptr) << name;
        if (o->prepare) o->prepare(opener);
        EXPECT_TRUE(host->pushLayer(opener, o->header, o->footer)) << name;
        waitIdle();
        while (engine::Node* dialog = topDialog()) closeDialog(dialog);
        waitIdle();
    }

    // A message dialog shows its texts and buttons once its "Intro" has run.
    void endIntro(engine::Node* dialog) {
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(dialog->getUserObject());
        for (int i = 0; i < 240 && manager && manager->getRunningSequenceName() &&
                        std::string(manager->getRunningSequenceName()) == "Intro";
             ++i)
            frames(1);
    }

    // The host's newest dialog, else a dialog the session laid on the scene itself.
    engine::Node* topDialog() {
        const std::vector<engine::Node*> held = hostDialogs();
        if (!held.empty()) return held.back();
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || !scene->getChildren()) return nullptr;
        for (engine::Object* o : scene->getChildren()->objects())
            if (auto* layer = dynamic_cast<ModalLayer*>(o)) return layer;
        return nullptr;
    }

    void closeDialog(engine::Node* dialog) {
        if (dialog->getParent() == host->getDialogHolder())
            host->removeModalDlg(dialog);
        else
            dialog->removeFromParentAndCleanup(true);
    }

    void look(Findings& found, const View& v) {
        for (const Drawn& d : v.nodes) {
            if (!d.draws) {
                // A touch area draws nothing, but a finger must reach it: inside the window, clear
                // of the bars. A guide's catch-all takes what it covers, by design.
                if (!d.list && !guideOf(d.node))
                    showntree::place(found.faults[kDrawn], v.name, d, bars, v.header, v.footer);
            } else if (d.kind == Kind::ScrollView) {
                ++found.looked[kScrollViews];
                found.cells[v.name + ": " + showntree::nameOf(d.node)] = cellsOf(d.node);
                showntree::place(found.faults[kScrollViews], v.name, d, bars, v.header, v.footer);
            } else if (d.list) {
                lookInList(found.faults[kInList], v, d);
            } else if (d.kind != Kind::ColourLayer || !showntree::contains(d.box, bars.window)) {
                // A colour layer the size of the window is the screen's backdrop.
                ++found.looked[kDrawn];
                showntree::place(found.faults[kDrawn], v.name, d, bars, v.header, v.footer);
            }
            if (d.kind != Kind::Button) continue;
            if (d.draws) lookOver(found, v, d);
            found.looked[kTaps] += tap(found.faults[kTaps], v, d);
        }
    }

    // The visible children of a list's content: its cells (or what a scrolled page shows).
    static int cellsOf(engine::Node* list) {
        engine::Node* content = static_cast<engine::ScrollView*>(list)->getContainer();
        int n = 0;
        if (content && content->getChildren())
            for (engine::Object* o : content->getChildren()->objects())
                n += static_cast<engine::Node*>(o)->isVisible() ? 1 : 0;
        return n;
    }

    // The list scrolls its content across its view: the content lies where it scrolls.
    void lookInList(Faults& faults, const View& v, const Drawn& d) {
        auto* view = static_cast<engine::ScrollView*>(d.list);
        engine::Rect reach = showntree::boxOf(view, view->getViewSize(), kSame);
        const engine::Rect content = showntree::worldBox(view->getContainer(), kSame);
        if (view->getDirection() != engine::kScrollViewDirectionHorizontal) {
            reach.origin.y = std::min(reach.origin.y, content.origin.y);
            reach.size.height = std::max(reach.getMaxY(), content.getMaxY()) - reach.origin.y;
        }
        if (view->getDirection() != engine::kScrollViewDirectionVertical) {
            reach.origin.x = std::min(reach.origin.x, content.origin.x);
            reach.size.width = std::max(reach.getMaxX(), content.getMaxX()) - reach.origin.x;
        }
        if (!showntree::contains(reach, d.box)) faults.add(v.name, d, "outside " + showntree::boxText(reach));
    }

    void lookOver(Findings& found, const View& v, const Drawn& b) {
        auto* button = static_cast<engine::ControlButton*>(b.node);
        for (const Drawn& o : v.nodes) {
            if (o.node == b.node || !o.draws || !together(b, o) || !showntree::overlaps(b.box, o.box)) continue;
            if (o.kind == Kind::Button) {
                // Each pair once, in the same words on every run.
                if (showntree::describe(b) <= showntree::describe(o))
                    found.faults[kButtons].add(v.name, b, "overlaps " + showntree::describe(o));
                continue;
            }
            if ((o.kind != Kind::Label && o.kind != Kind::Picture) || showntree::isAncestor(b.node, o.node)) continue;
            // A guide's finger points at what it lies on; the guide test holds where it lands.
            if (fingerOf(o.node)) continue;
            // Its title set beside it, or the panel it sits on.
            if (o.kind == Kind::Label && testsupport::labelText(o.node) == button->getCurrentTitle()) continue;
            if (o.kind == Kind::Picture && o.box.size.width > 0 && showntree::contains(o.box, b.box)) continue;
            found.faults[kOverOwn].add(v.name, b, "over " + showntree::describe(o));
        }
    }

    // A shown, touchable button takes a finger at its centre and a few points inside each corner
    // (where a player can touch: points off the window or under a bar are the drawn rule's).
    int tap(Faults& faults, const View& v, const Drawn& d) {
        auto* button = static_cast<engine::ControlButton*>(d.node);
        if (!button->isEnabled() || !director()->getTouchDispatcher()->isRegistered(button)) return 0;
        engine::Rect reach = bars.window;
        if (auto* view = dynamic_cast<engine::ScrollView*>(d.list)) reach = view->getViewRect();
        const engine::Rect& b = d.box;
        const float inset = std::min(3.0f, std::min(b.size.width, b.size.height) / 4);
        const std::pair<const char*, engine::Point> points[] = {
            {"centre", {b.getMidX(), b.getMidY()}},
            {"lower left corner", {b.origin.x + inset, b.origin.y + inset}},
            {"lower right corner", {b.getMaxX() - inset, b.origin.y + inset}},
            {"upper left corner", {b.origin.x + inset, b.getMaxY() - inset}},
            {"upper right corner", {b.getMaxX() - inset, b.getMaxY() - inset}},
        };
        int tapped = 0;
        for (const auto& [where, p] : points) {
            if (!reach.containsPoint(p) || !untouchable(p).empty()) continue;
            ++tapped;
            const std::vector<engine::Node*> took = claimers(p);
            if (std::find(took.begin(), took.end(), button) != took.end()) continue;
            // A guide up over the screen holds every tap until the player has followed it.
            if (!took.empty() && guideOf(took.front())) continue;
            faults.add(v.name, d,
                       std::string("a tap at its ") + where + " taken by " +
                           (took.empty() ? std::string("nothing")
                                         : took.front() ? showntree::nameOf(took.front()) : "a plain handler"));
        }
        return tapped;
    }

    // Whether node is a T or lies below one.
    template <class T>
    static bool within(engine::Node* node) {
        for (engine::Node* n = node; n; n = n->getParent())
            if (dynamic_cast<T*>(n)) return true;
        return false;
    }
    static bool fingerOf(engine::Node* node) { return within<N_UI::PartsTouchPointer>(node); }
    static bool guideOf(engine::Node* node) { return within<N_UI::VillageTutorialAbstract>(node); }

    // The nodes of the handlers that claim a finger put down at p, in the dispatcher's order; the
    // finger is then lifted as cancelled, so nothing fires.
    std::vector<engine::Node*> claimers(const engine::Point& p) {
        engine::GLView* view = director()->getOpenGLView();
        engine::TouchDispatcher* dispatcher = director()->getTouchDispatcher();
        view->touchBegin(1, p);
        std::vector<engine::Node*> nodes;
        for (engine::TouchDelegate* d : dispatcher->targetedOrder()) {
            engine::TouchHandler* h = dispatcher->findHandler(d);
            if (h && h->claimedTouches.count() > 0) nodes.push_back(dynamic_cast<engine::Node*>(h->delegateObject));
        }
        view->touchCancel(1, p);
        return nodes;
    }

protected:
    N_UI::BaseScene* host = nullptr;
    showntree::Bars bars;
};

// A guide step that shows a pointer, and what its text asks the player to tap.
struct Guide {
    const char* name;
    const char* screen;
    // The pointer the step shows on the pushed screen (raised here when the screen leaves it to
    // the player's progress).
    std::function<engine::Node*(N_UI::DataLayer* screen)> pointer;
    // What the step's text names: a member of the screen, else of the host (its footer's buttons).
    const char* target;
};

engine::Node* layoutPointer(N_UI::DataLayer* screen) {
    std::function<engine::Node*(engine::Node*)> find = [&find](engine::Node* n) -> engine::Node* {
        if (dynamic_cast<N_UI::PartsTouchPointer*>(n)) return n;
        if (n->getChildren())
            for (engine::Object* o : n->getChildren()->objects())
                if (engine::Node* hit = find(static_cast<engine::Node*>(o))) return hit;
        return nullptr;
    };
    return find(screen);
}

std::function<engine::Node*(N_UI::DataLayer*)> homeGuide(N_UI::QuestTutorialParts::eTutorialNo step) {
    return [step](N_UI::DataLayer* screen) -> engine::Node* {
        N_UI::QuestTutorialParts* parts = N_UI::QuestTutorialParts::show(screen, step);
        return parts ? parts->getPointer() : nullptr;
    };
}

// The village tour at a step, its view scrolled where the tour has brought it (the west end for the
// gathering, the east end for the upgrades).
std::function<engine::Node*(N_UI::DataLayer*)> villageTour(int step, bool eastEnd) {
    return [step, eastEnd](N_UI::DataLayer* screen) -> engine::Node* {
        engine::ScrollView* view = nullptr;
        N_UI::VillageTutorialParts* tour = nullptr;
        std::function<void(engine::Node*)> find = [&](engine::Node* n) {
            if (!view && n->getLayoutMemberName() == "scrollView") view = dynamic_cast<engine::ScrollView*>(n);
            if (!tour) tour = dynamic_cast<N_UI::VillageTutorialParts*>(n);
            if (n->getChildren())
                for (engine::Object* o : n->getChildren()->objects()) find(static_cast<engine::Node*>(o));
        };
        find(screen);
        if (!view || !tour) return nullptr;
        const float width = view->getViewSize().width;
        view->setContentOffset(engine::Point(eastEnd ? -2 * width : 0, view->getContentOffset().y), false);
        tour->setTutorialNo(step);
        tour->setupDisplay();
        return tour->getPointer();
    };
}

const Guide kGuides[] = {
    {"home, to the quests", "MyPage", homeGuide(N_UI::QuestTutorialParts::kToQuest), "btn1"},
    {"home, to the arena", "MyPage", homeGuide(N_UI::QuestTutorialParts::kToArena), "colosseumBtn"},
    {"home, to the village", "MyPage", homeGuide(N_UI::QuestTutorialParts::kToVillage), "btn3"},
    {"village, gather at the fifth spring", "VillageScene", villageTour(8, false), "btnFountain5"},
    {"village, upgrade the tank", "VillageScene", villageTour(16, true), "btnUpgrade1"},
    {"alchemy, create", "RecipeCreateLayer", layoutPointer, "btnCreate"},
    {"tutorial, the free draw", "TutoGachaLayer", layoutPointer, "召喚する"},
    {"tutorial, the draw list", "TutoGachaListScene", layoutPointer, "pBtn"},
};

engine::Node* memberOrTitled(engine::Node* root, const std::string& name) {
    if (engine::Node* m = testsupport::NodeSearch::member(root, name)) return m;
    return testsupport::NodeSearch::buttonTitled(root, name);
}

TEST_F(WhatAPlayerSeesTest, EveryGuidesPointerLandsOnWhatItsTextNames) {
    Faults faults("guide pointer off its target");
    for (const Guide& g : kGuides) {
        const auto all = screens();
        const auto s =
            std::find_if(all.begin(), all.end(), [&g](const Screen& e) { return g.screen == std::string(e.name); });
        ASSERT_NE(s, all.end()) << g.screen;
        N_UI::DataLayer* screen = s->build();
        ASSERT_NE(screen, nullptr) << g.screen;
        if (s->prepare) s->prepare(screen);
        ASSERT_TRUE(host->pushLayer(screen, s->header, s->footer)) << g.screen;
        waitIdle();
        engine::Node* pointer = g.pointer(screen);
        frames(1);
        engine::Node* target = memberOrTitled(screen, g.target);
        if (!target) target = host->member(g.target);
        EXPECT_TRUE(pointer && target) << g.name << ": the pointer and \"" << g.target << "\" are there";
        if (pointer && target) {
            const engine::Point tip = pointer->convertToWorldSpace(engine::Point());
            const engine::Rect box = showntree::worldBox(target, kSame);
            if (!box.containsPoint(tip)) {
                char at[64];
                std::snprintf(at, sizeof at, "(%g, %g)", tip.x, tip.y);
                faults.add(std::string(g.screen) + ": guide \"" + g.name + "\" pointer at " + at + ": off " +
                           showntree::nameOf(target) + " " + showntree::boxText(box));
            }
        }
        while (host->layerCount() > 0 && host->_topLayer() == screen) {
            screen->removeFromParentAndCleanup(true);
            host->_popLayer();
        }
        while (host->hasModalDlg()) host->removeModalDlg();
        waitIdle();
    }
    const std::string text = faults.report();
    EXPECT_TRUE(faults.empty()) << text;
}

// The fixture's finger goes only where a player's can: off the window, or under a bar that has
// nothing there to take it, the test fails naming the point and nothing is sent.
TEST_F(WhatAPlayerSeesTest, AFingerNoPlayerCanPutDownFailsTheTestNamingThePoint) {
    const engine::Point gap(bars.footer.getMidX(), bars.footer.getMaxY() - 2);
    ASSERT_NE("", untouchable(gap)) << "the footer's buttons reach its top";
    EXPECT_NONFATAL_FAILURE(press(engine::Point(330, 200)), "a press at (330, 200): outside the window");
    EXPECT_NONFATAL_FAILURE(press(gap), "under the footer, over the screen; no player can touch it");
    EXPECT_NONFATAL_FAILURE(release(engine::Point(160, -1)), "a release at (160, -1): outside the window");
    EXPECT_EQ("", untouchable(engine::Point(160, 240)));
}

TEST_F(WhatAPlayerSeesTest, EveryDrawnNodeLiesInsideTheWindowAndClearOfItsBars) {
    expectNone(kDrawn);
    EXPECT_GT(looked(kDrawn), 500);
}

TEST_F(WhatAPlayerSeesTest, EveryListShowsItsContentWhereItScrollsIt) { expectNone(kInList); }

TEST_F(WhatAPlayerSeesTest, NoButtonLiesOverATextOrPictureNotItsOwn) { expectNone(kOverOwn); }

TEST_F(WhatAPlayerSeesTest, NoTwoShownButtonsOverlap) { expectNone(kButtons); }

TEST_F(WhatAPlayerSeesTest, EveryScrollViewShowsInsideTheWindowAndClearOfItsBars) {
    expectNone(kScrollViews);
    EXPECT_GT(looked(kScrollViews), 30);
}

// The table gives every list rows: a list shown empty hides its cells from every rule.
TEST_F(WhatAPlayerSeesTest, EveryShownListShowsCells) {
    std::string empty;
    for (const auto& [list, n] : findings().cells)
        if (n == 0) empty += "  " + list + "\n";
    EXPECT_TRUE(empty.empty()) << "lists showing no cell:\n" << empty;
}

TEST_F(WhatAPlayerSeesTest, EveryShownButtonTakesATapAtItsCentreAndNearEachCorner) {
    expectNone(kTaps);
    EXPECT_GT(looked(kTaps), 200);
}

// What the pictures draw: the rules' findings over every picture, by rule.
struct DrawnFindings {
    std::vector<std::set<std::string>> found = std::vector<std::set<std::string>>(DrawnRules::kRuleCount);
    // Each folder's pictures, what went wrong in drawing or reading them.
    std::map<std::string, int> pictures;
    size_t nodes = 0;
    std::string problems;
};

// The programs that draw, each into its folder: the table's, and the five roads'.
const std::pair<const char*, const char*> kDrawings[] = {
    {"", "tools/vosk_screens"},          {"start/", "host/vosk_host --pictures"},
    {"returning/", "host/vosk_host --returning --pictures"}, {"tutorial/", "host/vosk_host --tutorial --pictures"},
    {"quest/", "host/vosk_host --quest --pictures"},         {"quest-lost/", "host/vosk_host --quest --lose --pictures"},
};

void readDrawings(DrawnFindings& f, const DrawnRules::Window& window) {
    testsupport::TempDir tmp;
    std::vector<std::future<testsupport::ProgramRun>> runs;
    for (const auto& [folder, command] : kDrawings) {
        const std::string program = command, dir = tmp.path() + (*folder ? folder : "table/");
        const size_t space = program.find(' ');
        const std::string line = testsupport::builtPath(program.substr(0, space)) +
                                 (space == std::string::npos ? "" : program.substr(space)) + " " + dir;
        runs.push_back(std::async(std::launch::async, [line] { return testsupport::ProgramRun::shell(line); }));
    }
    size_t at = 0;
    for (const auto& [folder, command] : kDrawings) {
        const testsupport::ProgramRun run = runs[at++].get();
        if (run.exitCode != 0)
            f.problems += std::string(command) + " exited with " + std::to_string(run.exitCode) + ": " + run.err + "\n";
        const std::string dir = tmp.path() + (*folder ? folder : "table/");
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().extension() == ".png") names.insert(e.path().stem().string());
        for (const std::string& name : names) {
            picture::DrawnNodes drawn;
            std::string why;
            const std::string json = dir + name + ".json";
            if (!std::filesystem::exists(json) ||
                !picture::DrawnNodes::parse(testsupport::readFile(json), &drawn, &why)) {
                f.problems += json + ": " + (why.empty() ? "missing" : why) + "\n";
                continue;
            }
            ++f.pictures[*folder ? folder : "table"];
            f.nodes += drawn.nodes.size();
            for (const DrawnRules::Finding& finding : DrawnRules::check(folder + name, drawn, window))
                f.found[finding.rule].insert(finding.line);
        }
    }
    // This run's findings in the known list's form, for a maintainer to compare or take over.
    std::ofstream out(std::string(VOSK_BINARY_DIR) + "/what_a_player_sees_found.txt", std::ios::trunc);
    for (const auto& lines : f.found)
        for (const std::string& line : lines) out << line << "\n";
}

// The known findings, one a line ('#' starts a comment line).
std::set<std::string> knownFindings() {
    std::set<std::string> known;
    std::istringstream lines(testsupport::readFile(std::string(VOSK_SOURCE_DIR) + "/tests/resources/what_a_player_sees_known.txt"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') known.insert(line);
    return known;
}

class WhatThePicturesDrawTest : public WhatAPlayerSeesTest {
protected:
    const DrawnFindings& drawn() {
        static DrawnFindings* found = nullptr;
        if (!found) {
            found = new DrawnFindings;
            const auto box = [](const engine::Rect& r) {
                return picture::DrawnNodes::Box{r.origin.x, r.origin.y, r.getMaxX(), r.getMaxY()};
            };
            readDrawings(*found, {box(bars.window), box(bars.header), box(bars.footer)});
        }
        return *found;
    }

    // The rule's findings are all known ones; those known and no longer found are printed.
    void expectOnlyKnown(DrawnRules::Rule rule) {
        const DrawnFindings& f = drawn();
        Faults faults(DrawnRules::name(rule));
        for (const std::string& line : f.found[rule]) faults.add(line);
        faults.report();
        const std::set<std::string> known = knownFindings();
        std::string fresh, gone;
        for (const std::string& line : f.found[rule])
            if (!known.count(line)) fresh += "  " + line + "\n";
        const std::string tag = std::string(": ") + DrawnRules::name(rule) + ": ";
        for (const std::string& line : known)
            if (line.find(tag) != std::string::npos && !f.found[rule].count(line)) gone += "  " + line + "\n";
        if (!gone.empty()) std::printf("known, no longer found (drop them from the list):\n%s", gone.c_str());
        std::printf("%zu findings of \"%s\"\n", f.found[rule].size(), DrawnRules::name(rule));
        EXPECT_TRUE(fresh.empty()) << "findings of \"" << DrawnRules::name(rule) << "\" not among the known ones:\n"
                                   << fresh;
    }
};

// One test, so that the six programs draw once for all the rules (each ctest case is a process).
TEST_F(WhatThePicturesDrawTest, EveryPictureSaysWhatItDrawsAndHoldsEachRule) {
    const DrawnFindings& f = drawn();
    EXPECT_EQ("", f.problems);
    EXPECT_EQ(static_cast<int>(shownscreens::screens().size() + shownscreens::dialogs().size()), f.pictures.at("table"));
    for (const char* road : {"start/", "returning/", "tutorial/", "quest/", "quest-lost/"})
        EXPECT_GE(f.pictures.count(road) ? f.pictures.at(road) : 0, 3) << road;
    EXPECT_GT(f.nodes, 5000u);
    // What lies wholly past the edge shows nothing (a page parked until a swipe brings it in), so
    // the window's rule looks only at what the edge cuts.
    for (DrawnRules::Rule rule : {DrawnRules::kTextsOverlap, DrawnRules::kTextCut, DrawnRules::kPictureOverText,
                                  DrawnRules::kRowOverOutside, DrawnRules::kDialogOffPanel, DrawnRules::kNoBackground,
                                  DrawnRules::kSpriteWithoutTexture, DrawnRules::kPastTheWindow,
                                  DrawnRules::kGaugeWithoutFrame}) {
        SCOPED_TRACE(DrawnRules::name(rule));
        expectOnlyKnown(rule);
    }
}

}  // namespace
