#pragma once
// One finger. Locations are in points: "in view" has its origin at the top left, the others are
// GL coordinates (origin bottom left).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Touch : public Object {
public:
    static Touch* create(int id) {
        Touch* t = new Touch();
        t->m_id = id;
        t->autorelease();
        return t;
    }
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getLocationInView() const { return m_locationInView; }
    Point getPreviousLocationInView() const { return m_previousInView; }
    Point getStartLocationInView() const { return m_startInView; }
    Point getDelta() const { return m_location - m_previous; }

    // The first call of a touch also sets the previous and start points.
    void setTouchInfo(int id, const Point& inView, const Point& gl) {
        m_id = id;
        if (!m_started) {
            m_previousInView = m_startInView = inView;
            m_previous = m_start = gl;
            m_started = true;
        } else {
            m_previousInView = m_locationInView;
            m_previous = m_location;
        }
        m_locationInView = inView;
        m_location = gl;
    }

private:
    int m_id = 0;
    bool m_started = false;
    Point m_location, m_previous, m_start;
    Point m_locationInView, m_previousInView, m_startInView;
};

}  // namespace engine
