// The tutorial host: the name entry with its refusals, the save of checkpoint "1" and the way
// through the first download scene back to story 1, the refused name from the server, and the
// screen each checkpoint opens, once per screen.
#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/ControlButton.h"
#include "UI/EditModalDlg.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Tutorial/TutorialStory.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"

using N_UI::TutorialBase;

namespace tutotest {
namespace {

// The text is copied into out before destroyInstance(), so nothing is read from the property once
// the model is given up. "<absent>" marks a property that is missing or no string, which keeps it
// apart from a stored empty name.
std::string stored(const char* key) {
    Tutorial* t = Tutorial::getInstance();
    auto* s = dynamic_cast<engine::String*>(t->getProperty(key));
    std::string out = s ? s->str() : "<absent>";
    Tutorial::destroyInstance();
    return out;
}

// Reads the name from the user model, the second place an accepted name must reach;
// stored("username") reads the tutorial's own copy. The same marker and the same order of copying
// before destroyInstance() apply.
std::string userName() {
    User* user = User::getInstance();
    auto* s = dynamic_cast<engine::String*>(user->getProperty("name"));
    std::string out = s ? s->str() : "<absent>";
    User::destroyInstance();
    return out;
}

// Looks through the network dialogs open in the running scene, because entry() and comment() see
// only the host scene's top dialog. With several matches the last one listed wins; without any the
// result is null, which lets a waitFor poll it.
N_UI::NetworkModalDlg* networkDialog() {
    N_UI::NetworkModalDlg* found = nullptr;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) found = m;
    return found;
}

// A predictable check for the refusal test: it finds the UTF-8 bytes of one mark, so only a name
// that holds the mark counts as bad. The text must not be null, since a std::string is built from
// it.
bool containsEmojiMark(const char* text) { return std::string(text).find("☆") != std::string::npos; }

class TutorialBaseTest : public TutorialStage {
protected:
    // Null also when a dialog of another type is on top. While a refusal is showing this is
    // therefore null, and a non-null result proves that the entry itself is back.
    N_UI::EditModalDlg* entry() const { return dynamic_cast<N_UI::EditModalDlg*>(topDialog()); }
    // Looks at the bottom layer, not the top one, so it still finds the tutorial host while a
    // story plays over it. It gives null without a host scene, with no layers, or once another
    // screen has replaced the host at index 0.
    TutorialBase* base() const {
        N_UI::BaseScene* h = N_UI::BaseScene::get();
        return h && h->layerCount() > 0 ? dynamic_cast<TutorialBase*>(h->layerAt(0)) : nullptr;
    }
    // Types the text into the entry's field and presses its button; the field keeps all of it.
    void submit(const std::string& text) {
        // A failed ASSERT leaves only submit(), not the calling test, and it needs a function that
        // returns void. Here it keeps the typing from running without an entry dialog.
        ASSERT_NE(nullptr, entry());
        EXPECT_EQ(text, typeInEntryDialog(text));
    }
    // The marker makes a comparison fail with a readable text when no dialog, or one without a
    // comment label, is on top.
    std::string comment() const {
        N_UI::Dialog* d = topDialog();
        return d && d->getComment() ? d->getComment()->getString() : "<no dialog>";
    }
};

TEST_F(TutorialBaseTest, EachRefusedNameReopensTheEntryAndNothingIsSent) {
    progress(0);
    enterTutorial();
    ASSERT_NE(nullptr, base());
    ASSERT_NE(nullptr, entry()) << "checkpoint 0 opens the name entry";
    EXPECT_STREQ(TutorialBase::kPrompt, entry()->getComment()->getString());
    EXPECT_EQ(TutorialBase::kNameLength, entry()->getInputLimit());
    EXPECT_EQ(1, base()->nameEntryOpenings());
    EXPECT_EQ(1, host->layerCount()) << "nothing else opens";
    // Set before the first name is submitted. Of the cases below only the last one contains the
    // mark, so the others must be refused for their emptiness or length.
    TutorialBase::setEmojiCheck(&containsEmojiMark);

    struct Case {
        const char* text;
        bool backKey;
        const char* message;
    };
    // Both long names have nine characters, but one takes 27 bytes and the other 9. Together with
    // the accepted name of 8 characters and 24 bytes further down, they show that the limit counts
    // characters, not bytes. The back key must give the same refusal as an empty name.
    const Case cases[] = {
        {"", false, TutorialBase::kEmptyName},
        {"", true, TutorialBase::kEmptyName},
        {"あいうえおかきくけ", false, TutorialBase::kLongName},
        {"abcdefghi", false, TutorialBase::kLongName},
        {"ゆう☆しゃ", false, TutorialBase::kBadName},
    };
    // Starts at 1 for the opening made by enterTutorial(). Each refusal adds one, so the five
    // cases end at 6.
    int openings = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.backKey ? " (back key)" : ""));
        if (c.backKey)
            entry()->keyBackClickedDlg();
        else
            submit(c.text);
        frames(2);
        auto* refusal = dynamic_cast<N_UI::ModalDlg*>(topDialog());
        ASSERT_NE(nullptr, refusal);
        EXPECT_EQ(c.message, comment());
        frames(20);
        tap(centre(refusal->getBtnOK()));
        frames(2);
        ASSERT_NE(nullptr, entry()) << "the refusal's button reopens the entry";
        EXPECT_EQ(++openings, base()->nameEntryOpenings());
    }
    // Lets pending work run out first, so that a request sent late would still be seen by the next
    // check.
    settle();
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
    // progress(0) stored an empty name, so "" rather than "<absent>" means that no refused text
    // was written to the model.
    EXPECT_EQ("", stored("username"));
}

