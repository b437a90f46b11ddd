#pragma once
// Colour and opacity of a node. A node with cascading on passes its displayed colour or opacity
// on to its children that have colour too.
#include "engine/base/Geometry.h"

namespace engine {

class Node;

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual const Color3B& getDisplayedColor() const = 0;
    virtual void setOpacity(unsigned char opacity) = 0;
    virtual unsigned char getOpacity() const = 0;
    virtual unsigned char getDisplayedOpacity() const = 0;
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }
    virtual bool isCascadeColorEnabled() const = 0;
    virtual void setCascadeColorEnabled(bool on) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;
    virtual void setCascadeOpacityEnabled(bool on) = 0;
    virtual void updateDisplayedColor(const Color3B& parentColor) = 0;
    virtual void updateDisplayedOpacity(unsigned char parentOpacity) = 0;
};

// The state and rules shared by the nodes that carry colour.
struct RGBAState {
    Color3B realColor, displayedColor;
    unsigned char realOpacity = 255, displayedOpacity = 255;
    bool cascadeColor = false, cascadeOpacity = false;

    void setColor(Node* self, const Color3B& c);
    void setOpacity(Node* self, unsigned char o);
    void updateDisplayedColor(Node* self, const Color3B& parent);
    void updateDisplayedOpacity(Node* self, unsigned char parent);
};

}  // namespace engine
