// The highlight of the battle scene: every sprite on the battlefield and the HUD but the picked
// nodes is tinted grey until the highlight ends.
#include <cstdarg>
#include <set>

#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/GameLayer.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelProtocol.h"

namespace voskbattle {

namespace {

const engine::Color3B kPickupGrey(127, 127, 127);

void keepInto(engine::Object* object, std::set<engine::Node*>& kept) {
    if (auto* array = dynamic_cast<engine::Array*>(object)) {
        for (engine::Object* o : array->objects()) keepInto(o, kept);
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(object);
    if (!node) return;
    kept.insert(node);
    // A unit's body is drawn by the children of its animation node.
    if (auto* unit = dynamic_cast<UnitSprite*>(node)) {
        if (engine::Node* anim = unit->getAnimationNode()) {
            kept.insert(anim);
            for (engine::Object* o : anim->getChildren()->objects())
                if (auto* child = dynamic_cast<engine::Node*>(o)) kept.insert(child);
        }
    }
}

}  // namespace

void BattleMain::pickup(engine::Object* first, ...) {
    // Nothing picked: the highlight stays as it is.
    if (!first) return;
    std::set<engine::Node*> kept;
    va_list args;
    va_start(args, first);
    for (engine::Object* o = first; o; o = va_arg(args, engine::Object*)) keepInto(o, kept);
    va_end(args);
    pickupNodes(kept);
}

void BattleMain::pickupNodes(const std::set<engine::Node*>& kept) {
    // A new highlight remembers only what it tints itself.
    for (auto& saved : m_pickup_saved) saved.first->release();
    m_pickup_saved.clear();
    std::vector<engine::Node*> open;
    if (m_game_layer) open.push_back(m_game_layer);
    if (m_ui_layer) open.push_back(m_ui_layer);
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        // A picked node keeps its colours, and so do the nodes drawn inside it.
        if (kept.count(node)) continue;
        // Only sprites darken: labels (a text label is a sprite too) keep their colours.
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && !dynamic_cast<engine::LabelProtocol*>(node)) {
            node->retain();
            m_pickup_saved.emplace_back(node, sprite->getColor());
            sprite->setColor(kPickupGrey);
        }
        for (engine::Object* o : node->getChildren()->objects())
            if (auto* child = dynamic_cast<engine::Node*>(o)) open.push_back(child);
    }
}

void BattleMain::restorePickup() {
    for (auto& saved : m_pickup_saved) {
        if (auto* rgba = dynamic_cast<engine::RGBAProtocol*>(saved.first)) rgba->setColor(saved.second);
        saved.first->release();
    }
    m_pickup_saved.clear();
}

}  // namespace voskbattle
