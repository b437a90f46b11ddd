// The loaders of the standard classes.
#include <cstdlib>
#include <cstring>

#include "engine/widgets/ControlButton.h"
#include "engine/base/Log.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutControlButtonLoader.h"
#include "engine/layout/LayoutFileLoader.h"
#include "engine/layout/LayoutFileNode.h"
#include "engine/layout/LayoutLabelBMFontLoader.h"
#include "engine/layout/LayoutLabelTTFLoader.h"
#include "engine/layout/LayoutLayerColorLoader.h"
#include "engine/layout/LayoutLayerGradientLoader.h"
#include "engine/layout/LayoutMenuItemImageLoader.h"
#include "engine/layout/LayoutMenuLoader.h"
#include "engine/layout/LayoutParticleSystemQuadLoader.h"
#include "engine/layout/LayoutScale9SpriteLoader.h"
#include "engine/layout/LayoutScrollViewLoader.h"
#include "engine/layout/LayoutSpriteLoader.h"

namespace engine {

namespace {

// Property names are compared byte for byte, case included, and both pointers must be non-null
// because strcmp reads them at once.
bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }

// "title|2" names the highlighted state's title: the base name and the state, or 0 for another name.
unsigned int stateOf(const char* name, const char* base) {
    // The whole base must match and be followed directly by the bar. "titleTTF|1" against "title"
    // agrees on five characters but has 'T' where the bar should be, so it gives 0 and the two
    // families of names stay apart. Reading name[n] stays inside the string, since the first n
    // characters were just found equal to non-zero ones.
    const size_t n = strlen(base);
    if (strncmp(name, base, n) != 0 || name[n] != '|') return 0;
    // For "title|2" atoi reads "2" and the highlighted state comes back. A bar with nothing after
    // it reads as 0 and ends in the default case. Callers take 0 as "not my property", so the
    // state constants returned here have to be non-zero.
    switch (atoi(name + n + 1)) {
        case 1: return kControlStateNormal;
        case 2: return kControlStateHighlighted;
        case 3: return kControlStateDisabled;
        case 4: return kControlStateSelected;
        default: return 0;
    }
}

// Shared by the loader() factories. T needs a default constructor and autorelease(), and no init
// method is called, so a class that needs one cannot be made this way.
template <typename T>
T* make() {
    // The reference from new is handed to the autorelease pool, so a caller that wants to keep the
    // loader has to retain it.
    T* l = new T();
    l->autorelease();
    return l;
}

}  // namespace

// ---- layers ---------------------------------------------------------------------------------

LayoutLayerLoader* LayoutLayerLoader::loader() { return make<LayoutLayerLoader>(); }
Node* LayoutLayerLoader::createCCNode(Node*, LayoutReader*) { return Layer::create(); }

