#pragma once
// The node loaders a reader may use, by the class names layout files carry. The default library
// holds the standard classes:
//   CCNode, CCLayer, CCLayerColor, CCLayerGradient, CCSprite, CCScale9Sprite, CCLabelTTF,
//   CCLabelBMFont, CCControlButton, CCScrollView, CCMenu, CCMenuItemImage, CCParticleSystemQuad,
//   CCBFile (a sub-file)
// and screens register their own classes on top before reading.
#include <map>
#include <string>

#include "engine/base/Object.h"

namespace engine {

class LayoutNodeLoader;

class LayoutNodeLoaderLibrary : public Object {
public:
    ~LayoutNodeLoaderLibrary() override;
    // Empty, autoreleased.
    static LayoutNodeLoaderLibrary* library();
    // With the standard loaders, autoreleased.
    static LayoutNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();

    void registerDefaultCCNodeLoaders();
    // Retained; replaces the loader registered under that name before. Null or empty is ignored.
    void registerCCNodeLoader(const char* className, LayoutNodeLoader* loader);
    void unregisterCCNodeLoader(const char* className);
    // Null when nothing is registered under the name.
    LayoutNodeLoader* getCCNodeLoader(const std::string& className) const;
    void purge();
    size_t count() const { return m_loaders.size(); }

private:
    std::map<std::string, LayoutNodeLoader*> m_loaders;
};

}  // namespace engine
