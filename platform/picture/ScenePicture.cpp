/*
 * Draws a node tree into an in-memory cairo image, with pango for its text, and can list what was
 * drawn. render checks the options, gets the cached font, paints the frame black and has one
 * Painter walk the tree; write then encodes the surface as PNG for ReplacingFile, while draw
 * unpacks it into plain pixels. On its walk Painter narrows the clip at scroll views and clipping
 * nodes, picks a drawing method by the node's dynamic class and records boxes in design points
 * beside the cairo calls. A texture that cannot be read sets an error that stops the walk, and
 * render then gives neither picture nor records.
 */
#include "picture/ScenePicture.h"

#include <cairo.h>
#include <cxxabi.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/device/FileUtils.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Node.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ScrollView.h"
#include "picture/ReplacingFile.h"

namespace picture {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using Box = DrawnNodes::Box;

namespace {

// 2D point in double precision.
struct P {
    double x, y;
};

// Glyphs this far (points) past their box still fit it: less than a device pixel's antialiasing.
constexpr double kFitSlack = 0.5;

// Glyphs of extent glyphs (points) fit a box of size box drawn from its origin.
bool fitsIn(const Box& glyphs, const Size& box) {
    // In a box 100 wide, glyphs ending at 100.4 fit and glyphs ending at 100.6 do not. The extent
    // is y up from the box's bottom left, so a y0 below -0.5 means text running out at the bottom.
    return glyphs.x0 >= -kFitSlack && glyphs.y0 >= -kFitSlack && glyphs.x1 <= box.width + kFitSlack &&
           glyphs.y1 <= box.height + kFitSlack;
}

// Boxes that do not overlap give an inside-out result, which empty() reports as empty. It stays
// empty under further cuts, since these only raise the low edges and lower the high ones.
Box intersect(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The smallest box holding the rectangle (x0,y0)-(x1,y1) of a node's space under t.
Box boxUnder(const engine::AffineTransform& t, double x0, double y0, double x1, double y1) {
    // Starts inside out so that the first corner sets all four edges. Four corners are needed
    // because a turned or flipped node can put any of them outermost: a 10 by 4 rectangle turned a
    // quarter gives a box 4 by 10.
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const P& c : {P{x0, y0}, P{x1, y0}, P{x0, y1}, P{x1, y1}}) {
        const double x = t.a * c.x + t.c * c.y + t.tx, y = t.b * c.x + t.d * c.y + t.ty;
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    return b;
}

// The smallest box holding the points (node space) under t; empty when there are none.
Box boxUnder(const engine::AffineTransform& t, const std::vector<Point>& points, double grow = 0) {
    // The growth is added in node space, before the transform, so a radius of 2 under a scale of 3
    // widens the box by 6 on each side.
    if (points.empty()) return Box{};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Point& p : points) {
        x0 = std::min(x0, static_cast<double>(p.x) - grow);
        y0 = std::min(y0, static_cast<double>(p.y) - grow);
        x1 = std::max(x1, static_cast<double>(p.x) + grow);
        y1 = std::max(y1, static_cast<double>(p.y) + grow);
    }
    return boxUnder(t, x0, y0, x1, y1);
}

// The class's own name, without its namespaces.
std::string classNameOf(const Node* node) {
    // typeid of the object, not of the pointer, gives the dynamic class, so a subclass goes by its
    // own name: "engine::Sprite" gives "Sprite". The demangled string comes from malloc, hence the
    // free; a name that will not demangle is used as it stands.
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A texture's file as the app names it; one in the app's writable folder (a download), which
// changes from run to run, named from there.
std::string textureFile(const std::string& path) {
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    // The path must be longer than the folder, so the folder itself never turns into "", which in
    // a record means no texture.
    if (!root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0)
        return path.substr(root.size());
    return path;
}

// The one font every text is set in, with fixed options so that two runs draw the same pixels.
class Font {
public:
    // A failed load leaves these null, so each is checked. The context holds the map and the map
    // uses the config, so they go in that order.
    ~Font() {
        if (m_context) g_object_unref(m_context);
        if (m_map) {
            // The map and its fonts hold each other: shut down first, or neither is freed.
            pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(m_map));
            g_object_unref(m_map);
        }
        if (m_config) FcConfigDestroy(m_config);
    }
    // Gives the file a fontconfig configuration of its own, so that installed fonts take no part,
    // and keeps the family name its first face goes by. error is written without a check and must
    // not be null. Call it once for each Font: it sets the members without releasing earlier ones.
    bool load(const std::string& file, std::string* error) {
        FcConfig* config = FcConfigCreate();
        FcFontSet* set = nullptr;
        if (config && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            set = FcConfigGetFonts(config, FcSetApplication);
        FcChar8* family = nullptr;
        for (int i = 0; set && i < set->nfont && !family; ++i) {
            int index = 0;
            // A collection holds several faces; those with an index other than 0 are passed over,
            // and a face without an index counts as the first.
            if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index != 0) continue;
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
        }
        if (!family) {
            if (config) FcConfigDestroy(config);
            *error = "cannot read the font file " + file;
            return false;
        }
        // Copied while the config lives, since family points into one of its patterns.
        m_family = reinterpret_cast<const char*>(family);
        m_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_map), config);
        m_config = config;
        m_context = pango_font_map_create_context(m_map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Without hinting, and with the fractional glyph positions set below, outlines and
        // advances do not snap to whole pixels, so a text keeps its proportions from one scale to
        // another.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        pango_cairo_context_set_font_options(m_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(m_context, FALSE);
        return true;
    }
    PangoContext* context() const { return m_context; }
    const std::string& family() const { return m_family; }

private:
    FcConfig* m_config = nullptr;
    PangoFontMap* m_map = nullptr;
    PangoContext* m_context = nullptr;
    std::string m_family;
};

// Lets unique_ptr hold a surface. Destroying drops one reference, so a pattern made from the
// surface can still keep it alive.
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// A read position in a PNG held in memory, handed through cairo to readPng. The bytes are borrowed
// and must outlast the read.
struct MemoryPng {
    const std::vector<unsigned char>* bytes;
    size_t at;
};

// cairo asks for exact lengths, so too few bytes left is an error and not a short read: with 10
// bytes and at 8, a request for 4 fails and at stays 8. The subtraction cannot wrap, as at never
// passes the size.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* m = static_cast<MemoryPng*>(closure);
    if (m->bytes->size() - m->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, m->bytes->data() + m->at, length);
    m->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Gathers the encoder's chunks in the string behind closure, so the whole PNG is in memory before
// any file is touched.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Walks the tree once, drawing on m_cr and filling m_drawn in the same order. It borrows the cairo
// context, options, font and records, which must outlive it. Once m_error is set, visit returns at
// once for the nodes that remain.
class Painter {
public:
    // With designHeight 320 and scale 2, the design point (10, 20) lands on device pixel (20,
    // 600), as y is 320 * 2 - 20 * 2.
    Painter(cairo_t* cr, const ScenePicture::Options& o, const Font& font, DrawnNodes* drawn)
        : m_cr(cr), m_options(o), m_font(font), m_drawn(drawn) {
        // Design space (y up) to device pixels (row 0 at the top).
        cairo_matrix_init(&m_base, o.scale, 0, 0, -o.scale, 0, static_cast<double>(o.designHeight) * o.scale);
    }

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Draws children of negative z-order, then the node, then its other children, so later ones
    // cover earlier ones. Part, world and clip are set on the way in and put back on the way out,
    // so siblings do not inherit them. An invisible node hides its whole subtree and leaves no
    // record of it.
    void visit(Node* node) {
        if (failed() || !node->isVisible()) return;
        cairo_save(m_cr);
        const std::string outerPart = m_in;
        // A node listed in parts names the part for itself and for what is below it, until a
        // listed node further down names another.
        const auto part = m_options.parts.find(node);
        if (part != m_options.parts.end()) m_in = part->second;
        const bool outerWorld = m_world;
        // Going down, this is only ever switched on; the outer value comes back when the node is
        // left.
        if (m_options.worlds.count(node)) m_world = true;
        const size_t outerClips = m_clips.size();
        clipFor(node);
        // A scroll view's rows: what is drawn below it.
        const bool list = dynamic_cast<engine::ScrollView*>(node) != nullptr;
        // An index and not a pointer, since a scroll view nested in this one pushes onto the same
        // vector and may move its elements.
        const size_t listAt = m_drawn->lists.size();
        if (list) {
            const Rect r = static_cast<engine::ScrollView*>(node)->getViewRect();
            DrawnNodes::List l;
            l.className = classNameOf(node);
            l.member = node->getLayoutMemberName();
            l.box = clipped(Box{r.origin.x, r.origin.y, r.getMaxX(), r.getMaxY()});
            l.first = m_drawn->nodes.size();
            m_drawn->lists.push_back(l);
        }
        node->sortAllChildren();
        // Sorted as the engine sorts before a draw; a copy, so that the walk never reads a list that changes.
        std::vector<Node*> kids;
        // The two loops below need this order: the first stops at the first child whose z-order is
        // not negative.
        for (engine::Object* o : node->getChildren()->objects()) kids.push_back(static_cast<Node*>(o));
        size_t i = 0;
        // i runs on into the second loop: with z-orders -1, 0 and 2, the first child is drawn,
        // then the node, then the other two.
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) visit(kids[i]);
        // Asked again because a child drawn just before may have failed.
        if (!failed()) drawNode(node);
        for (; i < kids.size(); ++i) visit(kids[i]);
        // Whatever was recorded since first is counted, rows of nested scroll views included: 5
        // records before and 12 after give first 5 and count 7.
        if (list) m_drawn->lists[listAt].count = m_drawn->nodes.size() - m_drawn->lists[listAt].first;
        // cairo_restore undoes cairo's clip, but the stack of boxes has to be cut back by hand, so
        // both return to the state the node was entered with.
        m_clips.resize(outerClips);
        m_in = outerPart;
        m_world = outerWorld;
        cairo_restore(m_cr);
    }

private:
    // The clip the scroll views and clipping nodes above make, as a box (none: unbounded).
    void narrow(const Box& b) { m_clips.push_back(m_clips.empty() ? b : intersect(m_clips.back(), b)); }
    // The top of the stack is already the intersection of those below it, so one cut is enough.
    Box clipped(const Box& b) const { return m_clips.empty() ? b : intersect(m_clips.back(), b); }

