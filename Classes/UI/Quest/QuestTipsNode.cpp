#include "UI/Quest/QuestTipsNode.h"

#include "engine/actions/Blink.h"
#include "engine/actions/RepeatForever.h"
#include "UI/LabelEx.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

namespace {

const char* const kFont = LabelEx::kFontName;
const char* const kTouchText = "画面をタッチしてください";

}  // namespace

QuestTipsNode* QuestTipsNode::create(const char* title, const char* tips) {
    auto* node = new QuestTipsNode();
    if (!node->initWithTips(title, tips)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool QuestTipsNode::initWithTips(const char* title, const char* tips) {
    if (!engine::Node::init()) return false;
    m_title = engine::LabelTTF::create(title ? title : "", kFont, 24);
    m_tips = engine::LabelTTF::create(tips ? tips : "", kFont, 20);
    if (!m_title || !m_tips) return false;
    m_title->setPosition(engine::Point(0, 40));
    addChild(m_title, 0, 1);
    addChild(m_tips, 0, 2);
    return true;
}

std::string QuestTipsNode::getTitle() const { return m_title ? m_title->getString() : ""; }

std::string QuestTipsNode::getTips() const { return m_tips ? m_tips->getString() : ""; }

void QuestTipsNode::showTouch(engine::Node* node) {
    if (!node || node->getChildByTag(kTouchPromptTag)) return;
    engine::LabelTTF* prompt = engine::LabelTTF::create(kTouchText, kFont, 20);
    if (!prompt) return;
    prompt->setPosition(engine::Point(0, -60));
    prompt->runAction(engine::RepeatForever::create(engine::Blink::create(1.0f, 1)));
    node->addChild(prompt, 0, kTouchPromptTag);
}

}  // namespace N_UI
