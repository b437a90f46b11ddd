#pragma once
// The stage loader: reads a stage description (our own text form, below) and adds its layers and
// sprite batches to a node, without a physics world. Deleting the loader takes what it added off
// that node again.
//
// One entry per line, words separated by blanks, '#' starts a comment:
//   world WIDTH HEIGHT                    the game-world size in points
//   layer NAME Z                          a named layer (units and rubble go into "MAIN_LAYER")
//   batch NAME Z IMAGE                    a sprite batch over a picture ("-" for none)
//   sprite BATCH NAME X Y W H [FRAME] [class CLASS [KEY VALUE]...]
//       a sprite of a batch declared above, centred on (X, Y), W x H points; FRAME (or "-") a
//       sprite frame of the cache to show; CLASS a custom class the game's factory makes, handed
//       the KEY VALUE pairs as its properties.
// Lines that cannot be read are reported in errors() and skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class LHAbstractClass;
class LHBatch;
class LHLayer;
class LHSprite;

class LevelHelperLoader {
public:
    using Factory = std::function<LHAbstractClass*(const std::string&)>;
    // The hook that makes custom objects by class name (a null result leaves the sprite without).
    static void setCustomClassFactory(Factory factory);

    // Reads the file through the engine's search paths.
    explicit LevelHelperLoader(const std::string& file);
    ~LevelHelperLoader();
    LevelHelperLoader(const LevelHelperLoader&) = delete;
    LevelHelperLoader& operator=(const LevelHelperLoader&) = delete;

    // Parses a description; false when some line could not be read.
    bool parse(const std::string& text);
    bool isLoaded() const { return m_loaded; }
    const std::vector<std::string>& errors() const { return m_errors; }

    // Adds every layer and batch to the node at their z-orders (once; later calls do nothing).
    void addObjectsWithoutPhysics(engine::Node* parent);

    const engine::Size& gameWorldSize() const { return m_worldSize; }
    const std::vector<LHBatch*>& allBatches() const { return m_batches; }
    const std::vector<LHLayer*>& allLayers() const { return m_layers; }
    LHLayer* layerWithUniqueName(const std::string& name) const;
    LHBatch* batchWithUniqueName(const std::string& name) const;
    LHSprite* spriteWithUniqueName(const std::string& name) const;

private:
    bool m_loaded = false;
    engine::Size m_worldSize;
    std::vector<LHLayer*> m_layers;    // retained
    std::vector<LHBatch*> m_batches;   // retained
    std::vector<std::string> m_errors;
    engine::Node* m_parent = nullptr;
};