// An accepted name is stored in both models, sent with exactly three parameters, and the first
// download scene replaces the host scene; when the download is done it returns to the host,
// which now plays story 1.
class AcceptedNameTest : public TutorialBaseTest, public ::testing::WithParamInterface<std::string> {};

// The parameter is a prefix, either empty or a byte order mark. With the mark the text has 27
// bytes and nine code points, yet it must be accepted, and the mark must arrive unchanged in both
// models and in the request.
TEST_P(AcceptedNameTest, IsStoredSentAndLeadsThroughTheFirstDownloadToStoryOne) {
    const std::string name = "あいうえおかきく";  // 8 characters, 24 bytes
    // Guards the test's own literal: eight characters of three bytes each, which holds only if the
    // source is compiled as UTF-8.
    ASSERT_EQ(24u, name.size());
    progress(0);
    enterTutorial();
    // The download still runs while the first download scene comes up.
    AssetDownLoader::getInstance()->setState(kDownloadChecking);
    CacheManager::getInstance()->init();
    submit(GetParam() + name);
    // Both models are read only after the request has gone out. The wait also makes front() valid
    // below, as the list is then not empty.
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    EXPECT_EQ(GetParam() + name, stored("username"));
    EXPECT_EQ(GetParam() + name, userName());

    engine::Dictionary* params = paramsOf(requestsTo("tutorial/save").front());
    EXPECT_EQ(3u, params->count());
    EXPECT_EQ("1", testsupport::text(params, "checkpoint"));
    EXPECT_EQ(GetParam() + name, testsupport::text(params, "username"));
    EXPECT_EQ("1", testsupport::text(params, "tutorial_id"));

    // The download screen is the first child of a plain scene, so the child is cast and not the
    // running scene. The count is checked before objectAtIndex(0) because a scene may still be
    // empty.
    ASSERT_TRUE(waitFor([this] {
        engine::Scene* s = director()->getRunningScene();
        return s && s->getChildrenCount() > 0 &&
               dynamic_cast<N_UI::FirstDlScene*>(s->getChildren()->objectAtIndex(0)) != nullptr;
    })) << [this] { std::string all; for (auto& l : logs) all += l + "\n"; return all; }();
    EXPECT_EQ("1", stored("checkpoint")) << "the reply's checkpoint";
    // Ends the download that was held in its checking state; until then the first download scene
    // had to stay up long enough to be observed.
    AssetDownLoader::getInstance()->setState(kDownloadComplete);
    // The host scene is looked up again at every poll and may be null, since the download scene
    // took its place and a new host has to come up.
    ASSERT_TRUE(waitFor([] {
        N_UI::BaseScene* h = N_UI::BaseScene::get();
        return h && dynamic_cast<N_UI::TutorialStory*>(h->_topLayer()) != nullptr;
    }));
    EXPECT_EQ(1, topAs<N_UI::TutorialStory>()->getStory());
    EXPECT_EQ(2.0f, director()->getContentScaleFactor());
}

// The name generator is needed because googletest accepts only letters, digits and underscores in
// a test name, and neither an empty string nor the mark's bytes would do.
INSTANTIATE_TEST_SUITE_P(Names, AcceptedNameTest, ::testing::Values(std::string(), std::string("\xEF\xBB\xBF")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return std::string(info.param.empty() ? "plain" : "behind_a_byte_order_mark");
                         });

// Follows a name that passes the local checks and is refused only in the reply. The name is
// already stored by then and is not rolled back; the dialog's button leads to the entry again,
// without a change of scene.
TEST_F(TutorialBaseTest, ANameTheServerRefusesReopensTheEntry) {
    m_server->script("tutorial/save", standin::ScriptedAnswer::error("1110302", "name"));
    progress(0);
    enterTutorial();
    submit("ゆうしゃ");
    ASSERT_TRUE(waitFor([] { return networkDialog() != nullptr; }));
    N_UI::NetworkModalDlg* dlg = networkDialog();
    EXPECT_STREQ(TutorialBase::kBadName, dlg->getComment()->getString());
    // The refusal must also end the loading state, not just show its message.
    EXPECT_FALSE(base()->getLoading());
    EXPECT_EQ("ゆうしゃ", stored("username")) << "kept until the next accepted name";
    frames(20);
    tap(centre(dlg->getBtnOK()));
    frames(2);
    EXPECT_NE(nullptr, entry());
    // One opening came from enterTutorial(), the second from the refusal's button.
    EXPECT_EQ(2, base()->nameEntryOpenings());
    EXPECT_EQ(base(), top()) << "the host scene stays";
}

