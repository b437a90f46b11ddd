/*
 * Keeps a map from class name to node loader, through which a class name read from a layout finds
 * the object that builds its nodes. Registration takes a reference on the new loader and gives
 * back the one on the loader it displaces; unregistering, purging and destruction give back
 * theirs. Lookups return the stored pointer without a retain, so a result is good only while
 * something still holds that loader.
 */
#include "engine/layout/LayoutNodeLoaderLibrary.h"

#include "engine/layout/LayoutControlButtonLoader.h"
#include "engine/layout/LayoutFileLoader.h"
#include "engine/layout/LayoutLabelBMFontLoader.h"
#include "engine/layout/LayoutLabelTTFLoader.h"
#include "engine/layout/LayoutLayerColorLoader.h"
#include "engine/layout/LayoutLayerGradientLoader.h"
#include "engine/layout/LayoutMenuItemImageLoader.h"
#include "engine/layout/LayoutMenuLoader.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutParticleSystemQuadLoader.h"
#include "engine/layout/LayoutScale9SpriteLoader.h"
#include "engine/layout/LayoutScrollViewLoader.h"
#include "engine/layout/LayoutSpriteLoader.h"

namespace engine {

// The map stores plain pointers, so its own destructor would not give back the references taken at
// registration.
LayoutNodeLoaderLibrary::~LayoutNodeLoaderLibrary() { purge(); }

LayoutNodeLoaderLibrary* LayoutNodeLoaderLibrary::library() {
    auto* l = new LayoutNodeLoaderLibrary();
    l->autorelease();
    return l;
}

LayoutNodeLoaderLibrary* LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary() {
    LayoutNodeLoaderLibrary* l = library();
    l->registerDefaultCCNodeLoaders();
    return l;
}

// Uses the ordinary registration, so calling this on a library that already has its own loader
// under one of these names replaces that loader. Register custom classes afterwards.
void LayoutNodeLoaderLibrary::registerDefaultCCNodeLoaders() {
    registerCCNodeLoader("CCNode", LayoutNodeLoader::loader());
    registerCCNodeLoader("CCLayer", LayoutLayerLoader::loader());
    registerCCNodeLoader("CCLayerColor", LayoutLayerColorLoader::loader());
    registerCCNodeLoader("CCLayerGradient", LayoutLayerGradientLoader::loader());
    registerCCNodeLoader("CCSprite", LayoutSpriteLoader::loader());
    registerCCNodeLoader("CCScale9Sprite", LayoutScale9SpriteLoader::loader());
    registerCCNodeLoader("CCLabelTTF", LayoutLabelTTFLoader::loader());
    registerCCNodeLoader("CCLabelBMFont", LayoutLabelBMFontLoader::loader());
    registerCCNodeLoader("CCControlButton", LayoutControlButtonLoader::loader());
    registerCCNodeLoader("CCScrollView", LayoutScrollViewLoader::loader());
    registerCCNodeLoader("CCMenu", LayoutMenuLoader::loader());
    registerCCNodeLoader("CCMenuItemImage", LayoutMenuItemImageLoader::loader());
    registerCCNodeLoader("CCParticleSystemQuad", LayoutParticleSystemQuadLoader::loader());
    registerCCNodeLoader("CCBFile", LayoutFileLoader::loader());
}

void LayoutNodeLoaderLibrary::registerCCNodeLoader(const char* className, LayoutNodeLoader* loader) {
    if (!className || !*className || !loader) return;
    // The retain has to precede the release below: registering the same loader again under its
    // name could otherwise free it just before it is stored.
    loader->retain();
    // For a new name operator[] creates a null slot, which is why the release is guarded.
    LayoutNodeLoader*& slot = m_loaders[className];
    if (slot) slot->release();
    slot = loader;
}

void LayoutNodeLoaderLibrary::unregisterCCNodeLoader(const char* className) {
    if (!className) return;
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) return;
    it->second->release();
    m_loaders.erase(it);
}

LayoutNodeLoader* LayoutNodeLoaderLibrary::getCCNodeLoader(const std::string& className) const {
    // A lookup with operator[] would insert a null entry for an unknown name, and purge() would
    // then call through it.
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second;
}

void LayoutNodeLoaderLibrary::purge() {
    // Clearing afterwards makes a second purge, such as the destructor's, find nothing to release.
    for (auto& entry : m_loaders) entry.second->release();
    m_loaders.clear();
}

}  // namespace engine
