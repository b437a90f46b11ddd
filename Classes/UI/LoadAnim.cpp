/*
 * Loads the waiting animations once into a single instance and builds a fresh node from them for
 * each request. setup() must run before create() can show anything, and dispose() gives back the
 * frames, sequences and texture that the constructor took. The half-scale variant stands apart: it
 * builds its animation from separate pictures and touches none of the shared state.
 */
#include "UI/LoadAnim.h"

#include <string>

#include "UI/QZTextureAtlasMgr.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"

namespace N_UI {

const char* const LoadAnim::kAtlasName = "loading_01";
const char* const LoadAnim::kAnimFName = "loading_01_animations.plist";
// EAnim values index this array, kFrameName and m_actions alike, so the order of all three and
// kAnimCount must change together with the enum.
const char* const LoadAnim::kAnimName[kAnimCount] = {"connecting", "loading", "zeus"};
const char* const LoadAnim::kFrameName[kAnimCount] = {"connecting_01", "loading_01", "zeus_01"};

LoadAnim* LoadAnim::sThis = nullptr;

namespace {

// Sheet and texture names both derive from kAtlasName, which keeps the names used for loading and
// for removal the same.
std::string sheetName() { return std::string(LoadAnim::kAtlasName) + ".plist"; }
std::string textureName() { return std::string(LoadAnim::kAtlasName) + ".png"; }

}  // namespace

void LoadAnim::setup() { sThis = new LoadAnim(); }

void LoadAnim::dispose() {
    delete sThis;
    // Cleared so that a later create() takes its empty-node path and a second dispose() deletes
    // null, which does nothing.
    sThis = nullptr;
}

LoadAnim::LoadAnim() {
    // Counted like any screen's sheet, so it stays while others use it too.
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get())
        atlases->add(sheetName());
    else
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetName());
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    animations->addAnimationsWithFile(kAnimFName);
    for (int kind = 0; kind < kAnimCount; ++kind) {
        engine::Animation* animation = animations->animationByName(kAnimName[kind]);
        if (!animation) {
            engine::log("LoadAnim: no sequence \"%s\" in %s", kAnimName[kind], kAnimFName);
            // The slot stays null: getAction then returns null for this kind, and create shows its
            // first frame without running an action.
            continue;
        }
        m_actions[kind] = engine::Animate::create(animation);
        // Keeps the autoreleased action alive for as long as the instance; the destructor releases
        // it.
        m_actions[kind]->retain();
    }
    // Looked up only after the sheet has been added above, since this call finds a texture already
    // in the cache and does not load one. The pointer is not retained here.
    m_texture = engine::TextureCache::getInstance()->textureForKey(textureName());
}

LoadAnim::~LoadAnim() {
    for (engine::Animate*& action : m_actions) engine::safeRelease(action);
    engine::AnimationCache::getInstance()->removeAnimationsWithFile(kAnimFName);
    QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get();
    if (atlases) {
        atlases->remove(sheetName());
        // Other users still count on this sheet, so its texture must stay in the cache; only the
        // last one out goes on to remove it.
        if (atlases->getCount(sheetName()) > 0) return;
    } else {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetName());
    }
    engine::TextureCache::getInstance()->removeTextureForKey(textureName());
}

engine::Animate* LoadAnim::getAction(EAnim kind) const {
    return kind >= 0 && kind < kAnimCount ? m_actions[kind] : nullptr;
}

engine::Node* LoadAnim::create(EAnim kind) {
    // Tests the instance before its texture, so a call before setup() or after dispose() ends in
    // the empty node below.
    engine::SpriteBatchNode* batch = sThis && sThis->m_texture ? engine::SpriteBatchNode::createWithTexture(sThis->m_texture) : nullptr;
    if (!batch) {
        engine::log("LoadAnim: no loading sheet for kind %d", static_cast<int>(kind));
        return engine::Node::create();
    }
    // The sheet is there but the kind is out of range, so the caller gets a batch node with no
    // child.
    if (kind < 0 || kind >= kAnimCount) return batch;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kFrameName[kind]);
    if (!sprite) return batch;
    batch->addChild(sprite);
    // A copy per node: one action object cannot drive two sprites at once.
    if (engine::Animate* action = sThis->m_actions[kind]) sprite->runAction(engine::RepeatForever::create(action->clone()));
    return batch;
}

engine::Node* LoadAnim::createHalfScale() {
    engine::Node* node = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create("loading_zeus_01.png");
    if (!sprite) {
        engine::log("LoadAnim: no picture loading_zeus_01.png");
        return node;
    }
    engine::Animation* animation = engine::Animation::create();
    char name[32];
    // Gives loading_zeus_01.png and loading_zeus_02.png, 19 characters each, which fit the 32-byte
    // buffer with their terminator. At 0.12 s a picture, one round takes 0.24 s.
    for (int i = 1; i <= 2; ++i) {
        snprintf(name, sizeof name, "loading_zeus_%02d.png", i);
        animation->addSpriteFrameWithFileName(name);
    }
    animation->setDelayPerUnit(0.12f);
    animation->setRestoreOriginalFrame(true);
    sprite->setScale(0.5f);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    node->addChild(sprite);
    return node;
}

}  // namespace N_UI
