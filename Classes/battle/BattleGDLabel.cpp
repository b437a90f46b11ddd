/*
 * Draws a battle text as one sprite per character, so that each can start moving at its own time,
 * and removes the label once its animation time is up. Creation lays the characters out first and
 * only then applies opacity or a colour shader, since both depend on the sprites being there. A
 * sprite's tag is its position in the text, and the animations turn that tag into a staggered
 * start.
 */
#include "battle/BattleGDLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/TextMetrics.h"

namespace voskbattle {

// Elements 1 to 5 have a font each; any other number, 0 included, falls back to damage_00.
const char* BattleGDLabel::fontForElement(int element) {
    switch (element) {
    case 1: return "battle/font/damage_01.fnt";
    case 2: return "battle/font/damage_02.fnt";
    case 3: return "battle/font/damage_03.fnt";
    case 4: return "battle/font/damage_04.fnt";
    case 5: return "battle/font/damage_05.fnt";
    default: return "battle/font/damage_00.fnt";
    }
}

// A null text is taken as an empty one, which gives a label without characters. False means that
// the font did not load.
bool BattleGDLabel::initLabel(const char* text, const char* font) {
    if (!initWithString(text ? text : "", font, 0, engine::kTextAlignmentLeft)) return false;
    buildCharacters();
    // The characters are the number's one drawing: the label shows nothing of its own (nor does a
    // picture of the scene draw its text a second time), and its opacity reaches no character.
    setCascadeOpacityEnabled(false);
    // Has to follow the switch above, or the 0 would be passed on to the characters just built.
    setOpacity(0);
    return true;
}

BattleGDLabel* BattleGDLabel::createWithElementType(const char* text, int element) {
    auto* l = new BattleGDLabel();
    return engine::autoreleaseIfInit(l, l->initLabel(text, fontForElement(element)));
}

// Only a font that fails to load gives null. When the shader cannot be read, the label is still
// returned, just without the colour, and the log says so.
BattleGDLabel* BattleGDLabel::createWithColor3B(const char* text, const engine::Color3B& colour) {
    auto* l = new BattleGDLabel();
    if (!l->initLabel(text, "battle/font/alphanum_01_gy_arialbk.fnt")) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    // A program of its own per label: the colour lives in its uniforms.
    engine::GLProgram* p = engine::GLProgram::create();
    if (p->initWithVertexShaderFilename("glsl/color.vsh", "glsl/color.fsh")) {
        p->addAttribute("a_position", 0);
        p->addAttribute("a_texCoord", 2);
        // Attribute positions are bound before linking because OpenGL applies them at link time;
        // uniform locations can be looked up only afterwards.
        p->link();
        p->updateUniforms();
        // Colour bytes become the shader's 0 to 1 range: 255 gives 1.0 and 51 gives 0.2.
        p->setUniformLocationWith1f(p->getUniformLocationForName("u_fRed"), colour.r / 255.0f);
        p->setUniformLocationWith1f(p->getUniformLocationForName("u_fGreen"), colour.g / 255.0f);
        p->setUniformLocationWith1f(p->getUniformLocationForName("u_fBlue"), colour.b / 255.0f);
        l->setShaderProgram(p);
        // The sprites do the drawing, each with its own program, so setting it on the label alone
        // would colour nothing.
        for (engine::Object* o : *l->getChildren()) static_cast<engine::Node*>(o)->setShaderProgram(p);
    } else {
        engine::log("battle label: the colour shader could not be read");
    }
    return l;
}

// Places the characters from left to right. The font's measures are in pixels and are divided by
// the content scale factor to get points. Without a font configuration no character is made.
void BattleGDLabel::buildCharacters() {
    engine::BMFontConfiguration* cfg = getConfiguration();
    if (!cfg) return;
    engine::Texture2D* tex = engine::TextureCache::getInstance()->addImage(cfg->getAtlasName());
    const float cs = engine::Director::getInstance()->getContentScaleFactor();
    const float height = static_cast<float>(cfg->getLineHeight()) / cs;
    float x = 0;
    unsigned int prev = 0;
    int index = 0;
    for (unsigned int cp : engine::TextMetrics::codePoints(getString())) {
        const engine::BMFontChar* c = cfg->charFor(cp);
        if (!c) {
            // A character missing from the font takes no room but uses up its index, so tags keep
            // matching text positions: "1?2" without a "?" in the font gets the tags 0 and 2.
            ++index;
            continue;
        }
        if (prev) x += static_cast<float>(cfg->kerning(prev, cp)) / cs;
        // Without the atlas texture a blank sprite stands in, and the layout and the tags stay the
        // same.
        engine::Sprite* s = tex ? engine::Sprite::createWithTexture(tex, c->rect) : engine::Sprite::create();
        const engine::Size size(c->rect.size.width / cs, c->rect.size.height / cs);
        s->setContentSize(size);
        // The position is the sprite's centre, and the font's downward y offset is turned into an
        // upward one. At scale 2, a line height of 40, offsets 2 and 4 and a 20 by 30 glyph put
        // the first character at x = 1 + 5 = 6 and y = 20 - 2 - 7.5 = 10.5.
        s->setPosition(engine::Point(x + static_cast<float>(c->xOffset) / cs + size.width / 2,
                                     height - static_cast<float>(c->yOffset) / cs - size.height / 2));
        addChild(s, 0, index);
        x += static_cast<float>(c->xAdvance) / cs;
        prev = cp;
        ++index;
    }
}

// Raises the characters whose tag is a multiple of n: with n = 2 these are tags 0, 2 and 4. The
// shift adds to the current position, so a second call raises them again. An n of 0 has to return
// early because of the remainder below.
void BattleGDLabel::updateVariance(const engine::Size& size, int n) {
    if (n == 0) return;
    for (engine::Object* o : *getChildren()) {
        auto* c = static_cast<engine::Node*>(o);
        if (c->getTag() % n == 0) c->setPositionY(c->getPositionY() + size.height);
    }
}

void BattleGDLabel::runAnimationJump(float h, float d, float D) {
    const unsigned int n = getChildrenCount();
    // Without characters nothing starts, the timed removal included.
    if (n == 0) return;
    for (engine::Object* o : *getChildren()) {
        auto* c = static_cast<engine::Node*>(o);
        const float i = static_cast<float>(c->getTag());
        c->setVisible(false);
        c->setScale(0.05f);
        // Two hops, the second a fifth as high, take 0.5 D + 0.1 D, exactly as long as the elastic
        // growth that runs beside them.
        auto* jumps = engine::Sequence::createWithTwoActions(engine::JumpBy::create(0.5f * D, engine::Point(0, 0), h, 1),
                                                             engine::JumpBy::create(0.1f * D, engine::Point(0, 0), 0.2f * h, 1));
        auto* together =
            engine::Spawn::createWithTwoActions(jumps, engine::EaseElasticOut::create(engine::ScaleTo::create(0.6f * D, 1.0f), 0.45f));
        // The last character starts first: with four characters, D = 1 and d = 0, tag 3 waits 0.05
        // s and tag 0 waits 0.2 s.
        c->runAction(engine::Sequence::create(
            {engine::DelayTime::create((static_cast<float>(n) - i) * (0.2f * D / static_cast<float>(n)) + d),
             engine::Show::create(), together, engine::DelayTime::create(0.4f * D), engine::FadeOut::create(0.1f)}));
    }
    scheduleOnce(schedule_selector(BattleGDLabel::removeMe), d + D + 0.1f);
}

// Here the first character leads, each further tag starting 0.05 D later. Up to tag 5 the steps
// fit before the removal: 0.25 D of waiting, 0.75 D of growth and the 0.1 s fade add up to D +
// 0.1.
void BattleGDLabel::runAnimationSwell(float d, float D) {
    if (getChildrenCount() == 0) return;
    for (engine::Object* o : *getChildren()) {
        auto* c = static_cast<engine::Node*>(o);
        c->setVisible(false);
        c->setScale(0.05f);
        c->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(c->getTag()) * 0.05f * D + d), engine::Show::create(),
             engine::EaseElasticOut::create(engine::ScaleTo::create(0.75f * D, 1.0f), 0.45f), engine::FadeOut::create(0.1f)}));
    }
    scheduleOnce(schedule_selector(BattleGDLabel::removeMe), d + D + 0.1f);
}