    // One drawn node, its box cut by the clips above it; nothing when nothing of it shows.
    void record(Node* node, const char* kind, const Box& box, const std::string& texture = std::string(),
                const std::string& text = std::string(), bool textClipped = false) {
        // box must be in design points, as boxUnder returns it. A box left with no area adds
        // nothing, so a record has a positive width and height.
        const Box shown = clipped(box);
        if (shown.empty()) return;
        DrawnNodes::Node n;
        n.kind = kind;
        n.className = classNameOf(node);
        n.member = node->getLayoutMemberName();
        n.in = m_in;
        n.world = m_world;
        n.box = shown;
        n.texture = texture;
        n.text = text;
        n.clipped = textClipped;
        // A node without the colour protocol keeps the default of 255.
        if (engine::RGBAProtocol* c = node->getRGBAProtocol()) n.opacity = c->getDisplayedOpacity();
        m_drawn->nodes.push_back(n);
    }
    static std::string fileOf(engine::Texture2D* tex) { return tex ? textureFile(tex->getPath()) : std::string(); }

    // Sets the matrix from the node's space (y up, points) to device pixels.
    void useSpace(const engine::AffineTransform& t) {
        // cairo_matrix_multiply applies its first factor first: node to design space, then m_base
        // to device pixels. The result replaces the current matrix, so what an earlier node left
        // there does not matter.
        cairo_matrix_t m, r;
        cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
        cairo_matrix_multiply(&r, &m, &m_base);
        cairo_set_matrix(m_cr, &r);
    }
    // A node scaled to 0 has a determinant of 0. Setting such a matrix would put the cairo context
    // into an error state, and nothing after it would be drawn.
    bool invertible(const engine::AffineTransform& t) const { return std::fabs(t.a * t.d - t.b * t.c) > 1e-12; }

