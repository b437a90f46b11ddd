/*
 * Launches lines as tagged children of a sprite batch and, on each update, lays down an afterimage
 * of every line before the line turns and stretches along its latest movement. addHomingLineSprite
 * builds the whole flight from actions that end by removing the line, so no list of lines is kept.
 * update finds the lines by tag, which keeps afterimages from producing more afterimages.
 */
#include "UI/HomingLineNode.h"

#include <cmath>
#include <vector>

#include "UI/HomingLineSprite.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"

HomingLineNode* HomingLineNode::create(const char* textureFile) {
    auto* n = new HomingLineNode();
    if (!textureFile || !n->initWithFile(textureFile, kDefaultCapacity)) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool HomingLineNode::initWithFile(const std::string& file, unsigned int capacity) {
    if (!engine::SpriteBatchNode::initWithFile(file, capacity)) return false;
    scheduleUpdate();
    return true;
}

HomingLineSprite* HomingLineNode::addHomingLineSprite(float duration, const engine::Point& from,
                                                      const engine::Point& to) {
    HomingLineSprite* line = HomingLineSprite::createWithTexture(getTexture());
    if (!line) return nullptr;
    line->setAnchorPoint(engine::Point(0.5f, 1.0f));
    line->setTargetPosition(to);
    line->setScaleX(1);
    // Zero height keeps the line unseen until its first update has a movement to measure.
    line->setScaleY(0);

    const double a = HomingLineSprite::angle(from, to);
    const double r = static_cast<double>(engine::Random::next()) / 2147483648.0 * 2 - 1;
    // The swing points away from the target, turned by up to 90 degrees either way. For a target
    // straight up (a = 0), r = 0 gives 180 degrees and an offset of (0, -80); r = 0.5 gives 225
    // degrees and about (-57, -57).
    const double theta = (a + 180 + r * 90) * M_PI / 180;
    const engine::Point offset(static_cast<float>(kSwing * std::sin(theta)), static_cast<float>(kSwing * std::cos(theta)));
    line->setVpos(offset);
    line->setPosition(from);
    // The first update measures movement from this stored point, so it must equal the start.
    line->setPos(from);

    // The swing out and its reverse take half the duration each and cancel out, so the line still
    // ends on the target. The move to the target eases in, which lets the swing dominate the early
    // part of the flight.
    engine::MoveBy* swing = engine::MoveBy::create(duration * 0.5f, offset);
    line->runAction(engine::Sequence::createWithTwoActions(
        engine::Spawn::createWithTwoActions(
            engine::EaseIn::create(engine::MoveTo::create(duration, to), 4),
            engine::Sequence::createWithTwoActions(engine::EaseOut::create(swing, 2),
                                                   engine::EaseIn::create(swing->reverse(), 2))),
        engine::RemoveSelf::create(true)));
    addChild(line, 1, kLineTag);
    return line;
}

void HomingLineNode::update(float dt) {
    // The lines are collected first because adding afterimages below changes the children array.
    std::vector<engine::Node*> lines;
    if (engine::Array* children = getChildren())
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
            if (child->getTag() == kLineTag) lines.push_back(child);
        }
    for (engine::Node* node : lines) {
        auto* line = dynamic_cast<HomingLineSprite*>(node);
        if (!line) continue;
        // The afterimage takes the rotation and stretch the line had before this frame's
        // line->update, which is why that call comes last.
        engine::Sprite* after = engine::Sprite::createWithTexture(getTexture());
        if (after) {
            after->setAnchorPoint(line->getAnchorPoint());
            after->setScaleX(line->getScaleX());
            after->setScaleY(line->getScaleY());
            after->setRotation(line->getRotation());
            after->setPosition(line->getPosition());
            after->runAction(engine::Sequence::createWithTwoActions(
                engine::Spawn::createWithTwoActions(engine::FadeOut::create(kAfterimageSeconds),
                                                    engine::ScaleTo::create(kAfterimageSeconds, 0, line->getScaleY())),
                engine::RemoveSelf::create(true)));
            addChild(after);
        }
        line->update(dt);
    }
}
