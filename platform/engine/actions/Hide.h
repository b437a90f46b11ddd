#pragma once
// Makes the target invisible.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    ActionInstant* reverse() const override;
    Hide* clone() const override { return create(); }
};

}  // namespace engine
