// The tutorial screens that a caller loads itself: the unit reveal (each rarity's word, timeline,
// particle colour and shine tint, closing after the timelines, the optional save of checkpoint 4)
// the dragon choice (the carousel both ways, the stored id, the confirmation and story 3)
// and the first clear (the stage name, one finishing save for two touches, then story 5).
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/LoaderInfo.h"
#include "UI/ControlButton.h"
#include "UI/Dialog.h"
#include "UI/Tutorial/TutoDragonInfo.h"
#include "UI/Tutorial/TutoFirstClearLayer.h"
#include "UI/Tutorial/TutoGetDragonLayer.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "UI/Tutorial/TutoGetUnit.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Gacha/EffectGacha.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "support/ServerTest.h"

using N_UI::TutoGetUnit;

namespace tutotest {
namespace {

// A host scene in the tutorial, plus helpers that load a screen by hand, push it and look into its
// nodes. The layer in below was on top before the push, so finding it on top again is how a test
// sees that a screen has closed.
class UnusedScreensTest : public TutorialStage {
protected:
    // The order matters. Progress 7 has to be stored before the host is entered, so that it opens
    // no screen itself. Only then is the progress put back to 3 with a player name, and below is
    // read last, when the host's own layer is on top.
    void SetUp() override {
        TutorialStage::SetUp();
        progress(7);
        enterTutorial();  // a host screen that opens nothing itself
        progress(3, "たろう");
        below = top();
    }
    static engine::Array* texts(std::initializer_list<const char*> values) {
        engine::Array* a = engine::Array::create();
        for (const char* v : values) a->addObject(engine::String::create(v));
        return a;
    }
    // The record the reveal loads, with every value as text. The list of uids holds the single
    // entry "900" however many ids are given.
    static engine::Dictionary* draw(std::initializer_list<const char*> ids, std::initializer_list<const char*> rarities) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(texts(ids), "unit_ids");
        d->setObject(texts(rarities), "unit_rarities");
        d->setObject(texts({"900"}), "unit_uids");
        return d;
    }
    // A failed cast is only recorded here, since a fatal gtest assertion cannot stand in a
    // function that returns a value. The null is passed on and the caller has to stop on it.
    TutoGetUnit* loadReveal() {
        auto* screen = dynamic_cast<TutoGetUnit*>(N_UI::loadCCB2(TutoGetUnit::kLoaderInfo));
        EXPECT_NE(nullptr, screen);
        return screen;
    }
    // Mode first, then the data, then the push: the screen must know both before the host brings
    // it in. The pointer returned is the layer found on top afterwards, not the argument, so
    // callers check it for null again.
    TutoGetUnit* show(TutoGetUnit* screen, int mode, engine::Dictionary* data) {
        screen->initialize(mode);
        screen->load(data, nullptr);
        host->pushFullScreenLayer(screen);
        return waitTop<TutoGetUnit>();
    }
    // A child that is not a particle system is kept as a null entry rather than skipped, so a test
    // that walks the list notices it.
    static std::vector<engine::ParticleSystem*> particles(TutoGetUnit* s) {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Object* o : s->member("spiritNode")->getChildren()->objects())
            out.push_back(dynamic_cast<engine::ParticleSystem*>(o));
        return out;
    }
    // The animation manager hangs on the screen as its user object. Without a manager or a running
    // timeline the result is "", which is also how the rarity table writes "no timeline".
    static std::string running(TutoGetUnit* s) {
        auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(s->getUserObject());
        const char* name = mgr ? mgr->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    N_UI::DataLayer* below = nullptr;
};

// Each row gets a freshly loaded screen, because showing one changes its colours and visible
// words. The row ends by clearing the log and popping the screen, so the next row starts from the
// host's own layer.
TEST_F(UnusedScreensTest, EachRarityHasItsWordTimelineColourAndTint) {
    // A marker, not a colour: no real row has negative components, so comparing with it tells
    // whether the layout's particle colour has to survive.
    const engine::Color4F kept(-1, -1, -1, -1);
    const struct {
        const char* rarity;
        const char* word;  // "" for none
        const char* timeline;
        engine::Color4F particle;  // kept: the layout's own
        engine::Color3B shine;
    } cases[] = {
        {"1", "nomal", "nomal", kept, {255, 255, 255}},
        {"2", "nomal", "nomal", kept, {255, 255, 255}},
        {"3", "rare", "rare", {255, 255, 0, 0}, {243, 150, 0}},
        {"4", "greatRare", "great_rare", {0, 0.44f, 0.73f, 0}, {0, 112, 186}},
        {"5", "superRare", "super_rare", {1, 0, 0, 0}, {255, 0, 0}},
        {"0", "", "", kept, {255, 255, 255}},
        {"-1", "", "", kept, {255, 255, 255}},
        // Beyond the tables: no word, the layout's colours.
        {"6", "", "", kept, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        TutoGetUnit* screen = loadReveal();
        ASSERT_NE(nullptr, screen);
        // Read before show(), which loads the record and may recolour the particles. Only the
        // first one is read, yet all are compared with it later, so the layout has to give them
        // one common start colour.
        const engine::Color4F original = particles(screen).at(0)->getStartColor();
        screen = show(screen, 0, draw({"101"}, {c.rarity}));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.timeline, running(screen));
        for (const char* w : {"nomal", "rare", "greatRare", "superRare"}) {
            // Each word is a pair of nodes, for example "rare" and "rareMS", which appear and
            // vanish together. For an empty word all four pairs must be hidden.
            const bool shown = std::string(w) == c.word;
            EXPECT_EQ(shown, screen->member(w)->isVisible()) << w;
            EXPECT_EQ(shown, screen->member(std::string(w) + "MS")->isVisible()) << w;
        }
        const engine::Color4F want = c.particle == kept ? original : c.particle;
        for (engine::ParticleSystem* p : particles(screen)) {
            ASSERT_NE(nullptr, p);
            EXPECT_TRUE(want == p->getStartColor());
        }
        const engine::Color3B shine = static_cast<engine::Sprite*>(screen->member("shineSprite"))->getColor();
        EXPECT_EQ(c.shine.r, shine.r);
        EXPECT_EQ(c.shine.g, shine.g);
        EXPECT_EQ(c.shine.b, shine.b);
        // The logged number is the rarity minus 2: rarity "3" gives "color: 1 : 1" and "5" gives
        // "color: 3 : 1". Rows that keep the layout's colour must not log it, so "0" looks for
        // "color: -2 : 1" and expects to find nothing.
        const std::string line = "color: " + std::to_string(std::atoi(c.rarity) - 2) + " : 1";
        EXPECT_EQ(!(c.particle == kept), logged(line)) << line;
        logs.clear();
        host->popFullScreenLayer(true, true);
        settleHost();
    }
}

// The reveal counts ended timelines and closes by itself when the count reaches the number of
// listed units. Rarity "3" with one unit gets there, "4" with two units stops at 1 of 2, and "0"
// never starts counting.
TEST_F(UnusedScreensTest, RevealClosesWhenItsTimelinesHaveEnded) {
    // The odd size serves as a fingerprint: a texture rect 12 wide can only come from this file,
    // which belongs to unit 101.
    picture("unit_full_0101_01.png", 12, 20);
    const struct {
        std::vector<const char*> ids;
        const char* rarity;
        bool closes;
    } cases[] = {
        {{"101"}, "3", true},
        // Two units listed, one timeline: stays.
        {{"101", "102"}, "4", false},
        // No timeline starts: stays until a touch.
        {{"101"}, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        // Set back for each case, since a reveal that closes leaves the factor at 2 and the next
        // case would start with it.
        director()->setContentScaleFactor(1.0f);
        // The id list is left empty here and replaced below, because draw() takes a braced list
        // and the ids of a case are only known at run time.
        engine::Dictionary* data = draw({}, {c.rarity});
        engine::Array* ids = texts({});
        for (const char* id : c.ids) ids->addObject(engine::String::create(id));
        data->setObject(ids, "unit_ids");
        TutoGetUnit* screen = show(loadReveal(), 0, data);
        ASSERT_NE(nullptr, screen);
        // The host brings it in at the device's factor: 1 here tells what the reveal sets itself.
        director()->setContentScaleFactor(1.0f);
        screen->retain();  // read after it closes
        auto* pict = static_cast<engine::Sprite*>(screen->member("unitPict"));
        ASSERT_NE(nullptr, pict->getTexture());
        EXPECT_EQ(12, pict->getTextureRect().size.width);
        EXPECT_EQ(pict->getTexture(), static_cast<engine::Sprite*>(screen->member("bgUnitPict"))->getTexture());
        // Long enough for a timeline to end. settleHost() then lets the closing transition finish
        // before the top layer is compared.
        seconds(3.0f);
        settleHost();
        // One timeline runs per reveal, not per unit, so two listed units also give 1.
        EXPECT_EQ(std::string(c.rarity) == "0" ? 0 : 1, screen->getCompleted());
        EXPECT_EQ(c.closes, top() == below);
        EXPECT_EQ(c.closes ? 2.0f : 1.0f, director()->getContentScaleFactor());
        // The word is taken away when its timeline ends. For rarity "4" this is greatRare, which
        // had been visible; for "3" neither of the two nodes was ever shown.
        if (std::string(c.rarity) != "0") {
            EXPECT_FALSE(screen->member("nomal")->isVisible());
            EXPECT_FALSE(screen->member("greatRare")->isVisible());
        }
        if (std::string(c.rarity) == "0") {
            tapScreen();
            settleHost();
            EXPECT_EQ(below, top()) << "a touch closes it";
        } else if (!c.closes) {
            tapScreen();
            settleHost();
            EXPECT_EQ(screen, top()) << "a touch does not close it while a timeline leads";
            // This reveal closes neither by itself nor by touch, so it is popped by hand to give
            // the next case a clean stack.
            host->popFullScreenLayer(true, true);
            settleHost();
        }
        screen->release();
    }
}

// Id 0 stands for no unit. The screen is loaded but not pushed, as comparing the texture pointer
// before and after load() is enough.
TEST_F(UnusedScreensTest, UnitZeroKeepsTheLayoutsPictures) {
    TutoGetUnit* screen = loadReveal();
    ASSERT_NE(nullptr, screen);
    auto* pict = static_cast<engine::Sprite*>(screen->member("unitPict"));
    engine::Texture2D* before = pict->getTexture();
    screen->load(draw({"0"}, {"3"}), nullptr);
    EXPECT_EQ(before, pict->getTexture());
}

// Rarity "0" starts no timeline, so the reveal cannot close by itself while the test waits for the
// save. Requests are cleared for each mode, so the one save found belongs to mode 2.
TEST_F(UnusedScreensTest, ModeTwoSavesCheckpointFourOnce) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        m_server->clearRequests();
        TutoGetUnit* screen = show(loadReveal(), mode, draw({"101"}, {"0"}));
        ASSERT_NE(nullptr, screen);
        // The save goes out as the screen's entrance ends; once the entrance is over and nothing
        // is on the wire, whatever the screen sent has reached the server.
        settleHost();
        waitIdle();
        const auto saves = requestsTo("tutorial/save");
        if (mode != 2) {
            EXPECT_TRUE(saves.empty());
        } else {
            ASSERT_EQ(1u, saves.size());
            engine::Dictionary* params = paramsOf(saves.front());
            // The count is checked as well as the values, so an extra parameter, such as the
            // finished flag the first clear sends, would fail here.
            EXPECT_EQ(2u, params->count());
            EXPECT_EQ("4", testsupport::text(params, "checkpoint"));
            EXPECT_EQ("1", testsupport::text(params, "tutorial_id"));
            // The answer has to be in before the screen is popped, and the screen must still be on
            // top after handling it.
            ASSERT_TRUE(waitFor([screen] { return !screen->getLoading(); }));
            EXPECT_EQ(screen, top()) << "the answer only reaches the log";
        }
        host->popFullScreenLayer(true, true);
        settleHost();
    }
}

