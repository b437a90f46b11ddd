/*
 * Gives the default treatment of layout properties, with one handler per kind of value. A handler
 * applies a name it knows to the node, keeps the value as a custom property through addCustom, or
 * hands the name to unexpectedProperty, which only logs. Loaders for particular node types
 * override the handlers they need and get these for the rest. No handler reports failure to its
 * caller, so an unknown name does not stop the loading.
 */
#include "engine/layout/LayoutNodeLoader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

namespace {

// Both strings must be non-null, as strcmp requires.
bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }

// Fills the first slot of each array, whatever the type; callers pass 0 or null for the ones their
// type does not use. An integer 5 gives ints[0] = 5, floats[0] = 0 and an empty strings[0].
// Without a reader there is nowhere to keep the property and it is dropped.
void addCustom(LayoutReader* reader, const char* name, LayoutProperty::Type type, float f, int i, const char* s) {
    LayoutProperty p;
    p.name = name;
    p.type = type;
    p.value.floats[0] = f;
    p.value.ints[0] = i;
    p.value.strings[0] = s ? s : "";
    if (reader) reader->addCustomProperty(name, LayoutCustomValue::create(p));
}

}  // namespace

// The loader comes back autoreleased, so whoever keeps it must retain it.
LayoutNodeLoader* LayoutNodeLoader::loader() {
    auto* l = new LayoutNodeLoader();
    l->autorelease();
    return l;
}

// Neither argument is used: the new node is not attached to the parent here.
Node* LayoutNodeLoader::createCCNode(Node*, LayoutReader*) { return Node::create(); }

// The value itself is dropped. The reader, when given, supplies the class name so that the log
// line points to the kind of node concerned.
void LayoutNodeLoader::unexpectedProperty(Node*, const char* name, LayoutReader* reader) {
    log("LayoutReader: unexpected property '%s' on %s", name, reader ? reader->getCurrentClassName().c_str() : "a node");
}

// The node must not be null, here and in the other handlers that call its setters directly.
void LayoutNodeLoader::onHandlePropTypePosition(Node* node, Node*, const char* name, const Point& position, LayoutReader* reader) {
    if (is(name, "position"))
        node->setPosition(position);
    else
        unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypePoint(Node* node, Node*, const char* name, const Point& point, LayoutReader* reader) {
    if (is(name, "anchorPoint"))
        node->setAnchorPoint(point);
    else
        unexpectedProperty(node, name, reader);
}

// Plain nodes have no property of this kind, so any name is unexpected. The other handlers that
// consist of this one call work the same way, and an override has to handle its own names before
// falling back to them.
void LayoutNodeLoader::onHandlePropTypePointLock(Node* node, Node*, const char* name, const Point&, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeSize(Node* node, Node*, const char* name, const Size& size, LayoutReader* reader) {
    if (is(name, "contentSize"))
        node->setContentSize(size);
    else
        unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const char* name, float scaleX, float scaleY,
                                                 LayoutReader* reader) {
    if (is(name, "scale")) {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    } else {
        unexpectedProperty(node, name, reader);
    }
}

// Skew is accepted and discarded without a log line; any other name is logged.
void LayoutNodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const char* name, float, float, LayoutReader* reader) {
    // Our nodes have no skew.
    if (!is(name, "skew")) unexpectedProperty(node, name, reader);
}

// No built-in property arrives as a plain float, so every name becomes a custom property, even one
// that matches a node attribute.
void LayoutNodeLoader::onHandlePropTypeFloat(Node*, Node*, const char* name, float value, LayoutReader* reader) {
    addCustom(reader, name, LayoutProperty::kFloat, value, 0, nullptr);
}

void LayoutNodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const char* name, float degrees, LayoutReader* reader) {
    if (is(name, "rotation"))
        node->setRotation(degrees);
    else if (!is(name, "rotationX") && !is(name, "rotationY"))  // not modelled by our nodes
        unexpectedProperty(node, name, reader);
}

