#include "battle/BtNavi.h"

#include <algorithm>

#include "battle/BattleDataManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace voskbattle {

namespace {
const char* const kFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
// Height of one text line. The clipping window in init is 68 high, exactly two of these, so the
// two values have to change together.
const float kRow = 34;

bool exists(const char* file) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    return fu->isFileExist(fu->fullPathForFilename(file));
}

void fade(engine::Node* n, engine::Action* a) {
    if (n) n->runAction(a);
}

// Nodes that do not offer the colour interface are left untouched.
void setOpacity(engine::Node* n, unsigned char o) {
    if (auto* rgba = dynamic_cast<engine::RGBAProtocol*>(n)) rgba->setOpacity(o);
}
}  // namespace

const char* const BtNavi::kSeparator = "";

BtNavi* BtNavi::create() {
    auto* n = new BtNavi();
    return engine::autoreleaseIfInit(n, n->init());
}

bool BtNavi::init() {
    if (!Node::init()) return false;
    engine::Sprite* chara = exists("help_01.png") ? engine::Sprite::create("help_01.png") : nullptr;
    // A missing picture is replaced by an empty sprite, so getCharacter still returns a node and
    // the later calls on it need no null check. The bubble below gets the same treatment.
    if (!chara) chara = engine::Sprite::create();
    chara->setAnchorPoint(engine::Point(1.0f - 0.15f, 0.5f - 0.2f));
    chara->setPosition(engine::Point(0, 0));
    chara->setOpacity(0);
    // The character rises 16 points in half a second and sinks back, for ever. This action has no
    // tag 7, so the stopActionByTag(7) calls that end a slide leave the bobbing alone.
    engine::ActionInterval* bob = engine::EaseIn::create(engine::MoveBy::create(0.5f, engine::Point(0, 16)), 2);
    chara->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(bob, bob->reverse())));
    addChild(chara, 0, 1);

    engine::Scale9Sprite* bubble = exists("help_02.png")
                                       ? engine::Scale9Sprite::create("help_02.png", engine::Rect(0, 0, 522, 77),
                                                                      engine::Rect(21, 21, 480, 35))
                                       : nullptr;
    if (!bubble) bubble = engine::Scale9Sprite::create();
    bubble->setAnchorPoint(engine::Point(0, 0));
    bubble->setPosition(engine::Point(-24, -19));
    bubble->setOpacity(0);
    addChild(bubble, -1, 2);

    engine::DrawNode* stencil = engine::DrawNode::create();
    // A 500 by 68 window. New lines start at y = -34, just below it, and are therefore invisible
    // until they scroll in.
    const engine::Point rect[4] = {engine::Point(0, 0), engine::Point(500, 0), engine::Point(500, 68), engine::Point(0, 68)};
    stencil->drawPolygon(rect, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(1, 1, 1, 1));
    addChild(engine::ClippingNode::create(stencil), 0, 3);
    return true;
}

void BtNavi::addNaviComment(const char* text, bool separatorFirst) {
    if (!text) return;
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = text;; ++c) {
        // The end of the text closes the last part just as "@" does, so "a@@b@" gives the two
        // parts "a" and "b".
        if (*c == '@' || *c == '\0') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*c == '\0') break;
        } else {
            part += *c;
        }
    }
    if (parts.empty()) return;
    // Reached only when the text had at least one part, so a separator is not queued with nothing
    // behind it.
    if (separatorFirst) m_queue.push_back(kSeparator);
    m_queue.insert(m_queue.end(), parts.begin(), parts.end());
}

void BtNavi::beginNavi(const char* text, int priority) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    if (dm->getDisabledNavigation() || dm->getOptionDisplayHelp() == 0) return;
    if (text) {
        if (priority == kNaviIfIdle && m_index != -1) return;
        // Finishing at once empties the queue before the new text goes in, so a restart also
        // throws away lines that were queued but not yet shown.
        if (priority == kNaviRestart) finishNavi(true);
        const size_t before = m_queue.size();
        addNaviComment(text, false);
        // A running navigation copies only the newly added tail to m_shown. The lines before it
        // were recorded when the navigation started, and copying the whole queue would record them
        // twice.
        if (m_index != -1) m_shown.insert(m_shown.end(), m_queue.begin() + static_cast<long>(before), m_queue.end());
    }
    if (m_queue.empty() || m_index != -1) return;
    // Set before the first line is visible, so a second call during the 0.3 s drop-in already
    // finds the navigator busy and does not start it again.
    m_index = 0;
    m_shown.insert(m_shown.end(), m_queue.begin(), m_queue.end());
    engine::Node* chara = getCharacter();
    chara->stopActionByTag(7);
    // Starts the character one picture height above its resting place; the move back to (0, 0)
    // then makes it drop in.
    chara->setPosition(engine::Point(0, chara->getBoundingBox().size.height));
    engine::Action* in = engine::Spawn::createWithTwoActions(
        engine::FadeIn::create(0.3f), engine::EaseBackOut::create(engine::MoveTo::create(0.3f, engine::Point(0, 0))));
    in->setTag(7);
    chara->runAction(in);
    // Waits for the same 0.3 s as the drop-in, so that the bubble opens when the character has
    // landed.
    scheduleOnce(schedule_selector(BtNavi::first), 0.3f);
}

