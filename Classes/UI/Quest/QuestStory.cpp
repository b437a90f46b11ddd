/*
 * Plays a story page by page, each page being one timeline of the layout plus a label whose text a
 * scheduled method reveals in steps. enterTransFinished starts timeline 0; after that a lifted
 * touch, or the timeline's own resume callback, leads through beginNextTimeline to the next page
 * and, past the last one, to endStory. While m_pageText is set the page is still being typed, and
 * either the typing or the end of the timeline clears it and shows the marker. The speed-up works
 * through the director's scheduler, so it has to be put back to 1.
 */
#include "UI/Quest/QuestStory.h"

#include <cstring>

#include "controller/QuestController.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Scheduler.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/Player.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestStory";
const char* const kFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
const char* const kStoryClass[] = {"QuestStory"};
const LoadFunc kStoryLoad[] = {&loaderFunc<QuestStoryLoader>};
const LoaderInfo2 kStoryInfo = {1, kStoryClass, kStoryLoad};

// The director's scheduler is shared: a time scale set on it also changes actions and timers
// outside this layer.
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

// A missing player or a null name gives an empty string, so the mark then just vanishes from the
// text.
std::string playerName() {
    Player* p = Player::get();
    return p && p->name() ? p->name() : "";
}
}  // namespace

QuestStory* QuestStory::create() { return createNode<QuestStory>(); }

DataLayer* QuestStory::loadStoryCCB(const char* file) {
    if (!file) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    // The lookup uses the name as given, before the extension is cut off for the reader.
    if (!files->isFileExist(files->fullPathForFilename(file))) return nullptr;
    // The reader adds the extension itself.
    std::string name = file;
    // "p01.ccbi" becomes "p01". The length test keeps size() - 5 from wrapping below zero, and a
    // bare ".ccbi" is left as it is.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".ccbi") == 0) name.resize(name.size() - 5);
    Size size = Director::getInstance()->getWinSize();
    if (isTallScreen()) size.height -= 20;
    return loadCCB2(name.c_str(), kStoryInfo, size);
}

bool QuestStory::init() {
    if (!AnimDataLayer::init()) return false;
    m_controller = new QuestController();
    const Size win = Director::getInstance()->getWinSize();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // A missing frame still gives an empty sprite, so the calls below have something to work on.
    m_marker = frames->spriteFrameByName("02_btn_ffoward_page.png") ? Sprite::createWithSpriteFrameName("02_btn_ffoward_page.png")
                                                                    : Sprite::create();
    // This reference belongs to m_marker and is given back in the destructor.
    m_marker->retain();
    m_marker->setAnchorPoint(Point(1, 0));
    m_marker->setPosition(Point(win.width, 0));
    m_marker->setVisible(false);
    addChild(m_marker, 1);
    m_marker->setTag(kMarkerTag);
    // Bobs 5 points up and back, one second a round. It runs while the marker is hidden too, so
    // showing the marker only takes setVisible.
    m_marker->runAction(RepeatForever::create(Sequence::create(MoveTo::create(0.5f, Point(win.width, 5)),
                                                               MoveTo::create(0.5f, Point(win.width, 0)), nullptr)));
    Sprite* normal = Sprite::create("02_btn_story_skip.png");
    Sprite* pressed = Sprite::create("02_btn_story_skip.png");
    // Without its picture the story simply has no skip button.
    if (normal && pressed) {
        MenuItemSprite* skip = MenuItemSprite::create(normal, pressed, this, menu_selector(QuestStory::skipPressed));
        skip->setAnchorPoint(Point(1, 1));
        skip->setPosition(Point(win.width, win.height - 20));
        Menu* menu = Menu::create(skip, nullptr);
        menu->setPosition(Point(0, 0));
        addChild(menu, 9);
    }
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

QuestStory::~QuestStory() {
    safeRelease(m_params);
    safeRelease(m_controller);
    safeRelease(m_textAreaRoot);
    safeRelease(m_marker);
    delete m_pageText;
}

bool QuestStory::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // The comma makes the result true once bind has run, whatever bind returns.
    if (strcmp(name, "NdTextAreaRoot") == 0)
        return LayoutMemberBinding::bind(m_textAreaRoot, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CallFuncN QuestStory::onResolveCCBCCCallFuncSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "resume") == 0) return callfuncN_selector(QuestStory::callbackModeResume);
    return nullptr;
}

// The target is stored without a reference, so it has to outlive the story's end action. With
// noReport set, endStory sends no request.
void QuestStory::setEndAction(SEL_CallFunc selector, Object* target, bool noReport) {
    m_endSelector = selector;
    m_endTarget = target;
    m_noReport = noReport;
}

void QuestStory::load(Dictionary* data, const LoaderInfo2*) { assignRetained(m_params, data); }

void QuestStory::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Entering again must not throw the reader back to page 0.
    if (m_started) return;
    m_started = true;
    // Names go in before the first page starts, because that page copies its label's text.
    replaceUserName();
    playAnimationWithCCBSequence(0);
}

void QuestStory::onExit() {
    AnimDataLayer::onExit();
    // Leaving in the middle of a sped-up page would otherwise keep everything else running at four
    // times the speed.
    scheduler()->setTimeScale(1);
}

int QuestStory::timelineCount() const {
    return animMgr() ? static_cast<int>(animMgr()->getSequences().size()) : 0;
}

bool QuestStory::timelineRunning() const { return animMgr() && animMgr()->getRunningSequenceName(); }

std::string QuestStory::replaceMarks(const std::string& text, const std::string& name) {
    std::string out = text;
    const std::string mark = kUserNameMark;
    // Going on behind the inserted name also ends the loop when the name itself contains the mark.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + name.size()))
        out.replace(at, mark.size(), name);
    return out;
}