// Each row starts a new host at its checkpoint. The mode column is compared with getStory(),
// getStep() or getMode(), depending on the type found, and is not looked at for the rows that stay
// on the host. The header and footer columns are compared for checkpoints 4 and 6 only.
TEST_F(TutorialBaseTest, EveryCheckpointOpensItsScreenOnce) {
    struct Case {
        int checkpoint;
        const char* top;  // class name of the screen on top
        int mode;         // story number or screen mode
        bool fullScreen;
        bool header, footer;
    };
    const Case cases[] = {
        {1, "TutorialStory", 1, true, false, false}, {2, "TutorialStory", 2, true, false, false},
        {3, "TutorialStory", 3, true, false, false}, {4, "TutoUnitScene", 1, false, true, true},
        {5, "TutoClearRewardLayer", 4, false, true, false}, {6, "TutoUnitScene", 0, false, true, true},
        {7, "TutorialBase", 0, false, false, false},  {9, "TutorialBase", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkpoint));
        // An earlier row may have left another factor behind, so every row begins at 1.
        director()->setContentScaleFactor(1.0f);
        progress(c.checkpoint, "ゆうしゃ");
        enterTutorial();
        settleHost();
        N_UI::DataLayer* screen = top();
        ASSERT_NE(nullptr, screen);
        if (c.checkpoint == 5) {
            // The clear reward plays story 4 over itself at once (its own tests follow that road).
            auto* story = dynamic_cast<N_UI::TutorialStory*>(screen);
            ASSERT_NE(nullptr, story);
            EXPECT_EQ(4, story->getStory());
            ASSERT_EQ(2, host->layerCount());
            screen = host->layerAt(0);
        }
        // The user data holds the screen's class name as a C string; the contents are compared,
        // not the pointers.
        EXPECT_STREQ(c.top, static_cast<const char*>(screen->getUserData()));
        EXPECT_EQ(nullptr, topDialog()) << "no name entry past checkpoint 0";
        EXPECT_EQ("ゆうしゃ", userName()) << "the stored name restored";
        EXPECT_EQ(c.fullScreen, screen->getParent() == host->getFullScreenArea());
        // The std::string on one side makes this a comparison of text; two const char pointers
        // would be compared by address.
        if (!c.fullScreen && c.top != std::string("TutorialBase") && c.checkpoint != 5) {
            EXPECT_EQ(c.header, host->isHeaderShown());
            EXPECT_EQ(c.footer, host->isFooterShown());
            EXPECT_EQ(1, host->layerCount()) << "the host screen is replaced";
        }
        if (auto* story = dynamic_cast<N_UI::TutorialStory*>(screen)) {
            EXPECT_EQ(c.mode, story->getStory());
        }
        if (auto* menu = dynamic_cast<N_UI::TutoUnitScene*>(screen)) {
            EXPECT_EQ(c.mode, menu->getStep());
        }
        if (auto* reward = dynamic_cast<N_UI::TutoClearRewardLayer*>(screen)) {
            EXPECT_EQ(c.mode, reward->getMode());
        }
        if (c.fullScreen) {
            // A second enter transition of the host screen opens nothing more.
            TutorialBase* b = base();
            ASSERT_NE(nullptr, b);
            // Counted before the second call, so that a story added by it would show up even if
            // the top layer looked the same.
            const unsigned int before = host->getFullScreenArea()->getChildrenCount();
            b->onEnterTransitionDidFinish();
            settleHost();
            EXPECT_EQ(screen, top());
            EXPECT_EQ(before, host->getFullScreenArea()->getChildrenCount());
        }
    }
}

TEST_F(TutorialBaseTest, TheStoryOfCheckpointOneOrTwoComesInAtScaleFactorTwo) {
    for (int checkpoint : {1, 2}) {
        progress(checkpoint, "ゆうしゃ");
        enterTutorial();
        settleHost();
        // Put back to 1 after the first host has settled, so that a factor of 2 below can come
        // only from the fresh host's own dispatch.
        director()->setContentScaleFactor(1.0f);
        // This host is never added to a scene; its transition callback is called by hand, and the
        // factor is read before any further frame runs.
        TutorialBase* fresh = TutorialBase::create();
        fresh->onEnterTransitionDidFinish();
        // Checkpoint 1 sets 2 before its story; the story of 2 comes in at the device's factor, as
        // every screen the host brings in does.
        EXPECT_EQ(2.0f, director()->getContentScaleFactor()) << checkpoint;
        settleHost();
    }
}

TEST_F(TutorialBaseTest, AtCheckpointZeroTheDispatchRunsOnce) {
    progress(0);
    enterTutorial();
    ASSERT_NE(nullptr, base());
    // Repeats the callback that opened the entry. Both counts matter: one shows that the opening
    // was not requested again, the other that no second dialog lies under the visible one.
    base()->onEnterTransitionDidFinish();
    frames(2);
    EXPECT_EQ(1, base()->nameEntryOpenings());
    EXPECT_EQ(1u, host->modalDlgCount());
}

}  // namespace
}  // namespace tutotest
