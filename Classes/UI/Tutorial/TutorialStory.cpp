/*
 * Plays a tutorial story page by page from a layout file and carries out what follows it. Once the
 * enter transition is over page 0 starts; a page is a timeline plus a label, whose text
 * updateSerif reveals bit by bit from m_pending. When a timeline completes, the rest of its text
 * appears and the arrow waits for a touch, unless the timeline asked through m_resume to go
 * straight on. Past the last page, or on skip, endStory acts by the story number. Fast-forward
 * changes the time scale of the director's scheduler, which outlives the story, so each new page
 * and onExit set it back to 1.
 */
#include "UI/Tutorial/TutorialStory.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Start/MainDlScene.h"
#include "battle/BattleEnter.h"
#include "controller/TutorialController.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/Tutorial.h"
#include "services/JsonWriter.h"
#include "services/StringUtil.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutorialStory";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// A sprite of the picture, or an empty one (logged) when the picture is missing.
engine::Sprite* pictureOrBlank(engine::Sprite* sprite, const char* name) {
    if (sprite) return sprite;
    engine::log("TutorialStory: the picture %s is missing", name);
    return engine::Sprite::create();
}

// The name is copied into out before destroyInstance, because the property belongs to the model
// that goes away there. A missing property, or one that is not a string, gives an empty name.
std::string usernameOf() {
    Tutorial* tutorial = Tutorial::getInstance();
    auto* name = dynamic_cast<engine::String*>(tutorial->getProperty("username"));
    std::string out = name ? name->str() : std::string();
    Tutorial::destroyInstance();
    return out;
}

}  // namespace

const char* const TutorialStory::kClassName[] = {"TutorialStory"};
const LoadFunc TutorialStory::kLoadFunc[] = {&loaderFunc<TutorialStoryLoader>};
// The leading count has to match the length of the two arrays: loadStoryCCB registers that many
// name and loader pairs with the layout library.
const LoaderInfo TutorialStory::kLoaderInfo = {1, TutorialStory::kClassName, TutorialStory::kLoadFunc, false, false};

TutorialStory* TutorialStory::create() { return createNode<TutorialStory>(); }

// The controller is made here and not when a battle starts, so a story that was only created and
// never shown can start one as well; runEndAction relies on that.
TutorialStory::TutorialStory() : m_controller(new TutorialController()) {}

TutorialStory::~TutorialStory() {
    engine::safeRelease(m_controller);
    engine::safeRelease(m_textArea);
    engine::safeRelease(m_pending);
}

// Builds the parts that do not come from the layout file: the page arrow in the lower right
// corner, hidden until a page is done, and the skip button in the upper right.
bool TutorialStory::init() {
    if (!AnimDataLayer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* arrow = pictureOrBlank(engine::Sprite::createWithSpriteFrameName(kArrowFrame), kArrowFrame);
    arrow->setAnchorPoint(engine::Point(1, 0));
    arrow->setPosition(engine::Point(win.width, 0));
    arrow->setVisible(false);
    addChild(arrow, 1, kArrowTag);
    // The arrow bobs without end: 0.5 s up to y = 5, then 0.5 s back to y = 0. The action runs
    // while the arrow is hidden too, so showArrow only has to switch visibility.
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Point(win.width, 5)),
                                 engine::MoveTo::create(0.5f, engine::Point(win.width, 0)), nullptr)));

    engine::Sprite* normal = pictureOrBlank(engine::Sprite::create(kSkipPicture), kSkipPicture);
    // A second sprite of the same picture is needed, since a node can have only one parent and the
    // menu item takes one for each state.
    engine::Sprite* pressed = pictureOrBlank(engine::Sprite::create(kSkipPicture), kSkipPicture);
    auto* item = engine::MenuItemSprite::create(normal, pressed, this, menu_selector(TutorialStory::onMenuSkip));
    item->setAnchorPoint(engine::Point(1, 1));
    item->setPosition(engine::Point(win.width, win.height));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 9);
    m_skipItem = item;

    // One-by-one mode delivers single touches to ccTouchBegan, whose return value decides whether
    // the matching ccTouchEnded arrives.
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

// The file is looked up first, so a missing one returns null before a reader is built. A layout
// whose root is of another class is logged and also gives null, which play answers by running the
// end action.
TutorialStory* TutorialStory::loadStoryCCB(const char* file) {
    if (!file) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(file))) return nullptr;
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    registerLoaders(library, kLoaderInfo.count, kLoaderInfo.className, kLoaderInfo.loadFunc);
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(file, nullptr, fitSize(false, false));
    auto* story = dynamic_cast<TutorialStory*>(root);
    if (story) {
        story->setUserData(const_cast<char*>(kClassName[0]));
        if (!reader->getLoadedSpriteSheet().empty()) story->setLoadedAtlas(reader->getLoadedSpriteSheet());
    } else if (root) {
        engine::log("TutorialStory: %s does not hold a story", file);
    }
    reader->release();
    return story;
}

// Lets a timeline name "resume" as a callback. It sets m_resume while the timeline runs, and
// completedAnimationSequenceNamed then turns the page without waiting for a touch.
engine::SEL_CallFuncN TutorialStory::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "resume") == 0) return callfuncN_selector(TutorialStory::callbackModeResume);
    return nullptr;
}