// Follows the pattern of the handlers below: cast the node to the class this loader knows, take
// the names that belong to it, and give the rest to the parent loader's handler with the arguments
// unchanged. A node of another class makes the cast null, and its properties then go up the chain
// too.
void LayoutLayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) {
    Layer* layer = dynamic_cast<Layer*>(node);
    // Two spellings of the touch property are accepted, with and without the "is" prefix, and the
    // input names in the next branch are paired the same way.
    if (layer && (is(name, "isTouchEnabled") || is(name, "touchEnabled"))) {
        layer->setTouchEnabled(value);
    } else if (is(name, "isAccelerometerEnabled") || is(name, "accelerometerEnabled") || is(name, "isMouseEnabled") ||
               is(name, "mouseEnabled") || is(name, "isKeyboardEnabled") || is(name, "keyboardEnabled")) {
        // No such input on this platform.
    } else {
        // Names that matched the empty branch above do not get here: they count as handled,
        // whatever the class of the node.
        LayoutNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

LayoutLayerColorLoader* LayoutLayerColorLoader::loader() { return make<LayoutLayerColorLoader>(); }
Node* LayoutLayerColorLoader::createCCNode(Node*, LayoutReader*) { return LayerColor::create(); }

LayoutLayerGradientLoader* LayoutLayerGradientLoader::loader() { return make<LayoutLayerGradientLoader>(); }
Node* LayoutLayerGradientLoader::createCCNode(Node*, LayoutReader*) { return LayerGradient::create(); }

// Gradient names are tested first and the rest goes to the layer colour loader, not straight to
// LayoutNodeLoader, so whatever the colour layer understands keeps working on a gradient.
void LayoutLayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point,
                                                      LayoutReader* reader) {
    LayerGradient* g = dynamic_cast<LayerGradient*>(node);
    if (g && is(name, "vector"))
        g->setVector(point);
    else
        LayoutLayerColorLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

// The opacities of the two ends come as byte properties, apart from their colours, which come
// through onHandlePropTypeColor3. Neither handler touches the other's value, so their order in the
// file does not matter to this loader.
void LayoutLayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* name, unsigned char value,
                                                     LayoutReader* reader) {
    LayerGradient* g = dynamic_cast<LayerGradient*>(node);
    if (g && is(name, "startOpacity"))
        g->setStartOpacity(value);
    else if (g && is(name, "endOpacity"))
        g->setEndOpacity(value);
    else
        LayoutLayerColorLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

// A plain "color" is not a gradient name and goes on to the colour layer's handler; the two ends
// have names of their own.
void LayoutLayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color,
                                                       LayoutReader* reader) {
    LayerGradient* g = dynamic_cast<LayerGradient*>(node);
    if (g && is(name, "startColor"))
        g->setStartColor(color);
    else if (g && is(name, "endColor"))
        g->setEndColor(color);
    else
        LayoutLayerColorLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

LayoutMenuLoader* LayoutMenuLoader::loader() { return make<LayoutMenuLoader>(); }
Node* LayoutMenuLoader::createCCNode(Node*, LayoutReader*) { return Menu::create(); }

// ---- sprites --------------------------------------------------------------------------------

LayoutSpriteLoader* LayoutSpriteLoader::loader() { return make<LayoutSpriteLoader>(); }
// The sprite starts without a frame. It gets one when "displayFrame" arrives with a picture that
// could be found.
Node* LayoutSpriteLoader::createCCNode(Node*, LayoutReader*) { return Sprite::create(); }

void LayoutSpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                                     LayoutReader* reader) {
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    // The class and the name are settled before the frame is looked at. A missing picture under
    // the right name therefore ends in this handler instead of reaching the parent loader as an
    // unknown property.
    if (!sprite || !is(name, "displayFrame")) {
        LayoutNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
        return;
    }
    // A null frame means the picture was not found; the sprite keeps what it shows.
    if (frame) sprite->setDisplayFrame(frame);
}

// One property carries both axes, so both are written every time: a flip of (true, false) also
// clears an earlier vertical flip.
void LayoutSpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY,
                                              LayoutReader* reader) {
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && is(name, "flip")) {
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
    } else {
        LayoutNodeLoader::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
    }
}

LayoutScale9SpriteLoader* LayoutScale9SpriteLoader::loader() { return make<LayoutScale9SpriteLoader>(); }
Node* LayoutScale9SpriteLoader::createCCNode(Node*, LayoutReader*) { return Scale9Sprite::create(); }

// The property is called "spriteFrame" here, while a plain sprite uses "displayFrame". The names
// are not interchangeable, and the wrong one goes to the parent loader.
void LayoutScale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                                           LayoutReader* reader) {
    Scale9Sprite* s = dynamic_cast<Scale9Sprite*>(node);
    if (!s || !is(name, "spriteFrame")) {
        LayoutNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
        return;
    }
    if (frame) s->setSpriteFrame(frame);
}

// Takes two size names but applies one. "contentSize" is dropped on purpose, so it cannot override
// the preferred size whichever of the two comes first in the file.
void LayoutScale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                                    LayoutReader* reader) {
    Scale9Sprite* s = dynamic_cast<Scale9Sprite*>(node);
    if (s && is(name, "preferedSize")) {
        // The property name has a single r in "prefered" while the setter has two. The comparison
        // is exact, so the spelling in the string must stay as it is.
        s->setPreferredSize(size);
    } else if (s && is(name, "contentSize")) {
        // The preferred size is the size of a nine-slice.
    } else {
        LayoutNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
    }
}

