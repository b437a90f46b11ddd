#pragma once
// The headless stand-in for the device's GL view: its frame size in pixels, the design resolution
// and its fitting policy, and the entry of touches in pixel coordinates (origin at the top left).
#include <map>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Touch;

enum ResolutionPolicy {
    kResolutionExactFit = 0,  // stretched to fill, aspect not kept
    kResolutionNoBorder = 1,  // fills, cut on one axis
    kResolutionShowAll = 2,   // fits whole, bands on one axis
    kResolutionUnKnown = 3,
};

class GLView : public Object {
public:
    GLView();
    ~GLView() override;

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    // Ignored for non-positive sizes.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size while no design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    const Rect& getViewPortRect() const { return m_viewPort; }
    // The screen's dots per inch (phones of the period: 160 per point at scale 1).
    int getDPI() const { return m_dpi; }
    void setDPI(int dpi) { m_dpi = dpi; }

    // Pixels in view coordinates to points in view coordinates (origin top left).
    Point viewToPoints(float x, float y) const;

    // Touch entry: ids pair with pixel positions. Unknown ids on move/end are ignored;
    // a began for an id already down is ignored too.
    void handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]);
    // Single-finger helpers for tests, in points of the window (GL coordinates, origin bottom left).
    void touchBegin(int id, const Point& gl);
    void touchMove(int id, const Point& gl);
    void touchEnd(int id, const Point& gl);
    void touchCancel(int id, const Point& gl);
    // Fingers currently down.
    size_t activeTouchCount() const { return m_touches.size(); }
    // Forgets every finger without telling anyone (scene teardown in tests).
    void resetTouches();
    // No design resolution, default DPI, no fingers down (the frame size stays).
    void reset();

private:
    void updateScale();
    void handleEnd(int num, const int ids[], const float xs[], const float ys[], bool cancelled);
    void glToPixels(const Point& gl, float& x, float& y) const;

    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = kResolutionUnKnown;
    float m_scaleX = 1, m_scaleY = 1;
    Rect m_viewPort;
    int m_dpi = 160;
    std::map<int, Touch*> m_touches;
};

}  // namespace engine
