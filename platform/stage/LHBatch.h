#pragma once
// A sprite batch of a loaded stage: a named plane at its own z-order holding stage sprites over
// one picture (the picture may be absent headless; the sprites keep their sizes).
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "stage/LHSprite.h"

class LHBatch : public engine::Node {
public:
    static LHBatch* create(const std::string& uniqueName, const std::string& imageFile) {
        auto* b = new LHBatch();
        b->m_uniqueName = uniqueName;
        b->m_imageFile = imageFile;
        return engine::autoreleaseIfInit(b, b->init());
    }
    const std::string& getUniqueName() const { return m_uniqueName; }
    const std::string& getImageFile() const { return m_imageFile; }
    // The stage sprites among the children, in child order.
    std::vector<LHSprite*> allSprites() {
        std::vector<LHSprite*> out;
        for (engine::Object* o : *getChildren())
            if (auto* s = dynamic_cast<LHSprite*>(o)) out.push_back(s);
        return out;
    }

private:
    std::string m_uniqueName;
    std::string m_imageFile;
};
