/*
 * Stateless helpers that take loosely typed nodes and dictionaries and cast them on the spot. A
 * null or a node of another type makes the node helpers do nothing or return an empty result, so
 * screens can pass unbound members without testing them first.
 */
#include "UI/Arena/ArenaParts.h"

#include <cstdio>

#include "UI/GaugeSprite.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Title.h"

using namespace engine;

namespace N_UI {

void ArenaParts::setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

std::string ArenaParts::textOf(Node* node) {
    auto* label = dynamic_cast<LabelProtocol*>(node);
    return label ? label->getString() : "";
}

void ArenaParts::show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Must run before gauge() is used, as it sets the sizes the fraction works between. With a content
// width of 200, a preferred width of 30 gives a least width of 30, while a preferred width of 200
// gives 0.
void ArenaParts::setUpGauge(Node* node) {
    auto* g = dynamic_cast<GaugeSprite*>(node);
    if (!g) return;
    g->setDirection(GaugeSprite::kDirectionWidth);
    const Size full = g->getContentSize();
    Size least = g->getPreferredSize();
    // A nine-slice read from a layout carries its full size as its preferred size too.
    if (least.width >= full.width) least = Size(0, full.height);
    g->setFullGaugeSize(full);
    g->setMinGaugeSize(least);
}

void ArenaParts::gauge(Node* node, float fraction) {
    if (auto* g = dynamic_cast<GaugeSprite*>(node)) g->updateDispRect(fraction);
}

bool ArenaParts::setFrameRect(Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    // Just the rectangle is taken over, so the named frame has to lie on the texture the sprite
    // already uses.
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    if (!sprite || !f) return false;
    sprite->setTextureRect(f->getRect());
    return true;
}

Node* ArenaParts::spriteOfFrame(const std::string& frame) {
    // The cache is asked first so that an unknown name gives null instead of reaching the sprite
    // factory.
    if (!SpriteFrameCache::getInstance()->spriteFrameByName(frame)) return nullptr;
    return Sprite::createWithSpriteFrameName(frame.c_str());
}

Dictionary* ArenaParts::titleRow(int titleId) {
    Title* titles = Title::getInstance();
    Dictionary* row = titles->getItem("title_id", std::to_string(titleId));
    Title::destroyInstance();
    return row;
}

std::string ArenaParts::titleText(const std::string& points) {
    Title* titles = Title::getInstance();
    std::string name = titles->titleWithPoint(points);
    // The name is already held in a local string, so letting the model go here cannot affect the
    // result.
    Title::destroyInstance();
    return "称号：" + name;
}

// The pattern must take exactly one int. Results longer than 63 characters are cut to fit the
// buffer.
std::string ArenaParts::format(const char* pattern, int value) {
    char text[64];
    snprintf(text, sizeof text, pattern, value);
    return text;
}

Dictionary* ArenaParts::dict(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
}

Array* ArenaParts::array(Dictionary* d, const char* key) { return d ? dynamic_cast<Array*>(d->objectForKey(key)) : nullptr; }

Dictionary* ArenaParts::at(Array* a, int i) {
    // Negative indexes are turned away before the cast to unsigned; an index equal to the count is
    // out of range too.
    if (!a || i < 0 || static_cast<unsigned int>(i) >= a->count()) return nullptr;
    return dynamic_cast<Dictionary*>(a->objectAtIndex(static_cast<unsigned int>(i)));
}

int ArenaParts::intOf(Dictionary* d, const char* key) { return d ? RowValue::intOf(d, key) : 0; }

std::string ArenaParts::text(Dictionary* d, const char* key) { return d ? RowValue::text(d, key) : ""; }

}  // namespace N_UI