// Insets arrive one at a time as four float properties, but the sprite stores a single cap
// rectangle. Each call therefore works the four values back out of the rectangle, replaces one of
// them and writes a new rectangle.
void LayoutScale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                                     LayoutReader* reader) {
    Scale9Sprite* s = dynamic_cast<Scale9Sprite*>(node);
    // The name is checked against the four insets up front, so the code below can rely on exactly
    // one of its comparisons being true.
    const bool inset = is(name, "insetLeft") || is(name, "insetTop") || is(name, "insetRight") || is(name, "insetBottom");
    if (!s || !inset) {
        LayoutNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
        return;
    }
    // The four insets as the editor gives them, recovered from the cap rectangle (all zero: none set).
    const Rect caps = s->getCapInsets();
    // With an original size of 100 by 60, left = 10 gives the rectangle (10, 0, 90, 60). A
    // following right = 12 reads back left 10 and right 100 - 10 - 90 = 0, and writes (10, 0, 78,
    // 60). Then top = 5 gives (10, 5, 78, 55) and bottom = 8 gives (10, 5, 78, 47). The recovery
    // relies on the original size being the same from one inset to the next.
    const Size o = s->getOriginalSize();
    // An all-zero rectangle has to be told apart from real caps. Put through the formulas below,
    // it would read as right = 100 and bottom = 60 for a 100 by 60 picture, and the first inset
    // set would inherit those.
    const bool none = caps.origin.x == 0 && caps.origin.y == 0 && caps.size.width == 0 && caps.size.height == 0;
    float left = none ? 0 : caps.origin.x;
    float top = none ? 0 : caps.origin.y;
    // Right and bottom are distances from the far edges, so they come from what the origin and the
    // extent of the caps leave over.
    float right = none ? 0 : o.width - caps.origin.x - caps.size.width;
    float bottom = none ? 0 : o.height - caps.origin.y - caps.size.height;
    if (is(name, "insetLeft")) left = value;
    if (is(name, "insetTop")) top = value;
    if (is(name, "insetRight")) right = value;
    if (is(name, "insetBottom")) bottom = value;
    // Four zeros go back to the empty rectangle that stands for "none set". The general formula
    // would give (0, 0, 100, 60) for a 100 by 60 picture, which is a cap rectangle covering all of
    // it.
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        s->setCapInsets(Rect());
    else
        s->setCapInsets(Rect(left, top, o.width - left - right, o.height - top - bottom));
}

// ---- labels ---------------------------------------------------------------------------------

LayoutLabelTTFLoader* LayoutLabelTTFLoader::loader() { return make<LayoutLabelTTFLoader>(); }
Node* LayoutLabelTTFLoader::createCCNode(Node*, LayoutReader*) { return LabelTTF::create(); }

// The font name is passed on as the layout gives it; no check is made here that such a font
// exists.
void LayoutLabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const char* fontName,
                                                   LayoutReader* reader) {
    LabelTTF* l = dynamic_cast<LabelTTF*>(node);
    if (l && is(name, "fontName"))
        l->setFontName(fontName);
    else
        LayoutNodeLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
}

// Font sizes come as scalable floats, not as plain ones. The value is used as received, so this
// handler applies no resolution factor of its own.
void LayoutLabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* name, float value,
                                                      LayoutReader* reader) {
    LabelTTF* l = dynamic_cast<LabelTTF*>(node);
    if (l && is(name, "fontSize"))
        l->setFontSize(value);
    else
        LayoutNodeLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

// "dimensions" is the box the text is laid out in and is kept apart from "contentSize", which goes
// to the parent loader like other size names.
void LayoutLabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                                LayoutReader* reader) {
    LabelTTF* l = dynamic_cast<LabelTTF*>(node);
    if (l && is(name, "dimensions"))
        l->setDimensions(size);
    else
        LayoutNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

// Both alignments are stored in the file as plain integers and turned into enum values here. The
// name alone decides whether the property is taken, so a bad number is dropped here and does not
// reach the parent loader.
void LayoutLabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value,
                                                          LayoutReader* reader) {
    LabelTTF* l = dynamic_cast<LabelTTF*>(node);
    // A value outside the alignments leaves the label's alignment as it is.
    if (l && is(name, "horizontalAlignment")) {
        // The range is tested before the cast, because a number outside it would become an enum
        // value with no name. This relies on the left and right constants being the lowest and
        // highest of their enum. The braces around the test keep the next else tied to the name
        // check.
        if (value >= kTextAlignmentLeft && value <= kTextAlignmentRight)
            l->setHorizontalAlignment(static_cast<TextAlignment>(value));
    } else if (l && is(name, "verticalAlignment")) {
        // The same bounds test with the vertical constants, where top is the lowest value and
        // bottom the highest.
        if (value >= kVerticalTextAlignmentTop && value <= kVerticalTextAlignmentBottom)
            l->setVerticalAlignment(static_cast<VerticalTextAlignment>(value));
    } else
        LayoutNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

// The label's words come as a text property named "string", whereas button titles come through
// onHandlePropTypeString.
void LayoutLabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const char* name, const char* text,
                                                LayoutReader* reader) {
    LabelTTF* l = dynamic_cast<LabelTTF*>(node);
    if (l && is(name, "string"))
        l->setString(text);
    else
        LayoutNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

LayoutLabelBMFontLoader* LayoutLabelBMFontLoader::loader() { return make<LayoutLabelBMFontLoader>(); }
Node* LayoutLabelBMFontLoader::createCCNode(Node*, LayoutReader*) { return LabelBMFont::create(); }

// The font file is a property of its own type, separate from the TTF font name, so a bitmap label
// does not react to "fontName" here.
void LayoutLabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const char* fntFile,
                                                      LayoutReader* reader) {
    LabelBMFont* l = dynamic_cast<LabelBMFont*>(node);
    if (l && is(name, "fntFile"))
        l->setFntFile(fntFile);  // a missing font leaves the label without one
    else
        LayoutNodeLoader::onHandlePropTypeFntFile(node, parent, name, fntFile, reader);
}

