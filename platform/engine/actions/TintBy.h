/*
 * Declares an action that shifts each colour channel by a signed amount; its reverse negates the
 * three shifts and keeps the duration.
 */
#pragma once
// Colour shifted by signed amounts.
#include "engine/base/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short dr, short dg, short db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override { return create(m_duration, m_dr, m_dg, m_db); }
    TintBy* reverse() const override { return create(m_duration, -m_dr, -m_dg, -m_db); }
private:
    // Signed shorts, because a shift such as -255 does not fit in a colour byte.
    short m_dr = 0, m_dg = 0, m_db = 0, m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

}  // namespace engine