// The first touch sends the save and puts up the loading layer. The second one lands on that
// layer, which is why one request and one cue are expected although the screen was tapped twice.
TEST_F(UnusedScreensTest, FirstClearSavesTheFinishOnceThenPlaysStoryFive) {
    auto* screen = dynamic_cast<N_UI::TutoFirstClearLayer*>(N_UI::loadCCB2(N_UI::TutoFirstClearLayer::kLoaderInfo));
    ASSERT_NE(nullptr, screen);
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create("試練3"), "stage_name");
    screen->load(record, nullptr);
    host->pushFullScreenLayer(screen);
    ASSERT_EQ(screen, waitTop<N_UI::TutoFirstClearLayer>());
    EXPECT_EQ("試練3", std::string(screen->stageName()->getString()));
    // The result is dropped on purpose: it uses up the cues started so far, so the later call
    // returns only those of the taps.
    effects();
    tapScreen();
    tapScreen();  // the loading layer takes it
    ASSERT_TRUE(waitFor([this] { return topAs<N_UI::TutorialStory>() != nullptr; }));
    EXPECT_EQ(5, topAs<N_UI::TutorialStory>()->getStory());
    EXPECT_EQ(std::vector<int>{2}, effects());
    const auto saves = requestsTo("tutorial/save");
    ASSERT_EQ(1u, saves.size());
    engine::Dictionary* params = paramsOf(saves.front());
    // Two more parameters than the save of checkpoint 4: finished and reset come on top of the
    // checkpoint and the tutorial id.
    EXPECT_EQ(4u, params->count());
    EXPECT_EQ("5", testsupport::text(params, "checkpoint"));
    EXPECT_EQ("1", testsupport::text(params, "finished"));
    EXPECT_EQ("force", testsupport::text(params, "reset"));
    EXPECT_EQ("1", testsupport::text(params, "tutorial_id"));
}