// Uses the same "string" name as the TTF label; which of the two labels is filled depends on the
// loader that made the node.
void LayoutLabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const char* name, const char* text,
                                                   LayoutReader* reader) {
    LabelBMFont* l = dynamic_cast<LabelBMFont*>(node);
    if (l && is(name, "string"))
        l->setString(text);
    else
        LayoutNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

// ---- controls -------------------------------------------------------------------------------

LayoutControlLoader* LayoutControlLoader::loader() { return make<LayoutControlLoader>(); }
// Makes no node. This loader holds the property handling that the control button loader builds on,
// and a loader for a concrete control has to override this method.
Node* LayoutControlLoader::createCCNode(Node*, LayoutReader*) { return nullptr; }

// Reached for a button too, once the button loader has ruled out its own "zoomOnTouchDown". The
// name here is "enabled", while menu items use "isEnabled".
void LayoutControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) {
    Control* c = dynamic_cast<Control*>(node);
    if (c && is(name, "enabled"))
        c->setEnabled(value);
    else if (c && is(name, "selected"))
        c->setSelected(value);
    else
        LayoutNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

// The target and the selector arrive already looked up, and events says which control events
// trigger the action; it is handed on unchanged.
void LayoutControlLoader::onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* name, Object* target,
                                                         SEL_CCControlHandler selector, unsigned int events,
                                                         LayoutReader* reader) {
    Control* c = dynamic_cast<Control*>(node);
    if (!c || !is(name, "ccControl")) {
        LayoutNodeLoader::onHandlePropTypeBlockCCControl(node, parent, name, target, selector, events, reader);
        return;
    }
    // Both halves are needed for a call. When either is null the control is left without this
    // action, and the property still counts as handled.
    if (target && selector) c->addTargetWithActionForControlEvents(target, selector, events);
}

LayoutControlButtonLoader* LayoutControlButtonLoader::loader() { return make<LayoutControlButtonLoader>(); }
Node* LayoutControlButtonLoader::createCCNode(Node*, LayoutReader*) { return ControlButton::create(); }

// Button properties that differ by state carry the state number after a bar. "title|3" sets the
// title for the disabled state, and a name without a valid number goes on to the control loader.
void LayoutControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* name, const char* text,
                                                       LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    // The state declared in the condition does two jobs: non-zero it selects the branch and names
    // the state, and zero it means either a node that is no button or a name that does not fit.
    // The handlers below for fonts, sizes and colours use the same form.
    if (unsigned int state = b ? stateOf(name, "title") : 0)
        b->setTitleForState(text, state);
    else
        LayoutControlLoader::onHandlePropTypeString(node, parent, name, text, reader);
}

// The font is set per state, so "titleTTF|1" changes the normal title's font and makes no call for
// the other three.
void LayoutControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const char* fontName,
                                                        LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (unsigned int state = b ? stateOf(name, "titleTTF") : 0)
        b->setTitleTTFForState(fontName, state);
    else
        LayoutControlLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
}

// The size has a base name of its own. "titleTTFSize|2" sets the highlighted title's size,
// separately from the font name given by "titleTTF|2".
void LayoutControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* name, float value,
                                                           LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (unsigned int state = b ? stateOf(name, "titleTTFSize") : 0)
        b->setTitleTTFSizeForState(value, state);
    else
        LayoutControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

