#pragma once
// A named layer of a loaded stage: a plain node that other nodes (units, rubble) are added to.
#include <string>

#include "engine/scene/Node.h"

class LHLayer : public engine::Node {
public:
    static LHLayer* create(const std::string& uniqueName) {
        auto* l = new LHLayer();
        l->m_uniqueName = uniqueName;
        return engine::autoreleaseIfInit(l, l->init());
    }
    const std::string& getUniqueName() const { return m_uniqueName; }

private:
    std::string m_uniqueName;
};