// With the story's layout removed the first clear stays on top after its save. It must then keep
// touches off, or another tap would send the finish again. No record is loaded, as the stage name
// plays no part here.
TEST_F(UnusedScreensTest, FirstClearWithoutStoryFiveSavesTheFinishOnlyOnce) {
    removeStory(5);
    auto* screen = dynamic_cast<N_UI::TutoFirstClearLayer*>(N_UI::loadCCB2(N_UI::TutoFirstClearLayer::kLoaderInfo));
    ASSERT_NE(nullptr, screen);
    host->pushFullScreenLayer(screen);
    ASSERT_EQ(screen, waitTop<N_UI::TutoFirstClearLayer>());
    tapScreen();
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    ASSERT_TRUE(waitFor([screen] { return !screen->getLoading(); }));
    EXPECT_TRUE(logged("TutorialStory_0005.ccbi cannot be read"));
    EXPECT_FALSE(screen->isTouchEnabled()) << "story 5 has no end of its own: nothing more to send";
    tapScreen();
    // Gives a wrongly sent second request time to show up before they are counted.
    frames(30);
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
}

// The dragon choice with three units on offer, 101, 201 and 401, at the carousel indices 0, 1 and
// 2. Only 201 has a picture file, so both the found and the missing picture can be checked.
class DragonChoiceTest : public UnusedScreensTest {
protected:
    // The rows, descriptions and picture are all in place before the layer is loaded, so it finds
    // them whenever it reads them.
    void SetUp() override {
        UnusedScreensTest::SetUp();
        put("m_tutorial_unit", {{{"tutorial_id", "1"}, {"grant_type", "select"}, {"unit_id", "101"}},
                                {{"tutorial_id", "1"}, {"grant_type", "select"}, {"unit_id", "201"}},
                                {{"tutorial_id", "1"}, {"grant_type", "select"}, {"unit_id", "401"}}});
        // Each description ends in its own unit id, for example 説明101, so a text taken from the
        // wrong dragon is noticed.
        sql("UPDATE m_unit SET description = '説明' || unit_id;");
        picture("tuto_dragon_0201.png", 14, 30);
        auto* screen = dynamic_cast<N_UI::TutoGetDragonLayer*>(N_UI::loadCCB2(N_UI::TutoGetDragonLayer::kLoaderInfo));
        ASSERT_NE(nullptr, screen);
        host->pushFullScreenLayer(screen);
        layer = waitTop<N_UI::TutoGetDragonLayer>();
        ASSERT_EQ(screen, layer);
    }
    // The unit ids in the left, middle and right slots (0 for an empty slot).
    std::vector<int> slots() const {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i) {
            engine::Node* s = layer->slot(i);
            auto* c = s->getChildrenCount() ? dynamic_cast<N_UI::TutoDragonInfo*>(s->getChildren()->objectAtIndex(0))
                                            : nullptr;
            out.push_back(c ? c->getUnitId() : 0);
        }
        return out;
    }
    // Reads the id back through the model instead of the layer, so it shows what was really
    // stored. The text is copied out before the instance is given back.
    static std::string stored() {
        Tutorial* t = Tutorial::getInstance();
        std::string id = RowValue::textOf(t->getProperty("unit_id"));
        Tutorial::destroyInstance();
        return id;
    }
    // The finger goes down at x 160 and covers dx in two equal moves, a frame apart: -100 passes
    // 110 and lifts at 60. The closing half second lets the carousel finish its turn, so callers
    // can read the new state at once.
    void swipe(float dx) {
        const engine::Point from(160, 300);
        press(from);
        frames(1);
        move(engine::Point(from.x + dx / 2, from.y));
        frames(1);
        move(engine::Point(from.x + dx, from.y));
        frames(1);
        release(engine::Point(from.x + dx, from.y));
        seconds(0.5f);
    }
    N_UI::TutoGetDragonLayer* layer = nullptr;
};