bool TutorialStory::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "NdTextAreaRoot") == 0) {
        // "NdTextAreaRoot" is the parent of the page labels. The reference kept here is the one
        // the destructor releases; a layout without that node still plays its timelines, but no
        // text is typed.
        engine::LayoutMemberBinding::bind(m_textArea, node, kSource, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

void TutorialStory::onEnter() { AnimDataLayer::onEnter(); }

// A story left in the middle of a sped-up page would otherwise leave the whole game running four
// times too fast.
void TutorialStory::onExit() {
    AnimDataLayer::onExit();
    scheduler()->setTimeScale(1.0f);
}

// m_started keeps a second enter transition from restarting the story at page 0. The name is put
// into the labels before the first page plays, so the marker is not seen on labels that are
// already visible.
void TutorialStory::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (m_started) return;
    replaceUserName();
    playAnimationWithCCBSequence(0);
    m_started = true;
}

// Without an animation manager the count is 0, so the next page turn goes straight to endStory.
int TutorialStory::pageCount() const {
    return animMgr() ? static_cast<int>(animMgr()->getSequences().size()) : 0;
}

void TutorialStory::showArrow(bool visible) {
    if (engine::Node* a = arrow()) a->setVisible(visible);
}

void TutorialStory::replaceUserName() {
    if (!m_textArea || !m_textArea->getChildren()) return;
    for (engine::Object* o : m_textArea->getChildren()->objects())
        replaceChildText(dynamic_cast<engine::Node*>(o));
}

// Walks down the tree and stops at each label, whose own children are not visited. The font is set
// in any case, but with an empty user name the marker text stays as it is. Running it twice on a
// label does no harm, because the marker is gone after the first replacement.
void TutorialStory::replaceChildText(engine::Node* node) {
    if (!node) return;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
        label->setFontName(kStoryFont);
        const std::string name = usernameOf();
        if (!name.empty()) label->setString(StringUtil::replace(label->getString(), kNameMarker, name).c_str());
        return;
    }
    if (!node->getChildren()) return;
    for (engine::Object* o : node->getChildren()->objects()) replaceChildText(dynamic_cast<engine::Node*>(o));
}

// Plays a page by its position in the sequence list, which is then translated to the sequence's
// own id. Resetting the time scale first ends a fast-forward from the page before; a position
// outside the list does nothing more.
void TutorialStory::playAnimationWithCCBSequence(int sequenceId) {
    scheduler()->setTimeScale(1.0f);
    engine::LayoutAnimationManager* manager = animMgr();
    if (!manager) return;
    const std::vector<engine::LayoutSequence>& sequences = manager->getSequences();
    if (sequenceId < 0 || sequenceId >= static_cast<int>(sequences.size())) return;
    const int page = sequenceId;
    manager->runAnimationsForSequenceIdTweenDuration(sequences[static_cast<size_t>(sequenceId)].id, 0);
    if (!m_textArea) return;
    // Labels are tagged from 1 while pages count from 0: page 0 types the label with tag 1, page 2
    // the one with tag 3. A page without such a label just runs its timeline.
    auto* label = dynamic_cast<engine::LabelTTF*>(m_textArea->getChildByTag(page + 1));
    if (!label) return;
    replaceChildText(label);
    // The full text moves to m_pending before the label is blanked, since the label is afterwards
    // the record of how much has been shown. A text left over from an earlier page is dropped
    // here.
    engine::safeRelease(m_pending);
    m_pending = engine::String::create(label->getString());
    m_pending->retain();
    label->setString("");
    // Held without a retain; the label is a child of m_textArea, which this class keeps until its
    // destructor.
    m_label = label;
    schedule(schedule_selector(TutorialStory::updateSerif), kTypingInterval);
}

void TutorialStory::stopTyping() { unschedule(schedule_selector(TutorialStory::updateSerif)); }

// Reveals the next piece on each tick. Progress is the byte length of what the label shows, so
// nothing else may write to the label while typing runs. For "あい" (6 bytes) the ticks show 3
// bytes, then 6, and the third finds nothing left, drops m_pending and brings up the arrow.
void TutorialStory::updateSerif(float) {
    if (!m_label || !m_pending) {
        stopTyping();
        return;
    }
    const std::string& full = m_pending->str();
    const size_t len = full.size();
    const bool fast = scheduler()->getTimeScale() > 1.0f;
    size_t i = std::strlen(m_label->getString());
    for (; i < len; ++i) {
        const auto b = static_cast<unsigned char>(full[i]);
        // A line break always ends a tick, so a sped-up page, which passes over the other
        // characters, appears one line at a time.
        if (b == '\n') {
            m_label->setString(full.substr(0, i + 1).c_str());
            return;
        }
        if (fast) continue;
        // Lead bytes 0xE3 to 0xEF start a three-byte UTF-8 character, which is shown whole. Other
        // bytes, such as ASCII, do not end the tick and come along with the next stop: "abcあ"
        // appears in one step.
        if (b >= 0xE3 && b <= 0xEF) {
            // Never past the end, even when the text stops inside a character.
            m_label->setString(full.substr(0, i + 3 < len ? i + 3 : len).c_str());
            return;
        }
    }
    m_label->setString(full.c_str());
    engine::safeRelease(m_pending);
    showArrow(true);
    stopTyping();
}