void QuestStory::replaceChildText(Node* node) {
    if (!node) return;
    Array* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<Node*>(children->objectAtIndex(i));
        if (auto* label = dynamic_cast<LabelTTF*>(child)) {
            label->setFontName(kFont);
            label->setString(replaceMarks(label->getString(), playerName()).c_str());
        } else {
            replaceChildText(child);
        }
    }
}

void QuestStory::replaceUserName() { replaceChildText(m_textAreaRoot); }

void QuestStory::playAnimationWithCCBSequence(int sequence) {
    // Each page starts at normal speed, even when the one before was sped up.
    scheduler()->setTimeScale(1);
    LayoutAnimationManager* m = animMgr();
    if (!m || sequence < 0 || sequence >= timelineCount()) return;
    m->runAnimationsForSequenceNamed(m->getSequences()[sequence].name.c_str());
    if (!m_textAreaRoot) return;
    // Timeline 0 types into the label with tag 1, timeline 1 into tag 2. A timeline without such a
    // label just plays.
    auto* label = dynamic_cast<LabelTTF*>(m_textAreaRoot->getChildByTag(sequence + 1));
    if (!label) return;
    label->setFontName(kFont);
    label->setString(replaceMarks(label->getString(), playerName()).c_str());
    delete m_pageText;
    // The text has to be copied before the label is emptied for typing.
    m_pageText = new std::string(label->getString());
    label->setString("");
    m_pageLabel = label;
    schedule(schedule_selector(QuestStory::updateSerif), kTypeInterval);
}

// One typing step. The position is not stored but read back from the label: the byte length of
// what it shows is where the next step goes on in m_pageText.
void QuestStory::updateSerif(float) {
    auto* label = dynamic_cast<LabelTTF*>(m_pageLabel);
    // The end of the timeline may have cleared m_pageText already; the timer then stops itself
    // here.
    if (!label || !m_pageText) {
        unschedule(schedule_selector(QuestStory::updateSerif));
        return;
    }
    const std::string& text = *m_pageText;
    size_t p = std::strlen(label->getString());
    while (p < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[p]);
        // A line feed (10) ends the step at either speed, so a sped-up page still appears line by
        // line.
        if (c == 10) {
            label->setString(text.substr(0, p + 1).c_str());
            return;
        }
        if (scheduler()->getTimeScale() > 1) {
            ++p;
            continue;
        }
        if (c >= 0xE3 && c <= 0xEF) {
            // A three-byte character (a text cut short ends at its end); the page counts as
            // typed only on the next step, so the marker never comes with the last character.
            label->setString(text.substr(0, std::min(p + 3, text.size())).c_str());
            return;
        }
        // Other bytes, such as ASCII, are passed without a stop: with "AB" before a three-byte
        // character, one step shows all five bytes.
        ++p;
    }
    label->setString(text.c_str());
    delete m_pageText;
    m_pageText = nullptr;
    if (m_marker) m_marker->setVisible(true);
    unschedule(schedule_selector(QuestStory::updateSerif));
}

bool QuestStory::ccTouchBegan(Touch*, Event*) {
    if (timelineRunning()) scheduler()->setTimeScale(4);
    // Claiming the touch is what brings its end to ccTouchEnded.
    return true;
}

void QuestStory::ccTouchEnded(Touch*, Event*) {
    // The timeline is tested when the finger lifts, so a touch during the page only speeds it up
    // if the page is still running by then. m_ended stops further touches from ending the story
    // twice.
    if (!timelineRunning() && !m_ended) beginNextTimeline();
}

void QuestStory::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (name && (strcmp(name, "Enter") == 0 || strcmp(name, "Exit") == 0)) return;
    if (m_autoAdvance) {
        // The flag counts for one page only, so it is cleared before the next page starts and may
        // set it again.
        m_autoAdvance = false;
        beginNextTimeline();
        return;
    }
    // The timeline ended before the typing did: show the whole text at once. updateSerif finds no
    // text on its next step and unschedules itself.
    if (m_pageText) {
        if (auto* label = dynamic_cast<LabelTTF*>(m_pageLabel)) label->setString(m_pageText->c_str());
        delete m_pageText;
        m_pageText = nullptr;
    }
    if (m_marker) m_marker->setVisible(true);
}

// Called from inside a timeline; the page turns only when that timeline completes.
void QuestStory::callbackModeResume(Node*) { m_autoAdvance = true; }

void QuestStory::beginNextTimeline() {
    if (m_marker) m_marker->setVisible(false);
    // m_nextPage starts at 1 because page 0 is played on entering. With three timelines, pages 1
    // and 2 follow, and the next call finds 3 and ends the story.
    if (m_nextPage < timelineCount()) {
        playAnimationWithCCBSequence(m_nextPage);
        ++m_nextPage;
        return;
    }
    m_ended = true;
    endStory();
}

void QuestStory::skipPressed(Object*) { endStory(); }

void QuestStory::endStory() {
    if (m_noReport) {
        // Stands in for a server reply: onControllerCompleted releases the one reference that new
        // created.
        auto* empty = new Dictionary();
        onControllerCompleted(empty);
        return;
    }
    startLoadingAnime(false);
    // If no request goes out, no reply will end the loading display, so it is ended here and the
    // end action does not run.
    if (!m_controller || !m_controller->setQuestProgress(this, completion(), m_params)) endLoadingAnime();
}

void QuestStory::onControllerCompleted(Object* reply) {
    if (reply) reply->release();
    if (m_endTarget && m_endSelector) (m_endTarget->*m_endSelector)();
}

}  // namespace N_UI