TEST_F(DragonChoiceTest, SwipesTurnTheCarouselBothWaysAndStoreTheMiddleDragon) {
    // The ring is closed: with index 0 in the middle, the last dragon, 401, stands on its left.
    EXPECT_EQ((std::vector<int>{401, 101, 201}), slots());
    EXPECT_EQ("101", stored());
    EXPECT_EQ("ユニット101", std::string(layer->nameLabel()->getString()));
    EXPECT_EQ("説明101", std::string(layer->wordLabel()->getString()));
    EXPECT_NE(nullptr, layer->card(1)->unitPict()->getTexture()) << "tuto_dragon_0201.png";
    EXPECT_EQ(nullptr, layer->card(0)->unitPict()->getTexture()) << "no picture for 101";
    // The steps build on each other, each starting from the index the last one left. A turn needs
    // more than 96 points, which is 0.3 of a 320 wide screen, so 96 springs back and 100 turns.
    // Leftward drags add one and rightward ones take one away, around three: 2 goes on to 0, and 0
    // goes back to 2.
    const struct {
        float dx;
        int index;
        const char* id;
    } steps[] = {
        {96, 0, "101"},    // exactly 0.3 W: back
        {-96, 0, "101"},
        {-100, 1, "201"},  // to the left: the next dragon
        {-100, 2, "401"},
        {-100, 0, "101"},  // from the third to the first
        {100, 2, "401"},   // to the right from the first: the third
        {100, 1, "201"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.dx);
        swipe(st.dx);
        EXPECT_EQ(st.index, layer->getCurrent());
        EXPECT_EQ(st.id, stored());
        // Whether it turned or sprang back, the strip comes to rest at x 160 and accepts the next
        // drag. The new dragon is in the middle because the slots were refilled, not because the
        // strip stayed shifted.
        EXPECT_EQ(160.0f, layer->items()->getPositionX());
        EXPECT_TRUE(layer->isPanEnabled());
        EXPECT_EQ(std::atoi(st.id), slots()[1]);
        EXPECT_EQ(std::string("ユニット") + st.id, std::string(layer->nameLabel()->getString()));
    }
    EXPECT_EQ((std::vector<int>{101, 201, 401}), slots());
}