// "Enter" and "Exit" are the names of the screen's own transitions, not pages, so they go to the
// base class and no further.
void TutorialStory::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name || std::strcmp(name, "Enter") == 0 || std::strcmp(name, "Exit") == 0) return;
    // The flag is cleared before the page turns, so it counts for one timeline only and the next
    // page waits for a touch again unless it asks anew.
    if (m_resume) {
        m_resume = false;
        beginNextTimeline();
        return;
    }
    // The timeline can finish before the typing does; the rest of the text then appears at once,
    // and the timer is stopped so that it does not run on.
    if (m_pending && m_label) {
        m_label->setString(m_pending->getCString());
        engine::safeRelease(m_pending);
        stopTyping();
    }
    showArrow(true);
}

void TutorialStory::callbackModeResume(engine::Node*) { m_resume = true; }

// Returning true claims the touch, without which ccTouchEnded would not be called. The faster
// scale stays after the finger lifts, until the next page starts or the story leaves the stage.
bool TutorialStory::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    Layer::ccTouchBegan(touch, event);
    if (animMgr() && animMgr()->getRunningSequenceName()) scheduler()->setTimeScale(kFastScale);
    return true;
}

// A touch that ends while the timeline still runs has only sped it up. The same touch ending after
// the timeline has finished turns the page.
void TutorialStory::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (animMgr() && animMgr()->getRunningSequenceName()) return;
    beginNextTimeline();
}

// m_nextPage starts at 1 because enterTransFinished plays page 0 itself. With three timelines the
// calls play 1, then 2, and the following one finds 3 >= 3 and ends the story.
void TutorialStory::beginNextTimeline() {
    showArrow(false);
    if (m_nextPage >= pageCount()) {
        endStory();
        return;
    }
    playAnimationWithCCBSequence(m_nextPage);
    ++m_nextPage;
}

void TutorialStory::onMenuSkip(engine::Object*) {
    // A second press on the button is ignored, so skipping does not run the end action twice.
    if (m_skipped) return;
    m_skipped = true;
    endStory();
}

void TutorialStory::endStory() {
    switch (m_story) {
    case 1:
    case 2:
        // A story on screen starts the battle itself, with its own controller, and keeps the
        // result in m_battleCode; runEndAction would make a separate node for it.
        startTutorialBattle(m_story);
        break;
    default:
        runEndAction(m_story);
        break;
    }
}

bool TutorialStory::play(int story) {
    char file[32];
    // The number is padded to four digits: story 3 reads TutorialStory_0003.ccbi.
    std::snprintf(file, sizeof file, "TutorialStory_%04d.ccbi", story);
    TutorialStory* layer = loadStoryCCB(file);
    if (!layer) {
        engine::log("TutorialStory: the story %s cannot be read; its end action runs now", file);
        runEndAction(story);
        return false;
    }
    // The story number has to be set before the layer is pushed, as endStory chooses by it and 0
    // leads nowhere.
    layer->initialize(story);
    if (BaseScene* host = BaseScene::get()) host->pushFullScreenLayer(layer);
    return true;
}

void TutorialStory::runEndAction(int story) {
    switch (story) {
    case 1:
    case 2: {
        // This node is never added to the stage; it only lends its controller to
        // startTutorialBattle.
        TutorialStory* runner = create();
        runner->startTutorialBattle(story);
        break;
    }
    case 3: {
        auto* effect = dynamic_cast<EffectGacha*>(loadCCB2(EffectGacha::kLoaderInfo));
        BaseScene* host = BaseScene::get();
        if (!effect || !host) {
            engine::log("TutorialStory: the draw presentation cannot be shown");
            break;
        }
        auto* controller = new TutorialController();
        // The presentation gets its data before it replaces the full-screen layer, and the
        // controller is needed no longer than for building that data.
        effect->load(controller->makeDataFriendGacha(), nullptr);
        controller->release();
        host->replaceFullScreenLayer(effect);
        break;
    }
    case 4:
        engine::Director::getInstance()->replaceScene(MainDlScene::scene());
        break;
    default:
        break;
    }
}

void TutorialStory::startTutorialBattle(int battle) {
    engine::Dictionary* handOff = m_controller->getTutoBattleData(std::to_string(battle));
#ifndef NDEBUG
    std::string text;
    outputObject(text, handOff, nullptr);
    engine::logDebug("TutorialStory: battle hand-off %s", text.c_str());
#endif
    // Only 0 means that the data was accepted. The battle scene is entered in that case alone;
    // with another code the current screen stays and the code is logged.
    m_battleCode = voskbattle::BattleEnter::setBattleData(handOff);
    if (m_battleCode == 0) voskbattle::BattleEnter::doEnterBattleScene();
    else engine::log("TutorialStory: the battle hand-off was refused (%d)", m_battleCode);
}

}  // namespace N_UI
