#pragma once
// The root of what the director shows: window-sized, anchored at the middle, placed by its corner.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
};

}  // namespace engine
