/*
 * Works out the displayed colour and opacity of a node from its own value and its parent's
 * displayed one. A setter stores the real value, looks up the parent's contribution and runs the
 * update, which recurses through the children's protocol while cascading is on.
 */
#include "engine/scene/RGBAProtocol.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Null stands for no parent, a parent without colour or one not cascading; callers then use white
// or 255, which leaves the value unchanged.
RGBAProtocol* cascadingParent(Node* self, bool color) {
    Node* parent = self->getParent();
    RGBAProtocol* p = parent ? parent->getRGBAProtocol() : nullptr;
    if (!p) return nullptr;
    return (color ? p->isCascadeColorEnabled() : p->isCascadeOpacityEnabled()) ? p : nullptr;
}
}  // namespace

void RGBAState::setColor(Node* self, const Color3B& c) {
    realColor = displayedColor = c;
    Color3B parent = Color3B::WHITE;
    if (RGBAProtocol* p = cascadingParent(self, true)) parent = p->getDisplayedColor();
    updateDisplayedColor(self, parent);
}

void RGBAState::setOpacity(Node* self, unsigned char o) {
    realOpacity = displayedOpacity = o;
    unsigned char parent = 255;
    if (RGBAProtocol* p = cascadingParent(self, false)) parent = p->getDisplayedOpacity();
    updateDisplayedOpacity(self, parent);
}

void RGBAState::updateDisplayedColor(Node* self, const Color3B& parent) {
    // Integer product, rounded down: 200 under a parent of 128 gives 25600 / 255 = 100. It starts
    // from the real colour, so repeated updates don't darken it further.
    displayedColor.r = static_cast<unsigned char>(realColor.r * parent.r / 255);
    displayedColor.g = static_cast<unsigned char>(realColor.g * parent.g / 255);
    displayedColor.b = static_cast<unsigned char>(realColor.b * parent.b / 255);
    if (!cascadeColor) return;
    for (Object* o : self->getChildren()->objects())
        if (RGBAProtocol* c = dynamic_cast<RGBAProtocol*>(o)) c->updateDisplayedColor(displayedColor);
}

void RGBAState::updateDisplayedOpacity(Node* self, unsigned char parent) {
    displayedOpacity = static_cast<unsigned char>(realOpacity * parent / 255);
    if (!cascadeOpacity) return;
    for (Object* o : self->getChildren()->objects())
        if (RGBAProtocol* c = dynamic_cast<RGBAProtocol*>(o)) c->updateDisplayedOpacity(displayedOpacity);
}

}  // namespace engine
