/*
 * Gives a node colour and opacity by joining Node to RGBAProtocol. The macro routes the colour
 * operations to an RGBAState member and passes the node along, so that the state can read the
 * parent and walk the children. Switching a cascade on or off only stores the flag: displayed
 * values, here and below, change at the next colour or opacity update.
 */
#pragma once
// A node with colour and opacity.
#include "engine/scene/Node.h"
#include "engine/scene/RGBAProtocol.h"

namespace engine {

// Declares the colour operations of a class that keeps an RGBAState named m_rgba.
#define ENGINE_RGBA_FORWARDERS                                                                      \
    RGBAProtocol* getRGBAProtocol() override { return this; }                                       \
    void setColor(const Color3B& c) override { m_rgba.setColor(this, c); }                           \
    const Color3B& getColor() const override { return m_rgba.realColor; }                            \
    const Color3B& getDisplayedColor() const override { return m_rgba.displayedColor; }              \
    void setOpacity(unsigned char o) override { m_rgba.setOpacity(this, o); }                        \
    unsigned char getOpacity() const override { return m_rgba.realOpacity; }                         \
    unsigned char getDisplayedOpacity() const override { return m_rgba.displayedOpacity; }           \
    bool isCascadeColorEnabled() const override { return m_rgba.cascadeColor; }                      \
    void setCascadeColorEnabled(bool on) override { m_rgba.cascadeColor = on; }                      \
    bool isCascadeOpacityEnabled() const override { return m_rgba.cascadeOpacity; }                  \
    void setCascadeOpacityEnabled(bool on) override { m_rgba.cascadeOpacity = on; }                  \
    void updateDisplayedColor(const Color3B& p) override { m_rgba.updateDisplayedColor(this, p); }   \
    void updateDisplayedOpacity(unsigned char p) override { m_rgba.updateDisplayedOpacity(this, p); }

class NodeRGBA : public Node, public RGBAProtocol {
public:
    static NodeRGBA* create();
    ENGINE_RGBA_FORWARDERS

protected:
    // The macro's bodies refer to this member by name, so the two must stay in step. It starts
    // opaque with both cascades off.
    RGBAState m_rgba;
};

}  // namespace engine
