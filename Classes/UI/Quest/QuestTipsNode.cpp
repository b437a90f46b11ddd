/*
 * Builds a small tips panel out of a background sprite and two labels, and can later hang a
 * blinking prompt below it. Nothing is stored between the two calls: showTouch recognises an
 * earlier prompt by the tag it was added with. Positions and boxes are fractions of the background
 * picture's size, so another picture moves the whole layout, while the font sizes stay fixed.
 */
#include "UI/Quest/QuestTipsNode.h"

#include "UI/LabelEx.h"
#include "engine/actions/Blink.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace N_UI {

const char* const QuestTipsNode::kBackgroundFrame = "00_bg_tips.png";
const char* const QuestTipsNode::kTouchFrame = "00_btn_touch.png";
const Color3B QuestTipsNode::kTextColor(75, 37, 26);

namespace {

// A missing frame still gives a sprite, so the texts show on an empty background.
Sprite* frameSprite(const char* name) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(name)) return sprite;
    log("QuestTipsNode: no sprite frame \"%s\"", name);
    return Sprite::create();
}

// A null text gives an empty label, so a panel without a title or hint keeps the same children.
LabelTTF* textLabel(const char* text, float size) {
    LabelTTF* label = LabelTTF::create(text ? text : "", LabelEx::kFontName, size);
    if (label) label->setColor(QuestTipsNode::kTextColor);
    return label;
}

}  // namespace

Node* QuestTipsNode::create(const char* title, const char* text) {
    Director* director = Director::getInstance();
    // The picture and the labels are created and measured under factor 2. Both ways out of this
    // method set it to 1, so the panel's scale does not carry over to what is built next.
    director->setContentScaleFactor(2.0f);
    Node* panel = Node::create();
    Sprite* background = frameSprite(kBackgroundFrame);
    LabelTTF* titleLabel = textLabel(title, kTitleFontSize);
    LabelTTF* tipsLabel = textLabel(text, kTipsFontSize);
    if (!panel || !background || !titleLabel || !tipsLabel) {
        director->setContentScaleFactor(1.0f);
        return nullptr;
    }

    const Size bg = background->getContentSize();
    const Size win = director->getWinSize();
    panel->setTag(kPanelTag);
    panel->setAnchorPoint(Point(0.5f, 0.5f));
    panel->setPosition(Point(win.width * 0.5f, win.height * 0.5f));
    // The panel takes the picture's size, which showTouch later reads back to place the prompt.
    panel->setContentSize(bg);
    const Size size = panel->getContentSize();

    background->setAnchorPoint(Point(0.5f, 0.5f));
    background->setPosition(Point(size.width * 0.5f, size.height * 0.5f));
    background->setContentSize(size);

    // The title's box hangs from above the panel, so a one-line title sits in its upper quarter.
    titleLabel->setAnchorPoint(Point(0.5f, 1.0f));
    // With a panel 100 high the box reaches from 120 down to 30, and its vertically centred text
    // sits around 75.
    titleLabel->setPosition(Point(size.width * 0.5f, size.height * 1.2f));
    titleLabel->setContentSize(Size(bg.width * 0.95f, bg.height * 0.1f));
    titleLabel->setDimensions(Size(size.width, bg.height * 0.9f));
    titleLabel->setHorizontalAlignment(kTextAlignmentCenter);
    titleLabel->setVerticalAlignment(kVerticalTextAlignmentCenter);

    tipsLabel->setAnchorPoint(Point(0.5f, 1.0f));
    // With the same 100 the hint starts at 65 and runs downwards from the top of its box, so
    // longer texts grow away from the title.
    tipsLabel->setPosition(Point(size.width * 0.5f, size.height * 0.65f));
    tipsLabel->setContentSize(Size(bg.width * 0.95f, bg.height * 0.75f));
    tipsLabel->setDimensions(Size(size.width * 0.9f, size.height * 0.9f));
    tipsLabel->setHorizontalAlignment(kTextAlignmentCenter);
    tipsLabel->setVerticalAlignment(kVerticalTextAlignmentTop);

    panel->addChild(background, 0, kBackgroundTag);
    panel->addChild(titleLabel, 0, kTitleTag);
    panel->addChild(tipsLabel, 0, kTipsTag);
    director->setContentScaleFactor(1.0f);
    return panel;
}

void QuestTipsNode::showTouch(Node* panel) {
    if (!panel) return;
    Director::getInstance()->setContentScaleFactor(2.0f);
    // A second answer must not stack a second prompt.
    if (panel->getChildByTag(kTouchPromptTag)) return;
    Sprite* prompt = frameSprite(kTouchFrame);
    if (!prompt) return;
    const Size size = panel->getContentSize();
    prompt->setAnchorPoint(Point(0.5f, 0.5f));
    // A negative height puts the prompt below the panel: 20 under the lower edge of one 100 high.
    prompt->setPosition(Point(size.width * 0.5f, size.height * -0.2f));
    prompt->setScale(kTouchScale);
    prompt->runAction(RepeatForever::create(Blink::create(kBlinkSeconds, 1)));
    panel->addChild(prompt, 0, kTouchPromptTag);
}

}  // namespace N_UI