// Bitmap fonts are set through their own button call and do not share a setter with the TTF font
// name.
void LayoutControlButtonLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const char* fntFile,
                                                        LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (unsigned int state = b ? stateOf(name, "titleBMFont") : 0)
        b->setTitleBMFontForState(fntFile, state);
    else
        LayoutControlLoader::onHandlePropTypeFntFile(node, parent, name, fntFile, reader);
}

// The anchor belongs to the label inside the button and is one value for the whole button, so its
// name has no state suffix. The button's own position and anchor go up the chain.
void LayoutControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point,
                                                      LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (b && is(name, "labelAnchorPoint"))
        b->setLabelAnchorPoint(point);
    else
        LayoutControlLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

// Takes the same single-r spelling as the nine-slice sprite. Unlike there, "contentSize" is not
// dropped here but passed to the control loader.
void LayoutControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                                     LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (b && is(name, "preferedSize"))
        b->setPreferredSize(size);
    else
        LayoutControlLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

// Three loaders share the work for check properties: the zoom flag stops here, "enabled" and
// "selected" stop in the control loader, and the rest reaches LayoutNodeLoader.
void LayoutControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                                      LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (b && is(name, "zoomOnTouchDown"))
        b->setZoomOnTouchDown(value);
    else
        LayoutControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void LayoutControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                                            LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    // The state is worked out before the frame is tested, which keeps two cases apart: an unknown
    // name goes to the control loader, while a known name with a missing picture leaves that
    // state's background alone.
    unsigned int state = b ? stateOf(name, "backgroundSpriteFrame") : 0;
    if (!state) {
        LayoutControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
        return;
    }
    if (frame) b->setBackgroundSpriteFrameForState(frame, state);
}

// Title colours follow the state suffix as well. A plain "color" has no bar after the base and is
// left to the control loader.
void LayoutControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color,
                                                       LayoutReader* reader) {
    ControlButton* b = dynamic_cast<ControlButton*>(node);
    if (unsigned int state = b ? stateOf(name, "titleColor") : 0)
        b->setTitleColorForState(color, state);
    else
        LayoutControlLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

// ---- scroll views ---------------------------------------------------------------------------

LayoutScrollViewLoader* LayoutScrollViewLoader::loader() { return make<LayoutScrollViewLoader>(); }
Node* LayoutScrollViewLoader::createCCNode(Node*, LayoutReader*) { return ScrollView::create(); }

// The size called "contentSize" goes to setViewSize and not to the inherited handler, so it sets
// the visible window. A value of 300 by 200 says nothing about how large the scrolled content is.
void LayoutScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                                  LayoutReader* reader) {
    ScrollView* v = dynamic_cast<ScrollView*>(node);
    if (v && is(name, "contentSize"))
        v->setViewSize(size);
    else
        LayoutNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

// The container is the root of a sub-file that is already built when it arrives here.
void LayoutScrollViewLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const char* name, Node* root,
                                                     LayoutReader* reader) {
    ScrollView* v = dynamic_cast<ScrollView*>(node);
    if (!v || !is(name, "container")) {
        LayoutNodeLoader::onHandlePropTypeCCBFile(node, parent, name, root, reader);
        return;
    }
    // Without a root the view keeps the container it has, and the inset update is skipped with it.
    if (!root) return;
    v->setContainer(root);
    // Comes after setContainer so that the update works with the new container and not with the
    // one it replaced.
    v->updateInset();
}

