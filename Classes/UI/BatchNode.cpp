/*
 * Makes a bare batch node and fills it once the layout passes its atlas key: create returns the
 * node, then onAssignCCBCustomProperty looks the texture up and initialises the batch on it.
 */
#include "UI/BatchNode.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutCustomValue.h"

namespace N_UI {

BatchNode* BatchNode::create() {
    auto* node = new BatchNode();
    node->init();
    node->autorelease();
    return node;
}

bool BatchNode::onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) { return false; }

bool BatchNode::onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) {
    if (target != this || !name || std::strcmp(name, "atlas") != 0 || !value) return false;
    const char* key = value->getStringValue();
    engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(key);
    // Without the texture the batch stays empty and refuses sprites: the screen did not load it.
    if (!texture)
        engine::log("BatchNode: no texture \"%s\" in the texture cache", key);
    else
        initWithTexture(texture, kAtlasCapacity);
    // Also true when the texture was missing: the property counts as handled, though no batch was
    // built.
    return true;
}

}  // namespace N_UI
