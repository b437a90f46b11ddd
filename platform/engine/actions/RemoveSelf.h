#pragma once
// Removes the target from its parent, with clean-up unless told otherwise.
#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(m_cleanup); }
private:
    bool m_cleanup = true;
};

}  // namespace engine
