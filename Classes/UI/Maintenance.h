#pragma once
// The maintenance screen (with its web view of the maintenance notice).
#include "UI/DataLayer.h"

namespace N_UI {

class Maintenance : public DataLayer {
public:
    static Maintenance* create();
    // A new scene holding the maintenance screen from "Maintenance.ccbi". Headless: the screen
    // stands for its scene. Autoreleased.
    static engine::Object* scene();

private:
    Maintenance() = default;
};

}  // namespace N_UI