// The strip moves by the finger's distance and does not jump to it: 200 plus 10 gives 210, not
// 170. Ten points are too few for a turn, so it is back at 160 one frame after the release and the
// index stays 0.
TEST_F(DragonChoiceTest, ATapWithoutMovementCentresTheStripAtOnce) {
    layer->items()->setPositionX(200);
    press(engine::Point(160, 300));
    frames(1);
    move(engine::Point(170, 300));
    frames(1);
    EXPECT_EQ(210.0f, layer->items()->getPositionX()) << "the strip follows the finger";
    release(engine::Point(170, 300));
    frames(1);
    EXPECT_EQ(160.0f, layer->items()->getPositionX());
    EXPECT_EQ(0, layer->getCurrent());
}

TEST_F(DragonChoiceTest, ChangeKeepsTheChoiceAndOkPlaysStoryThree) {
    swipe(-100);
    ASSERT_EQ(1, layer->getCurrent());
    // Cancel comes first and must leave everything as it was, so that the same button can ask
    // again and OK can be given in the second round.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        tap(centre(layer->button()));
        frames(20);
        N_UI::Dialog* d = topDialog();
        ASSERT_NE(nullptr, d);
        EXPECT_EQ("ユニット201で\nよろしいですか？", std::string(d->getComment()->getString()));
        // Dragging is off while the question is open, so the choice cannot move away from the
        // dragon it names.
        EXPECT_FALSE(layer->isPanEnabled());
        tap(centre(ok ? d->getBtnOK() : d->getBtnCancel()));
        frames(5);
        EXPECT_EQ(nullptr, topDialog());
        EXPECT_TRUE(layer->isPanEnabled());
        EXPECT_EQ("201", stored());
        if (!ok) {
            EXPECT_EQ(layer, top());
        }
    }
    ASSERT_TRUE(waitFor([this] { return topAs<N_UI::TutorialStory>() != nullptr; }));
    EXPECT_EQ(3, topAs<N_UI::TutorialStory>()->getStory());
}