// The names are the editor's and differ from the setters: "clipsToBounds" controls clipping and
// "bounces" controls whether the view can bounce.
void LayoutScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                                   LayoutReader* reader) {
    ScrollView* v = dynamic_cast<ScrollView*>(node);
    if (v && is(name, "clipsToBounds"))
        v->setClippingToBounds(value);
    else if (v && is(name, "bounces"))
        v->setBounceable(value);
    else
        LayoutNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void LayoutScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value,
                                                            LayoutReader* reader) {
    ScrollView* v = dynamic_cast<ScrollView*>(node);
    // The range test is part of the condition, so a direction outside none to both goes on to the
    // parent loader. The label alignments differ: there a bad number is dropped on the spot. The
    // bounds protect the cast and rely on none and both being the lowest and highest values.
    if (v && is(name, "direction") && value >= kScrollViewDirectionNone && value <= kScrollViewDirectionBoth)
        v->setDirection(static_cast<ScrollViewDirection>(value));
    else
        LayoutNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void LayoutScrollViewLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                                   LayoutReader* reader) {
    // The editor gives a scroll view one scale for both axes, its own (not the content's zoom).
    ScrollView* v = dynamic_cast<ScrollView*>(node);
    if (v && is(name, "scale"))
        v->setScale(value);
    else
        LayoutNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

// ---- menu items -----------------------------------------------------------------------------

LayoutMenuItemLoader* LayoutMenuItemLoader::loader() { return make<LayoutMenuItemLoader>(); }
// Makes no node, like the plain control loader: it supplies the callback and enabled handling that
// the image item loader inherits.
Node* LayoutMenuItemLoader::createCCNode(Node*, LayoutReader*) { return nullptr; }

// Connects the item to the handler that was looked up for it. The image item is created with a
// null target and a null selector, so this is where it gets its real ones.
void LayoutMenuItemLoader::onHandlePropTypeBlock(Node* node, Node* parent, const char* name, Object* target,
                                                 SEL_MenuHandler selector, LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    if (!item || !is(name, "block")) {
        LayoutNodeLoader::onHandlePropTypeBlock(node, parent, name, target, selector, reader);
        return;
    }
    // An unresolved handler leaves the item's present target in place instead of overwriting it
    // with a null.
    if (target && selector) item->setTarget(target, selector);
}

void LayoutMenuItemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                                 LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    // The "is" prefix is part of the name here; a bare "enabled" would go to the parent loader.
    if (item && is(name, "isEnabled"))
        item->setEnabled(value);
    else
        LayoutNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

LayoutMenuItemImageLoader* LayoutMenuItemImageLoader::loader() { return make<LayoutMenuItemImageLoader>(); }

Node* LayoutMenuItemImageLoader::createCCNode(Node*, LayoutReader*) {
    // Images arrive as properties; an item may end up with none when its pictures are missing.
    MenuItemSprite* item = new MenuItemSprite();
    // The item needs its init call before use, which is why it is built by hand and not by make().
    // Target and selector are null for now and are filled in by onHandlePropTypeBlock when the
    // layout names a handler.
    item->initWithTarget(nullptr, nullptr);
    item->autorelease();
    return item;
}

// One handler serves the three pictures of an item, and it is called once for each picture
// property.
void LayoutMenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                                            LayoutReader* reader) {
    MenuItemSprite* item = dynamic_cast<MenuItemSprite*>(node);
    // The three names exclude one another, so past the check below exactly one flag is true and
    // one picture is set per call.
    const bool normal = is(name, "normalSpriteFrame"), selected = is(name, "selectedSpriteFrame"),
               disabled = is(name, "disabledSpriteFrame");
    if (!item || !(normal || selected || disabled)) {
        LayoutMenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
        return;
    }
    // The item takes sprites, not frames, so a new sprite is made on each call. Two states that
    // use the same frame therefore get separate sprites.
    Sprite* image = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    // Covers a missing frame as well as a sprite that could not be made; the picture the item has
    // for that state is not replaced by null.
    if (!image) return;
    if (normal) item->setNormalImage(image);
    if (selected) item->setSelectedImage(image);
    if (disabled) item->setDisabledImage(image);
}

// ---- particles ------------------------------------------------------------------------------

LayoutParticleSystemQuadLoader* LayoutParticleSystemQuadLoader::loader() { return make<LayoutParticleSystemQuadLoader>(); }

// The count given here remains in force when the layout has no "totalParticles" or gives one that
// onHandlePropTypeInteger refuses.
Node* LayoutParticleSystemQuadLoader::createCCNode(Node*, LayoutReader*) {
    // The layout's "totalParticles" sets the real count.
    return ParticleSystemQuad::createWithTotalParticles(150);
}

void LayoutParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point,
                                                           LayoutReader* reader) {
    // These two names are accepted and dropped so that they do not reach the parent loader as
    // unknown properties. Other points, such as the node's position, still go there.
    if (dynamic_cast<ParticleSystem*>(node) && (is(name, "posVar") || is(name, "gravity"))) return;
    LayoutNodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

// The emission rate and the duration are plain floats without a variance. Values that come with
// one go through onHandlePropTypeFloatVar.
void LayoutParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                                           LayoutReader* reader) {
    ParticleSystem* p = dynamic_cast<ParticleSystem*>(node);
    if (p && is(name, "emissionRate"))
        p->setEmissionRate(value);
    else if (p && is(name, "duration"))
        p->setDuration(value);
    else
        LayoutNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LayoutParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                                             LayoutReader* reader) {
    ParticleSystem* p = dynamic_cast<ParticleSystem*>(node);
    // The lower bound matters to the cast as well: as a 32-bit unsigned number, -1 would turn into
    // 4294967295. A count of 0, a negative one, or one above kMaxParticles is logged and the
    // present count stays; kMaxParticles itself is still accepted.
    if (p && is(name, "totalParticles")) {
        // Each particle costs memory up front: a damaged count must not take it all.
        if (value > 0 && value <= kMaxParticles)
            p->setTotalParticles(static_cast<unsigned int>(value));
        else
            log("LayoutReader: particle count %d out of range; kept %u", value, p->getTotalParticles());
    } else {
        LayoutNodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void LayoutParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value,
                                                                    LayoutReader* reader) {
    // The emitter mode only changes how particles move, which is not modelled.
    if (dynamic_cast<ParticleSystem*>(node) && is(name, "emitterMode")) return;
    // Other labelled integers pass through, and so does "emitterMode" on a node that is not a
    // particle system.
    LayoutNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

// Sorts the value-and-variance pairs three ways: "life" is applied, the names in the table are
// dropped, and the remaining names go to the parent loader.
void LayoutParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const char* name, float value,
                                                              float variance, LayoutReader* reader) {
    // Names that are recognised but have no effect. A name left out of this table goes to the
    // parent loader, so a new emitter property that is to be ignored has to be added here.
    static const char* const kMotion[] = {"startSize", "endSize", "startSpin", "endSpin", "angle", "speed",
                                          "tangentialAccel", "radialAccel", "startRadius", "endRadius", "rotatePerSecond"};
    ParticleSystem* p = dynamic_cast<ParticleSystem*>(node);
    // Life is kept with its variance, and the return is needed because "life" is not in the table
    // and would otherwise go on to the parent loader.
    if (p && is(name, "life")) {
        p->setLife(value);
        p->setLifeVar(variance);
        return;
    }
    // The table is consulted for particle systems only. On a node of another class even "angle" or
    // "speed" goes to the parent loader.
    if (p)
        for (const char* m : kMotion)
            if (is(name, m)) return;
    LayoutNodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, variance, reader);
}

void LayoutParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* name,
                                                                const Color4F& color, const Color4F& variance,
                                                                LayoutReader* reader) {
    ParticleSystem* p = dynamic_cast<ParticleSystem*>(node);
    if (p && is(name, "startColor")) {
        p->setStartColor(color);
        p->setStartColorVar(variance);
    } else if (p && is(name, "endColor")) {
        p->setEndColor(color);
    } else {
        LayoutNodeLoader::onHandlePropTypeColor4FVar(node, parent, name, color, variance, reader);
    }
}

void LayoutParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const char* name, Texture2D* texture,
                                                             LayoutReader* reader) {
    ParticleSystem* p = dynamic_cast<ParticleSystem*>(node);
    if (!p || !is(name, "texture")) {
        LayoutNodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
        return;
    }
    // A missing picture leaves the system's present texture in place, in line with how the sprite
    // handlers treat a null frame.
    if (texture) p->setTexture(texture);
}

// ---- sub-files ------------------------------------------------------------------------------

LayoutFileLoader* LayoutFileLoader::loader() { return make<LayoutFileLoader>(); }
// The node made here is a placeholder; its content arrives later through onHandlePropTypeCCBFile.
Node* LayoutFileLoader::createCCNode(Node*, LayoutReader*) { return LayoutFileNode::create(); }

// Gives the built root of the sub-file to the placeholder under the name "ccbFile". The scroll
// view takes its sub-file as "container" instead, so the two do not catch each other's property.
// The root is handed over as it comes, null included.
void LayoutFileLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const char* name, Node* root, LayoutReader* reader) {
    LayoutFileNode* file = dynamic_cast<LayoutFileNode*>(node);
    if (file && is(name, "ccbFile"))
        file->setFileRoot(root);
    else
        LayoutNodeLoader::onHandlePropTypeCCBFile(node, parent, name, root, reader);
}

}  // namespace engine