void BattleGDLabel::runAnimationPulse(float d, float D) {
    if (getChildrenCount() == 0) return;
    for (engine::Object* o : *getChildren()) {
        auto* c = dynamic_cast<engine::Sprite*>(o);
        if (!c) continue;
        c->setScale(2.0f);
        c->setOpacity(0);
        c->setVisible(false);
        // After the staggered wait come 0.2 D from double to normal size, 0.7 D of rest and 0.1 D
        // growing to 1.5. For tag 0 that makes exactly D, the time after which the label is
        // removed.
        c->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(c->getTag()) * 0.05f * D + d), engine::Show::create(),
             engine::EaseExponentialOut::create(engine::ScaleTo::create(0.2f * D, 1.0f)), engine::DelayTime::create(0.7f * D),
             engine::Spawn::createWithTwoActions(engine::EaseExponentialIn::create(engine::ScaleTo::create(0.1f * D, 1.5f)),
                                                 engine::FadeOut::create(0.1f * D))}));
    }
    scheduleOnce(schedule_selector(BattleGDLabel::removeMe), d + D);
}

void BattleGDLabel::removeMe(float) {
    stopAllActions();
    unscheduleAllSelectors();
    // Stays the last statement: the parent may have held the last reference, and then the label no
    // longer exists when this returns.
    removeFromParentAndCleanup(true);
}

// The animations run on the characters, so pausing the label alone would leave them moving. The
// timer for removeMe belongs to the label and is not touched here, so a full pause needs both.
void BattleGDLabel::pauseChildren() {
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
}

void BattleGDLabel::resumeChildren() {
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
}

}  // namespace voskbattle