    // Cuts cairo's clip and the stack of boxes together: the first limits the pixels, the second
    // the recorded boxes. visit calls it before drawing the node, so the clip holds for the node
    // itself as well as its children.
    void clipFor(Node* node) {
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) {
            if (!scroll->isClippingToBounds()) return;
            const Rect r = scroll->getViewRect();
            // The view rectangle is taken as design points, so m_base alone applies and not the
            // node's own transform.
            cairo_set_matrix(m_cr, &m_base);
            cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
            cairo_clip(m_cr);
            narrow(Box{r.origin.x, r.origin.y, r.getMaxX(), r.getMaxY()});
        } else if (auto* clipping = dynamic_cast<engine::ClippingNode*>(node)) {
            clipToStencil(clipping);
        }
    }

    // Children show where the stencil draws: a draw node's shapes, a sprite's quad, else its box.
    void clipToStencil(engine::ClippingNode* clipping) {
        Node* stencil = clipping->getStencil();
        // Without a stencil no clip is set and the children show in full.
        if (!stencil) return;
        // Takes stencil space to the clipping node's space, and that to design space.
        const engine::AffineTransform t =
            engine::affineTransformConcat(stencil->nodeToParentTransform(), clipping->nodeToWorldTransform());
        cairo_new_path(m_cr);
        if (clipping->isInverted()) {
            // An inverted clip is a huge rectangle with the stencil as a hole, by the even-odd
            // rule set below: a point in the rectangle alone shows, a point that is also inside
            // one shape does not. cairo keeps the path in device space, so changing the matrix
            // afterwards does not move it.
            cairo_set_matrix(m_cr, &m_base);
            cairo_rectangle(m_cr, -1e5, -1e5, 2e5, 2e5);
        }
        // A stencil flattened to nothing covers nothing. A plain clip then hides the children,
        // pixels and records alike, while an inverted one hides nothing and only has its rectangle
        // dropped from the path.
        if (!invertible(t)) {
            if (!clipping->isInverted()) {
                cairo_rectangle(m_cr, 0, 0, 0, 0);
                cairo_clip(m_cr);
                narrow(Box{});
            }
            cairo_new_path(m_cr);
            return;
        }
        useSpace(t);
        // What the stencil shows, as a box (an inverted stencil shows around it: no box).
        Box shown{1e300, 1e300, -1e300, -1e300};
        // Grows shown to take in b. Two dots far apart give one box round both, so recorded boxes
        // may reach further than what shows, while the pixels follow the exact path.
        const auto hold = [&shown](const Box& b) {
            shown = Box{std::min(shown.x0, b.x0), std::min(shown.y0, b.y0), std::max(shown.x1, b.x1),
                        std::max(shown.y1, b.y1)};
        };
        if (auto* shapes = dynamic_cast<engine::DrawNode*>(stencil)) {
            for (const engine::DrawNode::Primitive& p : shapes->primitives()) {
                if (p.kind == engine::DrawNode::kPolygon) {
                    polygon(p.points);
                    // Without points boxUnder gives a box at the origin, which would stretch shown
                    // to there.
                    if (!p.points.empty()) hold(boxUnder(t, p.points));
                } else if (p.kind == engine::DrawNode::kDot && !p.points.empty()) {
                    // Without a new sub-path cairo would draw a line from the last point to the
                    // start of the arc.
                    cairo_new_sub_path(m_cr);
                    cairo_arc(m_cr, p.points[0].x, p.points[0].y, p.radius, 0, 2 * M_PI);
                    hold(boxUnder(t, {p.points[0]}, p.radius));
                }
            }
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(stencil)) {
            const engine::V3F_C4B_T2F_Quad& q = sprite->getQuad();
            const std::vector<Point> quad{Point(q.bl.vertices.x, q.bl.vertices.y), Point(q.br.vertices.x, q.br.vertices.y),
                                          Point(q.tr.vertices.x, q.tr.vertices.y), Point(q.tl.vertices.x, q.tl.vertices.y)};
            polygon(quad);
            hold(boxUnder(t, quad));
        } else {
            const Size s = stencil->getContentSize();
            cairo_rectangle(m_cr, 0, 0, s.width, s.height);
            hold(boxUnder(t, 0, 0, s.width, s.height));
        }
        // If shown is still inside out, the stencil added no shape: the empty box drops the
        // records below it, just as cairo's clip to an empty path hides their pixels.
        if (!clipping->isInverted()) narrow(shown.x1 >= shown.x0 ? shown : Box{});
        cairo_set_fill_rule(m_cr, clipping->isInverted() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(m_cr);
        // Put back at once, as later fills under this node use the same context.
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
    }

    // Adds a closed outline to the current path without starting a new one, so that a stencil can
    // gather several shapes in one clip. A caller that wants the outline alone calls
    // cairo_new_path first.
    void polygon(const std::vector<Point>& points) {
        if (points.empty()) return;
        cairo_move_to(m_cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, points[i].x, points[i].y);
        cairo_close_path(m_cr);
    }

    // The first class that matches wins. dynamic_cast matches base classes too, so a class has to
    // be tested before any base of it in this chain. A node that matches none draws nothing
    // itself, though visit still goes on to its children.
    void drawNode(Node* node) {
        const engine::AffineTransform t = node->nodeToWorldTransform();
        if (!invertible(t)) return;
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
            drawLabel(label, t);
        } else if (auto* bm = dynamic_cast<engine::LabelBMFont*>(node)) {
            drawBitmapLabel(bm, t);
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            // Recorded only once it has drawn, so a fully transparent sprite, or one whose texture
            // gives no pixels, leaves no record. The box comes from the quad's corners, where the
            // pixels land, and not from the content size.
            if (drawSprite(sprite, sprite->getQuad(), t, nullptr))
                record(sprite, "picture", boxUnder(t, quadPoints(sprite->getQuad())), fileOf(sprite->getTexture()));
        } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
            drawNineSlice(nine, t);
        } else if (auto* gradient = dynamic_cast<engine::LayerGradient*>(node)) {
            drawGradient(gradient, t);
        } else if (auto* layer = dynamic_cast<engine::LayerColor*>(node)) {
            drawColorLayer(layer, t);
        } else if (auto* shapes = dynamic_cast<engine::DrawNode*>(node)) {
            drawShapes(shapes, t);
        } else if (auto* progress = dynamic_cast<engine::ProgressTimer*>(node)) {
            drawProgress(progress, t);
        }
    }

    static void colorOf(Node* node, double rgba[4]) {
        // Opaque white, which leaves a texture unchanged, stands when the node has no colour
        // protocol. Otherwise bytes become shares of 1: an opacity of 51 gives 0.2.
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 1;
        if (engine::RGBAProtocol* c = node->getRGBAProtocol()) {
            const engine::Color3B& col = c->getDisplayedColor();
            rgba[0] = col.r / 255.0;
            rgba[1] = col.g / 255.0;
            rgba[2] = col.b / 255.0;
            rgba[3] = c->getDisplayedOpacity() / 255.0;
        }
    }

    // The decoded texture (ARGB32), null after naming the file when it cannot be read.
    cairo_surface_t* texture(engine::Texture2D* tex) {
        // No error is set here, so the node is passed over and the walk goes on; a file that
        // cannot be read sets m_error and ends it.
        if (!tex || tex->getPath().empty()) return nullptr;  // made in code: no pixels known
        const std::string& path = tex->getPath();
        auto it = m_textures.find(path);
        // m_textures owns the surface, so the plain pointer stays good for as long as the Painter
        // lives.
        if (it != m_textures.end()) return it->second.get();
        std::vector<unsigned char> bytes;
        SurfacePtr loaded;
        if (engine::FileUtils::getInstance()->getFileData(path, bytes)) {
            MemoryPng reader{&bytes, 0};
            loaded.reset(cairo_image_surface_create_from_png_stream(readPng, &reader));
        }
        // On a bad PNG cairo returns a surface in an error state and not null, so its status has
        // to be asked as well.
        if (!loaded || cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) {
            m_error = "cannot read the texture " + path + " as a PNG image";
            return nullptr;
        }
        // A PNG may load in another pixel format, such as one without alpha. Copying it to ARGB32
        // gives region one layout to read, 32 bits a pixel with alpha on top.
        SurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(loaded.get()),
                                                   cairo_image_surface_get_height(loaded.get())));
        cairo_t* c = cairo_create(argb.get());
        cairo_set_source_surface(c, loaded.get(), 0, 0);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_destroy(c);
        // Needed before the pixels are read through cairo_image_surface_get_data, as region does.
        cairo_surface_flush(argb.get());
        cairo_surface_t* raw = argb.get();
        m_textures[path] = std::move(argb);
        return raw;
    }

    // Copies pixels [x0,x1) x [y0,y1) of the texture, multiplied by the tint (premultiplied).
    static SurfacePtr region(cairo_surface_t* tex, int x0, int y0, int x1, int y1, const double tint[3]) {
        // The range must not be empty and must lie inside the texture: nothing is checked here,
        // and paintTexture clamps it before calling.
        const int w = x1 - x0, h = y1 - y0;
        SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        cairo_surface_flush(out.get());
        const unsigned char* src = cairo_image_surface_get_data(tex);
        const int srcStride = cairo_image_surface_get_stride(tex);
        unsigned char* dst = cairo_image_surface_get_data(out.get());
        const int dstStride = cairo_image_surface_get_stride(out.get());
        // An exact comparison works, as 255 / 255.0 is exactly 1; an untinted texture is then
        // copied bit for bit.
        const bool plain = tint[0] == 1 && tint[1] == 1 && tint[2] == 1;
        // Back to 0..255 for whole-number arithmetic: a tint of 128 / 255.0 becomes 128 again.
        const unsigned int mr = static_cast<unsigned int>(std::lround(tint[0] * 255));
        const unsigned int mg = static_cast<unsigned int>(std::lround(tint[1] * 255));
        const unsigned int mb = static_cast<unsigned int>(std::lround(tint[2] * 255));
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by the stride in bytes, which may be more than four times the
            // width; x0 then counts in pixels.
            const auto* s = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y0 + y) * srcStride) + x0;
            auto* d = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = s[x];
                if (plain) {
                    d[x] = p;
                    continue;
                }
                // Alpha stays as it is and the tint only lowers the colours, so no channel rises
                // above alpha, as premultiplied pixels require. A channel of 200 under a tint of
                // 128 gives 200 * 128 / 255 = 100.
                const uint32_t r = ((p >> 16) & 0xff) * mr / 255, g = ((p >> 8) & 0xff) * mg / 255, b = (p & 0xff) * mb / 255;
                d[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
            }
        }
        // Tells cairo that the pixels were changed without its knowledge.
        cairo_surface_mark_dirty(out.get());
        return out;
    }

    // Paints the texture so that texture pixels tp[0..2] land on node points np[0..2], inside the
    // node-space polygon `shape`; only the texture's pixels inside the box of tp are read.
    void paintTexture(cairo_surface_t* tex, const P tp[3], const P np[3], const std::vector<Point>& shape,
                      const double rgba[4], cairo_operator_t op) {
        // Three pairs of points fix the whole mapping, with turns, flips and stretches. useSpace
        // must have set the node's matrix already, since shape and np are in node space.
        const int W = cairo_image_surface_get_width(tex), H = cairo_image_surface_get_height(tex);
        double minX = tp[0].x, maxX = tp[0].x, minY = tp[0].y, maxY = tp[0].y;
        for (int i = 1; i < 3; ++i) {
            minX = std::min(minX, tp[i].x);
            maxX = std::max(maxX, tp[i].x);
            minY = std::min(minY, tp[i].y);
            maxY = std::max(maxY, tp[i].y);
        }
        // The fourth corner of the parallelogram too.
        const P t3{tp[1].x + tp[2].x - tp[0].x, tp[1].y + tp[2].y - tp[0].y};
        minX = std::min(minX, t3.x);
        maxX = std::max(maxX, t3.x);
        minY = std::min(minY, t3.y);
        maxY = std::max(maxY, t3.y);
        // The small margins absorb rounding: 31.9999 starts at pixel 32 and not 31, and 64.0002
        // ends at 64 and not 65. Otherwise a row of the neighbouring image in a shared texture
        // would be read too.
        const int x0 = std::max(0, static_cast<int>(std::floor(minX + 1e-3)));
        const int y0 = std::max(0, static_cast<int>(std::floor(minY + 1e-3)));
        const int x1 = std::min(W, static_cast<int>(std::ceil(maxX - 1e-3)));
        const int y1 = std::min(H, static_cast<int>(std::ceil(maxY - 1e-3)));
        // Nothing is left when the coordinates lie outside the texture or span no pixel.
        if (x1 <= x0 || y1 <= y0) return;
        cairo_matrix_t toNode, toTex, nodeToUnit, result;
        // Each matrix takes (0,0), (1,0) and (0,1) to its three points. The inverse of the first
        // followed by the second leads from node points to texture pixels, the direction cairo
        // wants for a pattern.
        cairo_matrix_init(&toNode, np[1].x - np[0].x, np[1].y - np[0].y, np[2].x - np[0].x, np[2].y - np[0].y, np[0].x, np[0].y);
        // Shifted by x0 and y0 because the pattern is the copied piece, whose first pixel is
        // (0,0). If node x 0 to 50 shows pixels 100 to 200, then x 25 is pixel 150 of the texture
        // and 50 of the piece.
        cairo_matrix_init(&toTex, tp[1].x - tp[0].x, tp[1].y - tp[0].y, tp[2].x - tp[0].x, tp[2].y - tp[0].y,
                          tp[0].x - x0, tp[0].y - y0);
        nodeToUnit = toNode;
        // A quad without area has no inverse, and nothing to show.
        if (cairo_matrix_invert(&nodeToUnit) != CAIRO_STATUS_SUCCESS) return;
        cairo_matrix_multiply(&result, &nodeToUnit, &toTex);
        // Only the wanted pixels are copied out, so that bilinear filtering at the edge repeats
        // the piece's own border pixels, by CAIRO_EXTEND_PAD, and does not blend in whatever lies
        // next to them in the texture.
        SurfacePtr piece = region(tex, x0, y0, x1, y1, rgba);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(piece.get());
        cairo_pattern_set_matrix(pattern, &result);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        // Keeps the clip to shape, the source and the operator to this one piece, so an adding
        // sprite does not leave its blending to the next node.
        cairo_save(m_cr);
        cairo_new_path(m_cr);
        polygon(shape);
        cairo_clip(m_cr);
        cairo_set_source(m_cr, pattern);
        cairo_set_operator(m_cr, op);
        cairo_paint_with_alpha(m_cr, rgba[3]);
        cairo_restore(m_cr);
        cairo_pattern_destroy(pattern);
    }

    static cairo_operator_t blendOf(const engine::BlendFunc& f) {
        // Only the destination factor is looked at: GL_ONE adds to what is there, and any other
        // value is drawn over it.
        return f.dst == GL_ONE ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER;
    }

    // A sprite's quad (node space) with its texture coordinates; `clip`, when given, is a further
    // node-space path the quad is cut to (a progress bar's share).
    static std::vector<Point> quadPoints(const engine::V3F_C4B_T2F_Quad& q) {
        // Goes round the edge, as polygon joins neighbouring points; in the order bl, br, tl, tr
        // the outline would cross itself.
        return {Point(q.bl.vertices.x, q.bl.vertices.y), Point(q.br.vertices.x, q.br.vertices.y),
                Point(q.tr.vertices.x, q.tr.vertices.y), Point(q.tl.vertices.x, q.tl.vertices.y)};
    }

    // True when it drew (seen, and its texture, when it has one, read).
    bool drawSprite(engine::Sprite* sprite, const engine::V3F_C4B_T2F_Quad& q, const engine::AffineTransform& t,
                    const std::function<void()>* clip) {
        double rgba[4];
        colorOf(sprite, rgba);
        // Returns before the texture is asked for, so an unreadable file behind a fully
        // transparent sprite raises no error.
        if (rgba[3] <= 0) return false;
        useSpace(t);
        const std::vector<Point> shape = quadPoints(q);
        bool drew = true;
        cairo_save(m_cr);
        // Runs after useSpace, as its path is in node space, and after cairo_save, so that its cut
        // ends with this sprite.
        if (clip) (*clip)();
        engine::Texture2D* tex = sprite->getTexture();
        if (!tex) {
            // A sprite without a texture is a plain quad of its colour.
            cairo_new_path(m_cr);
            polygon(shape);
            cairo_set_source_rgba(m_cr, rgba[0], rgba[1], rgba[2], rgba[3]);
            cairo_fill(m_cr);
        } else if (cairo_surface_t* pixels = texture(tex)) {
            const double W = cairo_image_surface_get_width(pixels), H = cairo_image_surface_get_height(pixels);
            // Texture coordinates are shares of the size: u 0.25 in an image 256 wide is pixel 64.
            // As each corner is paired with its own coordinates, a flipped or turned frame needs
            // no case of its own.
            const P tp[3] = {{q.bl.texCoords.u * W, q.bl.texCoords.v * H},
                             {q.br.texCoords.u * W, q.br.texCoords.v * H},
                             {q.tl.texCoords.u * W, q.tl.texCoords.v * H}};
            const P np[3] = {{q.bl.vertices.x, q.bl.vertices.y}, {q.br.vertices.x, q.br.vertices.y},
                             {q.tl.vertices.x, q.tl.vertices.y}};
            paintTexture(pixels, tp, np, shape, rgba, blendOf(sprite->getBlendFunc()));
        } else {
            drew = false;
        }
        cairo_restore(m_cr);
        return drew;
    }

    void drawNineSlice(engine::Scale9Sprite* nine, const engine::AffineTransform& t) {
        engine::Texture2D* tex = nine->getTexture();
        double rgba[4];
        colorOf(nine, rgba);
        // Nothing is painted or recorded without a texture, and a transparent face does not have
        // its file read.
        if (!tex || rgba[3] <= 0) return;
        cairo_surface_t* pixels = texture(tex);
        if (!pixels) return;
        useSpace(t);
        // One record for the whole face, made once its pixels are known to be readable; the nine
        // pieces get none of their own.
        record(nine, "nine-slice", boxUnder(t, 0, 0, nine->getContentSize().width, nine->getContentSize().height),
               fileOf(tex));
        const Rect rect = nine->getSpriteRect();
        const bool rotated = nine->getSpriteFrame() && nine->getSpriteFrame()->isRotated();
        const double s = nine->getSpriteRectScale();
        const double iw = rect.size.width, ih = rect.size.height;
        // Image points (y down, from the rectangle's top left) to texture pixels.
        auto texel = [&](double ix, double iy) -> P {
            // A rotated frame lies a quarter turn round in the texture: image x runs down it and
            // image y runs leftwards. With origin (100, 50) and ih 20, the image's top left is at
            // (120, 50) and its bottom left at (100, 50), before the factor s.
            if (rotated) return P{(rect.origin.x + (ih - iy)) * s, (rect.origin.y + ix) * s};
            return P{(rect.origin.x + ix) * s, (rect.origin.y + iy) * s};
        };
        const Size size = nine->getContentSize();
        double l = nine->getInsetLeft(), r = nine->getInsetRight(), top = nine->getInsetTop(), b = nine->getInsetBottom();
        // Left and top are clamped first, and right and bottom to what remains, so the middle of
        // the image never has a negative size: insets of 40 and 30 in an image 60 wide become 40
        // and 20.
        l = std::clamp(l, 0.0, iw);
        r = std::clamp(r, 0.0, iw - l);
        top = std::clamp(top, 0.0, ih);
        b = std::clamp(b, 0.0, ih - top);
        // Corners shrink together when the face is smaller than they are.
        double dl = l, dr = r, dt = top, db = b;
        if (dl + dr > size.width && dl + dr > 0) {
            // Corners of 20 and 20 on a face 30 wide give k = 0.75: each is drawn 15 wide and the
            // middle column, now 0 wide, is skipped below. l and r stay as they were, so the whole
            // corner is still read from the image.
            const double k = size.width / (dl + dr);
            dl *= k;
            dr *= k;
        }
        if (dt + db > size.height && dt + db > 0) {
            const double k = size.height / (dt + db);
            dt *= k;
            db *= k;
        }
        // Cut lines in the image, and below them the matching ones on the face. An image 60 wide
        // with insets of 20 has sx 0, 20, 40, 60; on a face 200 wide dx is 0, 20, 180, 200, so the
        // middle 20 stretch over 160.
        const double sx[4] = {0, l, iw - r, iw}, sy[4] = {0, top, ih - b, ih};
        const double dx[4] = {0, dl, size.width - dr, size.width};
        const double dy[4] = {size.height, size.height - dt, db, 0};  // node y of the image rows above
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Passes over a slice with no size in the image, as an inset of 0 makes; the next
                // line does the same for the face.
                if (sx[col + 1] - sx[col] <= 0 || sy[row + 1] - sy[row] <= 0) continue;
                if (dx[col + 1] - dx[col] <= 0 || dy[row] - dy[row + 1] <= 0) continue;
                // Bottom left, bottom right, top left, in the same order as np: paintTexture pairs
                // them by index. dy falls as row grows, so row + 1 is the lower edge.
                const P tp[3] = {texel(sx[col], sy[row + 1]), texel(sx[col + 1], sy[row + 1]), texel(sx[col], sy[row])};
                const P np[3] = {{dx[col], dy[row + 1]}, {dx[col + 1], dy[row + 1]}, {dx[col], dy[row]}};
                const std::vector<Point> shape{Point(dx[col], dy[row + 1]), Point(dx[col + 1], dy[row + 1]),
                                               Point(dx[col + 1], dy[row]), Point(dx[col], dy[row])};
                paintTexture(pixels, tp, np, shape, rgba, CAIRO_OPERATOR_OVER);
            }
        }
    }

    void drawColorLayer(engine::LayerColor* layer, const engine::AffineTransform& t) {
        double rgba[4];
        colorOf(layer, rgba);
        if (rgba[3] <= 0) return;
        useSpace(t);
        const Size s = layer->getContentSize();
        record(layer, "colour", boxUnder(t, 0, 0, s.width, s.height));
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, 0, 0, s.width, s.height);
        cairo_set_source_rgba(m_cr, rgba[0], rgba[1], rgba[2], rgba[3]);
        cairo_fill(m_cr);
    }

    // The engine's corner colours: the start colour where the vector starts, the end colour where
    // it points, blended across the rectangle.
    void drawGradient(engine::LayerGradient* layer, const engine::AffineTransform& t) {
        double rgba[4];
        colorOf(layer, rgba);
        const Size s = layer->getContentSize();
        const Point v = layer->getVector();
        const double h = std::sqrt(v.x * v.x + v.y * v.y);
        // A zero vector has no direction, and h is a divisor below.
        if (h == 0 || s.width <= 0 || s.height <= 0 || rgba[3] <= 0) return;
        record(layer, "colour", boxUnder(t, 0, 0, s.width, s.height));
        // With a unit vector, shares divided by 2 * c stay between 0 and 1 at the corners, the
        // diagonal being the furthest case.
        const double c = std::sqrt(2.0);
        double ux = v.x / h, uy = v.y / h;
        // Stretches the vector until |ux| + |uy| equals c, so that the shares reach 0 and 1. For
        // the vector (0, -1) the top corners get 1 and the bottom ones 0; without this they get
        // about 0.85 and 0.15.
        if (layer->isCompressedInterpolation()) {
            const double h2 = 1 / (std::fabs(ux) + std::fabs(uy));
            ux *= h2 * c;
            uy *= h2 * c;
        }
        const engine::Color3B sc = layer->getStartColor(), ec = layer->getEndColor();
        // The layer's own opacity multiplies that of each end.
        const double so = rgba[3] * layer->getStartOpacity() / 255.0, eo = rgba[3] * layer->getEndOpacity() / 255.0;
        // share is the part of the start colour: 1 gives the start, 0 the end. The signs below
        // lower it for corners that lie further along the vector.
        auto corner = [&](double share) {
            return std::array<double, 4>{(ec.r + (sc.r - ec.r) * share) / 255.0, (ec.g + (sc.g - ec.g) * share) / 255.0,
                                         (ec.b + (sc.b - ec.b) * share) / 255.0, eo + (so - eo) * share};
        };
        const std::array<double, 4> bl = corner((c + ux + uy) / (2 * c)), br = corner((c - ux + uy) / (2 * c)),
                                    tl = corner((c + ux - uy) / (2 * c)), tr = corner((c - ux - uy) / (2 * c));
        useSpace(t);
        cairo_pattern_t* mesh = cairo_pattern_create_mesh();
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, 0, 0);
        cairo_mesh_pattern_line_to(mesh, s.width, 0);
        cairo_mesh_pattern_line_to(mesh, s.width, s.height);
        cairo_mesh_pattern_line_to(mesh, 0, s.height);
        // cairo numbers a patch's corners along its path, which goes round the rectangle, so the
        // top right comes before the top left.
        const std::array<double, 4>* corners[4] = {&bl, &br, &tr, &tl};
        for (unsigned int i = 0; i < 4; ++i)
            cairo_mesh_pattern_set_corner_color_rgba(mesh, i, (*corners[i])[0], (*corners[i])[1], (*corners[i])[2],
                                                     (*corners[i])[3]);
        cairo_mesh_pattern_end_patch(mesh);
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, 0, 0, s.width, s.height);
        cairo_set_source(m_cr, mesh);
        cairo_fill(m_cr);
        cairo_pattern_destroy(mesh);
    }

    // Goes over the shapes twice: first for the bounds, since the node gets one record for them
    // together, then to paint them in order. Colours come from each shape's own fill and border
    // and not from colorOf.
    void drawShapes(engine::DrawNode* shapes, const engine::AffineTransform& t) {
        useSpace(t);
        Box all{1e300, 1e300, -1e300, -1e300};
        for (const engine::DrawNode::Primitive& p : shapes->primitives()) {
            // How far the paint reaches beyond the points: a polygon by its border, a dot or
            // segment by its radius.
            const double grow = p.kind == engine::DrawNode::kPolygon ? std::max(0.0, static_cast<double>(p.borderWidth))
                                                                     : static_cast<double>(p.radius);
            if (p.points.empty()) continue;
            // A dot is drawn at its first point alone, so only that one is measured.
            const Box b = boxUnder(t, p.kind == engine::DrawNode::kDot ? std::vector<Point>{p.points[0]} : p.points, grow);
            all = Box{std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        }
        if (all.x1 >= all.x0) record(shapes, "draw", all);
        for (const engine::DrawNode::Primitive& p : shapes->primitives()) {
            cairo_new_path(m_cr);
            if (p.kind == engine::DrawNode::kDot && !p.points.empty()) {
                cairo_arc(m_cr, p.points[0].x, p.points[0].y, p.radius, 0, 2 * M_PI);
                cairo_set_source_rgba(m_cr, p.fill.r, p.fill.g, p.fill.b, p.fill.a);
                cairo_fill(m_cr);
            } else if (p.kind == engine::DrawNode::kSegment && p.points.size() >= 2) {
                cairo_move_to(m_cr, p.points[0].x, p.points[0].y);
                cairo_line_to(m_cr, p.points[1].x, p.points[1].y);
                cairo_set_line_width(m_cr, 2 * p.radius);
                cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_source_rgba(m_cr, p.fill.r, p.fill.g, p.fill.b, p.fill.a);
                cairo_stroke(m_cr);
            } else if (p.kind == engine::DrawNode::kPolygon) {
                polygon(p.points);
                cairo_set_source_rgba(m_cr, p.fill.r, p.fill.g, p.fill.b, p.fill.a);
                if (p.borderWidth > 0) {
                    // Keeps the path for the border, which is centred on the edge: a borderWidth
                    // of 1 strokes 2 wide, half of it over the fill and half outside.
                    cairo_fill_preserve(m_cr);
                    cairo_set_line_width(m_cr, 2 * p.borderWidth);
                    cairo_set_source_rgba(m_cr, p.border.r, p.border.g, p.border.b, p.border.a);
                    cairo_stroke(m_cr);
                } else {
                    cairo_fill(m_cr);
                }
            }
        }
    }

    // The timer's sprite in the timer's own space, cut to the share its percentage shows.
    void drawProgress(engine::ProgressTimer* progress, const engine::AffineTransform& t) {
        // Both kinds of timer build a clip that drawSprite runs before it paints. The record names
        // the timer and not its sprite, and is made only if the sprite was drawn.
        engine::Sprite* sprite = progress->getSprite();
        if (!sprite) return;
        const Size s = sprite->getContentSize();
        const double alpha = std::clamp(progress->getPercentage() / 100.0, 0.0, 1.0);
        const Point mid = progress->getMidpoint();
        std::function<void()> clip;
        Box shownBox = boxUnder(t, quadPoints(sprite->getQuad()));
        if (progress->getType() == engine::kProgressTimerTypeBar) {
            const Rect shown = progress->visibleBarRect();
            // Cut as the pixels are, so a bar with no width clips everything away and leaves no
            // record. A radial timer keeps the box of the whole sprite however small its share.
            shownBox = intersect(shownBox, boxUnder(t, shown.origin.x, shown.origin.y, shown.getMaxX(), shown.getMaxY()));
            clip = [=]() {
                cairo_new_path(m_cr);
                cairo_rectangle(m_cr, shown.origin.x, shown.origin.y, shown.size.width, shown.size.height);
                cairo_clip(m_cr);
            };
        } else {
            // With nothing swept there is neither paint nor record.
            if (alpha <= 0) return;
            const bool reverse = progress->isReverseDirection();
            clip = [=]() {
                if (alpha >= 1) return;
                // From twelve o'clock, clockwise (counter-clockwise reversed), in y-up space.
                const double cx = mid.x * s.width, cy = mid.y * s.height;
                // Longer than the sprite is across, so with the midpoint inside it the curved edge
                // stays outside the quad and only the two straight sides cut. A sprite 30 by 40
                // has a diagonal of 50 and gets a radius of 141.
                const double radius = 2 * (s.width + s.height) + 1;
                // At a quarter the sweep is pi / 2, so the clockwise arc runs from pi / 2 down to
                // 0, which is three o'clock.
                const double start = M_PI / 2, sweep = 2 * M_PI * alpha;
                cairo_new_path(m_cr);
                cairo_move_to(m_cr, cx, cy);
                if (reverse) cairo_arc(m_cr, cx, cy, radius, start, start + sweep);
                else cairo_arc_negative(m_cr, cx, cy, radius, start, start - sweep);
                cairo_close_path(m_cr);
                cairo_clip(m_cr);
            };
        }
        if (drawSprite(sprite, sprite->getQuad(), t, &clip)) record(progress, "gauge", shownBox, fileOf(sprite->getTexture()));
    }

    // A layout in the font at that many device pixels.
    PangoLayout* newLayout(double pixels) const {
        // The caller owns the layout and must unref it. The absolute size is in device units times
        // PANGO_SCALE, so no screen resolution enters into it.
        PangoLayout* layout = pango_layout_new(m_font.context());
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, m_font.family().c_str());
        pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        return layout;
    }

    // Lays the text out in the node's box: top left origin, y down, device pixels.
    void showText(Node* node, const engine::AffineTransform& t, const std::string& text, double fontSize,
                  const Size& box, bool wrap, int hAlign, int vAlign, bool cut = false) {
        double rgba[4];
        colorOf(node, rgba);
        // Returns before a layout is made, so there is nothing to release.
        if (text.empty() || fontSize <= 0 || rgba[3] <= 0) return;
        const double k = m_options.scale;
        PangoLayout* layout = newLayout(fontSize * k);
        // Pango needs valid UTF-8, so bad bytes are replaced in this copy; the record keeps the
        // text as it was given.
        gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
        pango_layout_set_text(layout, valid, -1);
        g_free(valid);
        // Alignments come as numbers: 0 is left or top, 1 centre, 2 right or bottom.
        const PangoAlignment align = hAlign == 0 ? PANGO_ALIGN_LEFT : hAlign == 2 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
        pango_layout_set_alignment(layout, align);
        const double boxW = box.width * k, boxH = box.height * k;
        if (wrap && boxW > 0) {
            // With a width set, pango aligns each line within it and x below stays 0. WORD_CHAR
            // also breaks inside a word that is too long for a line of its own.
            pango_layout_set_width(layout, static_cast<int>(boxW * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        PangoRectangle ink, logical;
        // logical, the space the lines take, places the text; ink, what the glyphs cover, is what
        // gets recorded.
        pango_layout_get_extents(layout, &ink, &logical);
        const double lw = static_cast<double>(logical.width) / PANGO_SCALE;
        const double lh = static_cast<double>(logical.height) / PANGO_SCALE;
        double x = 0;
        // A text wider or taller than the box the engine measured stays centred on it.
        if (!(wrap && boxW > 0)) x = lw > boxW || hAlign == 1 ? (boxW - lw) / 2 : hAlign == 2 ? boxW - lw : 0;
        // Text 30 high in a box 20 high starts at -5, so it sticks out evenly. When it is cut to
        // the box the alignment holds instead, and a top-aligned label keeps its first lines.
        const double y = (lh > boxH && !cut) || vAlign == 1 ? (boxH - lh) / 2 : vAlign == 2 ? boxH - lh : 0;
        // A text of spaces has no ink and so no record.
        if (ink.width > 0 && ink.height > 0) {
            // The glyphs' extent in the node's space (points, y up), and whether it fits the box.
            const double ix = x + static_cast<double>(ink.x) / PANGO_SCALE, iy = y + static_cast<double>(ink.y) / PANGO_SCALE;
            // Dividing by k returns to points, and subtracting from the height turns y over: at k
            // 2 in a box 40 high, ink from 10 to 50 pixels down spans y 15 to 35.
            Box glyphs{ix / k, box.height - (iy + static_cast<double>(ink.height) / PANGO_SCALE) / k,
                       (ix + static_cast<double>(ink.width) / PANGO_SCALE) / k, box.height - iy / k};
            // Asked before the extent is cut to the box, or a cut text would seem to fit.
            const bool fits = fitsIn(glyphs, box);
            if (cut) glyphs = intersect(glyphs, Box{0, 0, box.width, box.height});
            if (!glyphs.empty()) record(node, "text", boxUnder(t, glyphs.x0, glyphs.y0, glyphs.x1, glyphs.y1), std::string(), text, !fits);
        }
        useSpace(t);
        // Moves the origin to the box's top left and turns y downwards; 1 / k then cancels the
        // picture's scale, so the layout is drawn in the pixels it was measured in.
        cairo_translate(m_cr, 0, box.height);
        cairo_scale(m_cr, 1 / k, -1 / k);
        cairo_save(m_cr);
        if (cut) {
            // A label of fixed dimensions shows only what fits them.
            cairo_new_path(m_cr);
            cairo_rectangle(m_cr, 0, 0, boxW, boxH);
            cairo_clip(m_cr);
        }
        cairo_move_to(m_cr, x, y);
        cairo_set_source_rgba(m_cr, rgba[0], rgba[1], rgba[2], rgba[3]);
        pango_cairo_update_layout(m_cr, layout);
        pango_cairo_show_layout(m_cr, layout);
        cairo_restore(m_cr);
        cairo_new_path(m_cr);
        g_object_unref(layout);
    }

    void drawLabel(engine::LabelTTF* label, const engine::AffineTransform& t) {
        // A width of 0 means no set dimensions, hence no wrapping. A width without a height wraps
        // the text but does not cut it.
        const Size dims = label->getDimensions();
        const bool boxed = dims.width > 0;
        // Without dimensions the box is the text's own size: centred in it.
        showText(label, t, label->getString(), label->getFontSize(), label->getContentSize(), boxed,
                 boxed ? label->getHorizontalAlignment() : 1, boxed ? label->getVerticalAlignment() : 1,
                 boxed && dims.height > 0);
    }

    // Each character the font has, in the cell the engine laid it out in (centred in it), on its
    // line of the font's line height (the font's line centred in it); lines aligned as the label says.
    void drawBitmapLabel(engine::LabelBMFont* label, const engine::AffineTransform& t) {
        // Draws outlines from the same font as other texts and takes only positions and sizes from
        // the bitmap font, whose image is not read here.
        engine::BMFontConfiguration* config = label->getConfiguration();
        const std::vector<engine::LabelBMFont::Place>& places = label->getPlaces();
        double rgba[4];
        colorOf(label, rgba);
        if (!config || places.empty() || rgba[3] <= 0) return;
        // The font's pixels in points, at the factor the label was laid out at.
        const double scale = label->getLayoutScale() > 0 ? label->getLayoutScale() : 1;
        // The size may be negative, so its magnitude counts; 0 falls back to the line height.
        double size = std::abs(config->getFontSize());
        if (size == 0) size = config->getLineHeight();
        const double k = m_options.scale, lineHeight = config->getLineHeight() / scale;
        const Size box = label->getContentSize();
        // Each line's width is needed before any character is drawn, to align it: the furthest end
        // of a cell on it. Cells at 0 with advance 8 and at 8 with advance 10 give 18.
        std::vector<double> widths;
        for (const engine::LabelBMFont::Place& p : places) {
            if (widths.size() <= p.line) widths.resize(p.line + 1, 0);
            widths[p.line] = std::max(widths[p.line], static_cast<double>(p.x + p.advance));
        }
        const int align = label->getAlignment();
        PangoLayout* layout = newLayout(size / scale * k);
        useSpace(t);
        // As in showText, from here on units are device pixels, y down from the box's top left.
        // The matrix is not put back, as the next drawing or clipping step sets its own.
        cairo_translate(m_cr, 0, box.height);
        cairo_scale(m_cr, 1 / k, -1 / k);
        cairo_set_source_rgba(m_cr, rgba[0], rgba[1], rgba[2], rgba[3]);
        // The glyphs' extent in device pixels from the box's top left, y down.
        Box ink{1e300, 1e300, -1e300, -1e300};
        // What it draws: the characters shown, a line feed between lines.
        std::string drawn;
        unsigned int line = 0;
        for (const engine::LabelBMFont::Place& p : places) {
            char utf8[8] = {};
            const int length = g_unichar_to_utf8(p.codePoint, utf8);
            drawn.append(p.line - line, '\n');
            line = p.line;
            drawn.append(utf8, static_cast<size_t>(length));
            // One layout serves for all the characters, its text replaced each time.
            pango_layout_set_text(layout, utf8, length);
            PangoRectangle inked, logical;
            pango_layout_get_extents(layout, &inked, &logical);
            const double spare = box.width - widths[p.line];
            const double start = align == 1 ? spare / 2 : align == 2 ? spare : 0;
            // The middle of the cell less half the layout's width. At k 2 with start 0, x 10 and
            // advance 8, the middle is at 28 pixels, and a character 12 wide starts at 22.
            const double x = (start + p.x + p.advance / 2.0) * k - static_cast<double>(logical.width) / PANGO_SCALE / 2;
            const double y = (p.line + 0.5) * lineHeight * k - static_cast<double>(logical.height) / PANGO_SCALE / 2;
            // A space has no ink and must not widen the extent.
            if (inked.width > 0 && inked.height > 0) {
                const double ix = x + static_cast<double>(inked.x) / PANGO_SCALE;
                const double iy = y + static_cast<double>(inked.y) / PANGO_SCALE;
                ink = Box{std::min(ink.x0, ix), std::min(ink.y0, iy),
                          std::max(ink.x1, ix + static_cast<double>(inked.width) / PANGO_SCALE),
                          std::max(ink.y1, iy + static_cast<double>(inked.height) / PANGO_SCALE)};
            }
            cairo_move_to(m_cr, x, y);
            pango_cairo_update_layout(m_cr, layout);
            pango_cairo_show_layout(m_cr, layout);
        }
        cairo_new_path(m_cr);
        g_object_unref(layout);
        // Still inside out when no character had ink, so there is nothing to record.
        if (ink.x1 < ink.x0) return;
        // In the node's space (points, y up), and whether it fits the box.
        const Box glyphs{ink.x0 / k, box.height - ink.y1 / k, ink.x1 / k, box.height - ink.y0 / k};
        record(label, "text", boxUnder(t, glyphs.x0, glyphs.y0, glyphs.x1, glyphs.y1), std::string(), drawn,
               !fitsIn(glyphs, box));
    }

    cairo_t* m_cr;
    const ScenePicture::Options& m_options;
    const Font& m_font;
    // Must not be null; visit and record write to it unchecked.
    DrawnNodes* m_drawn;
    // The part of the window being drawn, and the clips above the node being drawn.
    std::string m_in = "screen";
    bool m_world = false;
    // Each entry is already cut by the one below it, and an empty stack means no bound.
    std::vector<Box> m_clips;
    cairo_matrix_t m_base;
    // Keyed by path, so a file is decoded once for each Painter however many sprites share it.
    std::map<std::string, SurfacePtr> m_textures;
    std::string m_error;
};

// The font of a file, read once while the file stays as it was (size and time of change).
const Font* fontFor(const std::string& file, std::string* error) {
    // A font with the file size and change time it was read at, which tell whether it still
    // matches the file.
    struct Loaded {
        off_t size;
        struct timespec changed;
        std::unique_ptr<Font> font;
    };
    // Kept to the end of the process: fontconfig and pango keep caches of their own past any one use.
    static std::map<std::string, Loaded>& loaded = *new std::map<std::string, Loaded>();
    struct stat st {};
    // A missing, irregular or unreadable file also drops its cached font, so it is read afresh
    // once it is back. error must not be null here.
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(file.c_str(), R_OK) != 0) {
        loaded.erase(file);
        *error = "cannot read the font file " + file;
        return nullptr;
    }
    auto it = loaded.find(file);
    if (it != loaded.end() && it->second.size == st.st_size && it->second.changed.tv_sec == st.st_mtim.tv_sec &&
        it->second.changed.tv_nsec == st.st_mtim.tv_nsec)
        return it->second.font.get();
    // Destroys the font of a changed file, so a pointer returned earlier for that file must not be
    // kept across a later call.
    loaded.erase(file);
    std::unique_ptr<Font> font(new Font());
    // The entry is made only after a good load, so a failure is not cached and the next call tries
    // again.
    if (!font->load(file, error)) return nullptr;
    Loaded& entry = loaded[file];
    entry.size = st.st_size;
    entry.changed = st.st_mtim;
    entry.font = std::move(font);
    return entry.font.get();
}

// Gives false so that a caller can return it directly; error may be null.
bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Draws into a new surface (null after setting the error).
SurfacePtr render(Node* root, const ScenePicture::Options& o, DrawnNodes* drawn, std::string* error) {
    if (!root) {
        fail(error, "no node tree to draw");
        return nullptr;
    }
    // Sizes of at least 1 give the surface pixels, and the text methods divide by the scale.
    if (o.scale < 1 || o.designWidth < 1 || o.designHeight < 1 || o.scale > 16) {
        fail(error, "picture size out of range");
        return nullptr;
    }
    // fontFor and load write their error unchecked, so they get a string of their own and the
    // caller's may be null.
    std::string why;
    const Font* font = fontFor(o.fontFile, &why);
    if (!font) {
        fail(error, why);
        return nullptr;
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, o.designWidth * o.scale, o.designHeight * o.scale));
    cairo_t* cr = cairo_create(surface.get());
    // The cleared frame: opaque black.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Filled apart from the caller's records, so a failed drawing leaves those untouched.
    DrawnNodes recorded;
    Painter painter(cr, o, *font, &recorded);
    painter.visit(root);
    // An error sticks to a cairo context, so one look after the walk catches any made during it,
    // and also a surface that could not be created. It has to be read before the context is
    // destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (painter.failed()) {
        fail(error, painter.error());
        return nullptr;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        fail(error, std::string("drawing failed: ") + cairo_status_to_string(status));
        return nullptr;
    }
    cairo_surface_flush(surface.get());
    // Only the nodes and lists are replaced; name, kind, header and footer stay as the caller set
    // them.
    if (drawn) {
        drawn->nodes = std::move(recorded.nodes);
        drawn->lists = std::move(recorded.lists);
    }
    return surface;
}

}  // namespace

