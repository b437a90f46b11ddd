#pragma once
// The maintenance screen (with its web view of the maintenance notice).
#include "UI/DataLayer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class Maintenance : public DataLayer {
public:
    static Maintenance* create();
    // A new scene holding the maintenance screen from "Maintenance.ccbi". Autoreleased.
    static engine::Scene* scene();

private:
    Maintenance() = default;
};

}  // namespace N_UI
