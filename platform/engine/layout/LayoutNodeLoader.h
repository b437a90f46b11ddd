#pragma once
// Builds the nodes of one class of a layout file: the node factory makes the node, then the
// reader hands every property to the handler of its type, with the value already in points,
// resolved pictures and resolved selectors. Each standard loader handles the properties of its
// class and passes the rest to its base; this one handles what every node has.
//
// A custom class keeps all of that and only replaces the factory:
//
//   class MyPageLoader : public LayoutLayerLoader {
//   public:
//       static MyPageLoader* loader() { auto* l = new MyPageLoader(); l->autorelease(); return l; }
//   protected:
//       Node* createCCNode(Node*, LayoutReader*) override { return MyPage::create(); }
//   };
//
// Integer, float, flag and text properties that no handler knows become custom properties,
// offered to the node (and to the reader's assigner) once all its properties are read; any other
// unknown property is logged and skipped. Handlers get null for a picture, sheet, animation or
// sub-file that is missing, and a null target when a selector resolved to nothing.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"
#include "engine/draw/VertexTypes.h"

namespace engine {

class Animation;
class LayoutReader;
class Node;
class SpriteFrame;
class Texture2D;

class LayoutNodeLoader : public Object {
public:
    static LayoutNodeLoader* loader();

    // Made for every node of the class (autoreleased); a null node fails the read.
    virtual Node* createCCNode(Node* parent, LayoutReader* reader);

    virtual void onHandlePropTypePosition(Node* node, Node* parent, const char* name, const Point& position, LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point, LayoutReader* reader);
    virtual void onHandlePropTypePointLock(Node* node, Node* parent, const char* name, const Point& point, LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size, LayoutReader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const char* name, float scaleX, float scaleY, LayoutReader* reader);
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const char* name, float x, float y, LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value, LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const char* name, float degrees, LayoutReader* reader);
    virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* name, float value, LayoutReader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const char* name, float value, float variance, LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value, LayoutReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value, LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const char* name, unsigned char value, LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color, LayoutReader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* name, const Color4F& color,
                                            const Color4F& variance, LayoutReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY, LayoutReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend, LayoutReader* reader);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame, LayoutReader* reader);
    virtual void onHandlePropTypeAnimation(Node* node, Node* parent, const char* name, Animation* animation, LayoutReader* reader);
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const char* name, Texture2D* texture, LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const char* fntFile, LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const char* fontName, LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const char* name, const char* text, LayoutReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const char* name, const char* text, LayoutReader* reader);
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const char* name, Object* target, SEL_MenuHandler selector,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* name, Object* target,
                                                SEL_CCControlHandler selector, unsigned int controlEvents, LayoutReader* reader);
    // `root` is the sub-file's root, already built with its own timelines.
    virtual void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* name, Node* root, LayoutReader* reader);

protected:
    // Logs "unexpected property" for a name nobody handled.
    void unexpectedProperty(Node* node, const char* name, LayoutReader* reader);
};

}  // namespace engine