// The shorter forms of write and draw only fill in defaults and pass on to the longest one.
bool ScenePicture::write(Node* root, const std::string& path, std::string* error) {
    return write(root, path, Options(), error);
}

bool ScenePicture::write(Node* root, const std::string& path, const Options& options, std::string* error) {
    return write(root, path, options, nullptr, error);
}

bool ScenePicture::write(Node* root, const std::string& path, const Options& options, DrawnNodes* drawn,
                         std::string* error) {
    if (path.empty()) return fail(error, "no picture path given");
    SurfacePtr surface = render(root, options, drawn, error);
    // From here on drawn is already filled, even if the encoding or the file then fails.
    if (!surface) return false;
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendTo, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        return fail(error, "cannot write the picture " + path + ": " + cairo_status_to_string(status));
    // Written beside the target and renamed over it: no half-written picture at the path.
    return ReplacingFile::write(path, png, "the picture ", error);
}

bool ScenePicture::draw(Node* root, const Options& options, Pixels* out, std::string* error) {
    return draw(root, options, out, nullptr, error);
}

bool ScenePicture::draw(Node* root, const Options& options, Pixels* out, DrawnNodes* drawn, std::string* error) {
    SurfacePtr surface = render(root, options, drawn, error);
    if (!surface) return false;
    // Without out the call still draws, to fill drawn and to report errors.
    if (!out) return true;
    const int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    out->width = w;
    out->height = h;
    // Row by row from the top, w values a row; the product is taken in size_t so that it does not
    // overflow int.
    out->rgb.assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // Drops the alpha byte, so 0xff204060 becomes 0x204060. The frame began as opaque black,
        // so the premultiplied colours are already the final ones.
        for (int x = 0; x < w; ++x) out->rgb[static_cast<size_t>(y) * w + x] = row[x] & 0xffffffu;
    }
    return true;
}

}  // namespace picture