TEST_F(DragonChoiceTest, ShowsThePlainBackgroundPictureOne) {
    EXPECT_EQ(1, static_cast<int>(host->getBgKind())) << "00_bg_01.png, not a quest background";
    EXPECT_EQ(1, host->getBgNumber());
}

TEST_F(DragonChoiceTest, WithoutStoryThreeOkLeadsOnToTheDrawPresentationOnce) {
    removeStory(3);
    // Held because the layer is called once more below, after the draw presentation has taken its
    // place on top.
    layer->retain();
    tap(centre(layer->button()));
    frames(20);
    N_UI::Dialog* d = topDialog();
    ASSERT_NE(nullptr, d);
    tap(centre(d->getBtnOK()));
    auto* draw = waitTop<N_UI::EffectGacha>();
    ASSERT_NE(nullptr, draw) << "story 3's own end, without the story";
    // Calls the dialog's answer handler directly, as another OK would. The presentation must stay
    // the same object and no story may follow.
    layer->resultModalClosed(1);  // a second confirmation changes nothing
    frames(10);
    EXPECT_EQ(draw, topAs<N_UI::EffectGacha>());
    EXPECT_EQ(nullptr, topAs<N_UI::TutorialStory>());
    layer->release();
}

TEST_F(DragonChoiceTest, ALongNameIsAskedAboutWhole) {
    // 17 characters of three bytes each. With the 28 bytes of the question the text comes to 79
    // bytes, and none of it may be cut off.
    const std::string name = "とても長い名前のドラゴンです本当に";  // 51 bytes
    sql("UPDATE m_unit SET name = '" + name + "' WHERE unit_id = 401;");
    // One turn to the right from index 0 lands on index 2, unit 401. Its name was changed after
    // the layer came up, so the test relies on the name being read no earlier than this swipe.
    swipe(100);
    ASSERT_EQ(2, layer->getCurrent());
    tap(centre(layer->button()));
    frames(20);
    N_UI::Dialog* d = topDialog();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(name + "で\nよろしいですか？", std::string(d->getComment()->getString()));
}

}  // namespace
}  // namespace tutotest