// Unlike a plain float, a scaled one is not kept as a custom property.
void LayoutNodeLoader::onHandlePropTypeFloatScale(Node* node, Node*, const char* name, float, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeFloatVar(Node* node, Node*, const char* name, float, float, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

// The built-in name wins: an integer called "tag" sets the node's tag and is not stored as custom,
// while "level" with 3 becomes a custom kInteger with ints[0] = 3.
void LayoutNodeLoader::onHandlePropTypeInteger(Node* node, Node*, const char* name, int value, LayoutReader* reader) {
    if (is(name, "tag"))
        node->setTag(value);
    else
        addCustom(reader, name, LayoutProperty::kInteger, 0, value, nullptr);
}

// Unlike a plain integer, a labelled one is logged and dropped.
void LayoutNodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node*, const char* name, int, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

// As with integers, the two built-in names are tested first, and any other flag is stored as
// custom with 1 or 0 in ints[0].
void LayoutNodeLoader::onHandlePropTypeCheck(Node* node, Node*, const char* name, bool value, LayoutReader* reader) {
    if (is(name, "visible"))
        node->setVisible(value);
    else if (is(name, "ignoreAnchorPointForPosition"))
        node->ignoreAnchorPointForPosition(value);
    else
        addCustom(reader, name, LayoutProperty::kCheck, 0, value ? 1 : 0, nullptr);
}

// The cast gives null for a node that does not implement RGBAProtocol, so opacity on such a node
// is logged as unexpected even though the name is known.
void LayoutNodeLoader::onHandlePropTypeByte(Node* node, Node*, const char* name, unsigned char value, LayoutReader* reader) {
    RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(node);
    if (is(name, "opacity") && rgba)
        rgba->setOpacity(value);
    else
        unexpectedProperty(node, name, reader);
}

// Follows the same rule as opacity: the node has to implement RGBAProtocol for the colour to be
// set.
void LayoutNodeLoader::onHandlePropTypeColor3(Node* node, Node*, const char* name, const Color3B& color, LayoutReader* reader) {
    RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(node);
    if (is(name, "color") && rgba)
        rgba->setColor(color);
    else
        unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeColor4FVar(Node* node, Node*, const char* name, const Color4F&, const Color4F&,
                                                  LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeFlip(Node* node, Node*, const char* name, bool, bool, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const char* name, const BlendFunc& blend,
                                                 LayoutReader* reader) {
    // The name is tested before the node type. A wrong name is logged even on a sprite, while
    // blendFunc on another kind of node passes without a log line.
    if (!is(name, "blendFunc")) {
        unexpectedProperty(node, name, reader);
        return;
    }
    // Only sprites keep a blend function here; colour layers and bitmap labels draw nothing.
    if (Sprite* sprite = dynamic_cast<Sprite*>(node)) sprite->setBlendFunc(blend);
}

// The frame is neither retained nor released here, and the same goes for the animation and texture
// in the next two handlers.
void LayoutNodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const char* name, SpriteFrame*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeAnimation(Node* node, Node*, const char* name, Animation*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeTexture(Node* node, Node*, const char* name, Texture2D*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const char* name, const char*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const char* name, const char*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

// Free text becomes a custom property, with null stored as an empty string by addCustom. The Text
// kind below is not kept this way.
void LayoutNodeLoader::onHandlePropTypeString(Node*, Node*, const char* name, const char* text, LayoutReader* reader) {
    addCustom(reader, name, LayoutProperty::kString, 0, 0, text);
}

void LayoutNodeLoader::onHandlePropTypeText(Node* node, Node*, const char* name, const char*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

// The target and selector are dropped, so nothing will call them unless an override stores them.
void LayoutNodeLoader::onHandlePropTypeBlock(Node* node, Node*, const char* name, Object*, SEL_MenuHandler, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

void LayoutNodeLoader::onHandlePropTypeBlockCCControl(Node* node, Node*, const char* name, Object*, SEL_CCControlHandler,
                                                      unsigned int, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

// The node passed for the file is not added to anything here, so an override has to attach it if
// it is to appear.
void LayoutNodeLoader::onHandlePropTypeCCBFile(Node* node, Node*, const char* name, Node*, LayoutReader* reader) {
    unexpectedProperty(node, name, reader);
}

}  // namespace engine