void BtNavi::first(float) {
    if (m_queue.empty()) return;
    fade(getBubble(), engine::FadeIn::create(0.1f));
    doNavi(m_queue[0].c_str(), 0.2f);
    schedule(schedule_selector(BtNavi::next), kLineStep);
}

void BtNavi::next(float) {
    ++m_index;
    if (m_index < static_cast<int>(m_queue.size())) {
        const std::string& entry = m_queue[static_cast<size_t>(m_index)];
        if (!entry.empty()) {
            doNavi(entry.c_str(), 0.2f);
        } else {
            // An entry without text turns the page: the old lines fade for 0.2 s, then nextOnce
            // moves on. The 4 s timer keeps running meanwhile, so the first line of the new page
            // stays about 3.8 s before the next step.
            clearNavi();
            scheduleOnce(schedule_selector(BtNavi::nextOnce), 0.2f);
        }
        return;
    }
    finishNavi(false);
}

void BtNavi::nextOnce(float) { next(); }

void BtNavi::doNavi(const char* text, float duration) {
    if (!text) return;
    engine::Node* window = getTextWindow();
    engine::LabelTTF* line = engine::LabelTTF::create(text, kFont, 24);
    line->setAnchorPoint(engine::Point(0, 0));
    line->setTag(0);
    line->setOpacity(0);
    line->runAction(engine::Spawn::createWithTwoActions(engine::FadeIn::create(std::min(duration, 0.2f)),
                                                        engine::MoveBy::create(duration, engine::Point(0, kRow))));
    unsigned int already = 0;
    engine::Array* lines = engine::Array::create();
    // Works on a copy of the child list, so the loop does not depend on the window's own list
    // staying unchanged.
    for (engine::Object* o : *window->getChildren()) lines->addObject(o);
    for (engine::Object* o : *lines) {
        auto* l = static_cast<engine::Node*>(o);
        ++already;
        engine::FiniteTimeAction* move = engine::MoveBy::create(duration, engine::Point(0, kRow));
        // A line's tag counts how often it has been pushed up. The new line has 0, the one above
        // it has 0 before this loop and 1 after it, and a line already at 1 scrolls out of the
        // window and removes itself.
        if (l->getTag() > 0)
            l->runAction(engine::Sequence::createWithTwoActions(move, engine::RemoveSelf::create()));
        else
            l->runAction(move);
        l->setTag(l->getTag() + 1);
    }
    line->setPosition(engine::Point(0, -kRow));
    window->addChild(line, 0, 0);
    // The bubble grows with the text up to two rows: no earlier line gives 34, one gives 68, and
    // more stay at 68. With the 42 points of border the height is 76 or 110.
    const float h = std::min(kRow + kRow * static_cast<float>(already), 2 * kRow);
    getBubble()->setContentSize(engine::Size(500 + 42, h + 42));
}

void BtNavi::clearNavi() {
    engine::Array* lines = engine::Array::create();
    for (engine::Object* o : *getTextWindow()->getChildren()) lines->addObject(o);
    for (engine::Object* o : *lines)
        static_cast<engine::Node*>(o)->runAction(
            engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    // The bubble fades out and in again in step with the page change.
    fade(getBubble(), engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f)));
}

void BtNavi::finishNavi(bool immediately) {
    // All four callbacks are dropped first, so neither a pending line nor an earlier, slower
    // ending can fire after this call.
    unschedule(schedule_selector(BtNavi::first));
    unschedule(schedule_selector(BtNavi::next));
    unschedule(schedule_selector(BtNavi::nextOnce));
    unschedule(schedule_selector(BtNavi::afterFinishNavi));
    if (immediately) {
        afterFinishNavi();
        return;
    }
    for (engine::Object* o : *getTextWindow()->getChildren()) static_cast<engine::Node*>(o)->runAction(engine::FadeOut::create(0.5f));
    engine::Node* chara = getCharacter();
    chara->stopActionByTag(7);
    engine::Action* out = engine::Spawn::createWithTwoActions(
        engine::EaseBackIn::create(engine::MoveTo::create(0.5f, engine::Point(0, chara->getBoundingBox().size.height))),
        engine::FadeOut::create(0.5f));
    out->setTag(7);
    chara->runAction(out);
    fade(getBubble(), engine::FadeOut::create(0.5f));
    // The clean-up waits for the 0.5 s fades. Until it runs m_index keeps its value, so the
    // navigator still counts as busy.
    scheduleOnce(schedule_selector(BtNavi::afterFinishNavi), 0.5f);
}

void BtNavi::afterFinishNavi(float) {
    // Queue and index are reset together, which makes the navigator idle. m_shown is kept, since
    // it records what the whole battle has shown.
    m_queue.clear();
    m_index = -1;
    getTextWindow()->removeAllChildrenWithCleanup(true);
    engine::Node* chara = getCharacter();
    chara->stopActionByTag(7);
    setOpacity(chara, 0);
    getBubble()->stopAllActions();
    setOpacity(getBubble(), 0);
}

}  // namespace voskbattle
