// What a picture draws, as data: each drawing node once, in draw order, with the box it draws
// (cut by scroll views and clipping nodes), its part of the window, its picture's file, its text
// and whether the text's glyphs fit its box; written as JSON that two runs give alike and that
// reads back as written.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ScrollView.h"
#include "picture/DrawnNodes.h"
#include "picture/ScenePicture.h"
#include "support/TestSupport.h"

using engine::Point;
using engine::Size;
using picture::DrawnNodes;
using picture::ScenePicture;

namespace {

// Makes an opaque, wholly red picture. A failed ASSERT leaves only this helper and not the calling
// test, so callers also check the sprite they make from the file.
void writePng(const std::string& path, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

// Goes through DrawnNodes::number, so boxes are compared as the JSON writes them, to a hundredth:
// a corner computed as 30.004 reads as 30, and float noise cannot fail a test. The corners come as
// left, bottom, right, top in design points, with y up.
std::string boxOf(const DrawnNodes::Node& n) {
    return "[" + DrawnNodes::number(n.box.x0) + ", " + DrawnNodes::number(n.box.y0) + ", " +
           DrawnNodes::number(n.box.x1) + ", " + DrawnNodes::number(n.box.y1) + "]";
}

class DrawnNodesTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Runs before and after each test, because the director, the two caches and the pool are
    // shared by the whole process. The pool is drained last, so that whatever the earlier steps
    // leave in it goes too.
    static void reset() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::AutoreleasePool::current()->drain();
    }

    // Passes null for the pixels, so only the record of nodes is asked for. A failed draw is
    // reported but the record is still returned, perhaps empty; callers therefore ASSERT the
    // number of nodes before they index it.
    DrawnNodes drawn(engine::Node* root, const ScenePicture::Options& options = ScenePicture::Options()) {
        DrawnNodes d;
        std::string error;
        EXPECT_TRUE(ScenePicture::draw(root, options, nullptr, &d, &error)) << error;
        return d;
    }

    // File names are appended to path() with no separator between.
    testsupport::TempDir tmp;
};

// Ten nodes go below the scene and six of them draw. The expected order is under, layer, sprite,
// plain, label, cut: siblings in the order they were added, apart from the child with negative z.
TEST_F(DrawnNodesTest, EachNodeThatDrawsIsRecordedInDrawOrderWithTheBoxItDraws) {
    writePng(tmp.path() + "red.png", 8, 8);
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 100, 60);
    layer->setPosition(Point(10, 20));
    layer->setLayoutMemberName("panel");
    scene->addChild(layer);
    // Drawn before its parent (negative z), half see-through.
    engine::LayerColor* under = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 200, 10);
    under->setOpacity(128);
    // The child sits at its parent's origin, so its box starts at (10, 20) and runs 200 by 10 to
    // (210, 30). It is wider than the layer and is not cut by it, since a plain parent does not
    // clip.
    layer->addChild(under, -1);
    engine::Sprite* sprite = engine::Sprite::create(tmp.path() + "red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(Point(200, 300));
    // 8 pixels times 4 is 32 points, centred on the position: 200 - 16 = 184 to 216 across, 300 -
    // 16 = 284 to 316 up.
    sprite->setScale(4);
    scene->addChild(sprite);
    // A sprite given no texture draws a plain quad: recorded with no file.
    engine::Sprite* plain = engine::Sprite::create();
    // The rectangle is what gives this sprite a size, 10 by 10 around (300, 470), hence the box
    // from (295, 465) to (305, 475). The sprite without a rectangle further down has no size and
    // is left out.
    plain->setTextureRect(engine::Rect(0, 0, 10, 10));
    plain->setPosition(Point(300, 470));
    scene->addChild(plain);
    engine::LabelTTF* label = engine::LabelTTF::create("テスト", "Helvetica", 20);
    label->setPosition(Point(160, 420));
    scene->addChild(label);
    // A label of fixed dimensions too small for its text: cut to them.
    engine::LabelTTF* cut = engine::LabelTTF::create("とても長い文章が入る", "Helvetica", 12, Size(40, 12),
                                                     engine::kTextAlignmentLeft);
    // With the anchor in the lower left corner the position is the corner of the box, so the 40 by
    // 12 label covers 20 to 60 across and 200 to 212 up, the limits checked at the end.
    cut->setAnchorPoint(Point(0, 0));
    cut->setPosition(Point(20, 200));
    scene->addChild(cut);
    // Nothing drawn: hidden, fully see-through, of no size, or an empty text.
    engine::LayerColor* hidden = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 320, 480);
    hidden->setVisible(false);
    scene->addChild(hidden);
    engine::LayerColor* clear = engine::LayerColor::create(engine::Color4B(0, 0, 255, 0), 320, 480);
    scene->addChild(clear);
    scene->addChild(engine::Sprite::create());
    scene->addChild(engine::LabelTTF::create("", "Helvetica", 20));

    const DrawnNodes d = drawn(scene);
    // Stops the test on a wrong count, since the fixed indices below would otherwise read past the
    // end or compare the wrong nodes.
    ASSERT_EQ(d.nodes.size(), 6u);
    EXPECT_EQ(d.nodes[0].kind, "colour");
    EXPECT_EQ(boxOf(d.nodes[0]), "[10, 20, 210, 30]");
    EXPECT_EQ(d.nodes[0].opacity, 128);
    EXPECT_EQ(d.nodes[0].className, "LayerColor");
    EXPECT_EQ(d.nodes[1].member, "panel");
    EXPECT_EQ(boxOf(d.nodes[1]), "[10, 20, 110, 80]");
    EXPECT_EQ(d.nodes[1].opacity, 255);
    EXPECT_EQ(d.nodes[2].kind, "picture");
    EXPECT_EQ(d.nodes[2].className, "Sprite");
    EXPECT_EQ(boxOf(d.nodes[2]), "[184, 284, 216, 316]");
    EXPECT_EQ(d.nodes[2].texture, tmp.path() + "red.png");
    EXPECT_EQ(d.nodes[3].kind, "picture");
    EXPECT_EQ(d.nodes[3].texture, "");
    EXPECT_EQ(boxOf(d.nodes[3]), "[295, 465, 305, 475]");
    // No parts were given in the options, so each node falls to the default, "screen".
    for (const DrawnNodes::Node& n : d.nodes) EXPECT_EQ(n.in, "screen");

    // The text's box is its glyphs' extent, inside the label's box when they fit it.
    const DrawnNodes::Node& text = d.nodes[4];
    EXPECT_EQ(text.kind, "text");
    EXPECT_EQ(text.className, "LabelTTF");
    EXPECT_EQ(text.text, "テスト");
    const engine::Rect box = label->boundingBox();
    // Glyph ink may reach slightly past the advances that a label's box is built from, so half a
    // point of slack is left on either side.
    EXPECT_GT(text.box.x0, box.origin.x - 0.5);
    EXPECT_LT(text.box.x1, box.getMaxX() + 0.5);
    // A box around one or two of the three glyphs would stay below 80 per cent of the label's
    // width, so this shows that the whole text was counted.
    EXPECT_GT(text.box.width(), box.size.width * 0.8);
    EXPECT_GT(text.box.height(), 10);
    EXPECT_FALSE(text.clipped);
    // What does not fit is cut at the box and said to be.
    const DrawnNodes::Node& cutText = d.nodes[5];
    EXPECT_TRUE(cutText.clipped);
    EXPECT_GE(cutText.box.x0, 20);
    EXPECT_LE(cutText.box.x1, 60);
    EXPECT_GE(cutText.box.y0, 200);
    EXPECT_LE(cutText.box.y1, 212);
}

// Each clipping parent has a child larger than its opening, so the recorded box has to be the
// overlap of the two and not the child's own size.
TEST_F(DrawnNodesTest, BoxesAreCutByScrollViewsAndClippingNodesButNotAtTheWindowsEdge) {
    engine::Scene* scene = engine::Scene::create();
    engine::ScrollView* scroll = engine::ScrollView::create(Size(50, 50));
    scroll->setPosition(Point(100, 100));
    scroll->setLayoutMemberName("list");
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 200, 200);
    // The view covers 100 to 150 both ways. The row starts at 100 - 20 = 80 and ends at 280, so it
    // overhangs the view on all four sides and is cut to exactly the view.
    row->setPosition(Point(-20, -20));
    scroll->getContainer()->addChild(row);
    // Scrolled out of the view: draws nothing.
    engine::LayerColor* away = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 10, 10);
    away->setPosition(Point(0, 300));
    scroll->getContainer()->addChild(away);
    scene->addChild(scroll);

    engine::DrawNode* stencil = engine::DrawNode::create();
    // The square is in the clipping node's own space. With the node at (200, 300) it covers 200 to
    // 240 and 300 to 340, and the 100 by 100 child is cut to that.
    const Point square[4] = {Point(0, 0), Point(40, 0), Point(40, 40), Point(0, 40)};
    stencil->drawPolygon(square, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F());
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(Point(200, 300));
    clip->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 100, 100));
    scene->addChild(clip);
    // Past the window: its whole box.
    engine::LayerColor* wide = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 400, 10);
    // Runs from -40 to 360 in a window 320 wide; both ends are kept in the record, unlike those
    // cut by a view.
    wide->setPosition(Point(-40, 0));
    scene->addChild(wide);

    DrawnNodes d = drawn(scene);
    ASSERT_EQ(d.nodes.size(), 3u);
    EXPECT_EQ(boxOf(d.nodes[0]), "[100, 100, 150, 150]");
    EXPECT_EQ(boxOf(d.nodes[1]), "[200, 300, 240, 340]");
    EXPECT_EQ(boxOf(d.nodes[2]), "[-40, 0, 360, 10]");
    // A list names its rows as a range of indices into nodes: first is where they start, count how
    // many there are. The row scrolled out of view was never recorded, so the count is 1 and not
    // 2.
    ASSERT_EQ(d.lists.size(), 1u);
    EXPECT_EQ(d.lists[0].className, "ScrollView");
    EXPECT_EQ(d.lists[0].member, "list");
    EXPECT_EQ(d.lists[0].first, 0u);
    EXPECT_EQ(d.lists[0].count, 1u);
    EXPECT_EQ(DrawnNodes::number(d.lists[0].box.x0) + " " + DrawnNodes::number(d.lists[0].box.y1), "100 150");

    // An inverted stencil shows around it: no cut.
    clip->setInverted(true);
    // The same tree is drawn again into a fresh record. The shape left by an inverted stencil is
    // no longer a box, so the child keeps its full 100 by 100.
    d = drawn(scene);
    ASSERT_EQ(d.nodes.size(), 3u);
    EXPECT_EQ(boxOf(d.nodes[1]), "[200, 300, 300, 400]");
}

// The header, the dialog and the inner node are plain nodes that draw nothing themselves; they
// only decide how the four colour layers below them are labelled.
TEST_F(DrawnNodesTest, NodesBelowAPartAreDrawnInItAndNodesBelowAWorldInTheWorld) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* header = engine::Node::create();
    header->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 320, 60));
    engine::Node* dialog = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    inner->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 100, 100));
    dialog->addChild(inner);
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 320, 480));
    scene->addChild(header);
    scene->addChild(dialog);
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 10, 10));
    ScenePicture::Options options;
    // Parts and worlds are looked up by node pointer, so the same nodes must be in the tree that
    // is drawn.
    options.parts[header] = "header";
    options.parts[dialog] = "dialog";
    options.worlds.insert(inner);
    const DrawnNodes d = drawn(scene, options);
    ASSERT_EQ(d.nodes.size(), 4u);
    EXPECT_EQ(d.nodes[0].in, "screen");
    EXPECT_EQ(d.nodes[1].in, "header");
    // The layer hangs below inner, which is no part itself, so the label is carried down from the
    // dialog two levels up. The same layer is also in the world, as the two marks are independent.
    EXPECT_EQ(d.nodes[2].in, "dialog");
    // Added after the dialog, this layer is "screen" again: a part ends with its own subtree.
    EXPECT_EQ(d.nodes[3].in, "screen");
    // Only what lies below the world's node is in it, and the world ends with it.
    EXPECT_FALSE(d.nodes[0].world);
    EXPECT_FALSE(d.nodes[1].world);
    EXPECT_TRUE(d.nodes[2].world);
    EXPECT_FALSE(d.nodes[3].world);
}

TEST_F(DrawnNodesTest, TheJsonHasItsKeysInOrderAndNumbersToAHundredthAndReadsBackAsWritten) {
    // Numbers are rounded to two places and lose their trailing zeros. A small negative must come
    // out as "0", not "-0", and a tiny value must not turn into exponent form, or equal pictures
    // could give different text.
    EXPECT_EQ(DrawnNodes::number(3), "3");
    EXPECT_EQ(DrawnNodes::number(12.5), "12.5");
    EXPECT_EQ(DrawnNodes::number(-2.25), "-2.25");
    EXPECT_EQ(DrawnNodes::number(0.126), "0.13");
    EXPECT_EQ(DrawnNodes::number(-0.004), "0");
    EXPECT_EQ(DrawnNodes::number(1e-9), "0");

    // Filled by hand, without drawing, so that each field has a known value and the quotes, line
    // break and backslash all need escaping.
    DrawnNodes d;
    d.name = "Screen \"one\"";
    d.kind = "dialog";
    d.header = true;
    DrawnNodes::Node n;
    n.kind = "text";
    n.className = "LabelTTF";
    n.member = "title";
    n.in = "dialog";
    n.world = true;
    // 30.004 and -0.001 are written as 30 and 0, so rounding is tested inside a box as well.
    n.box = {1, 2.5, 30.004, -0.001};
    n.text = "二行\nの\\文";
    n.clipped = true;
    n.opacity = 200;
    d.nodes.push_back(n);
    // The fields not set here show the defaults of a node in the expected text: in "screen", no
    // world, a zero box, not clipped, opacity 255.
    DrawnNodes::Node p;
    p.kind = "picture";
    p.className = "Sprite";
    p.texture = "/bg.png";
    d.nodes.push_back(p);
    // The range starts at 1 and holds 1 row, ending at 2, which is the number of nodes: the
    // furthest a list may reach and still be read back.
    d.lists.push_back({"TableView", "list", {0, 81, 320, 400}, 1, 1});
    const std::string json = d.json();
    EXPECT_EQ(json,
              "{\"name\": \"Screen \\\"one\\\"\", \"kind\": \"dialog\", \"header\": true, \"footer\": false, \"nodes\": [\n"
              "  {\"kind\": \"text\", \"class\": \"LabelTTF\", \"member\": \"title\", \"in\": \"dialog\", \"world\": true, \"box\": [1, 2.5, "
              "30, 0], \"texture\": \"\", \"text\": \"二行\\nの\\\\文\", \"clipped\": true, \"opacity\": 200},\n"
              "  {\"kind\": \"picture\", \"class\": \"Sprite\", \"member\": \"\", \"in\": \"screen\", \"world\": false, \"box\": [0, 0, 0, 0], "
              "\"texture\": \"/bg.png\", \"text\": \"\", \"clipped\": false, \"opacity\": 255}\n"
              "], \"lists\": [\n"
              "  {\"class\": \"TableView\", \"member\": \"list\", \"box\": [0, 81, 320, 400], \"first\": 1, \"count\": 1}\n"
              "]}\n");
    DrawnNodes back;
    std::string error;
    ASSERT_TRUE(DrawnNodes::parse(json, &back, &error)) << error;
    // Compares the written text and not the fields: 30.004 comes back as 30, so the structs
    // differ, but text that is already rounded must be written again without change.
    EXPECT_EQ(back.json(), json);

    struct Bad {
        std::string text;
        std::string why;
    };
    // Several inputs lack more than one key, so the expected messages also fix which is reported
    // first: a node with only "kind" is refused for "class", the next key. In the last one, rows 0
    // to 2 are claimed of an empty list of nodes.
    const Bad bad[] = {
        {"not json", "not a JSON object"},
        {"{\"name\": \"a\", \"kind\": \"screen\", \"header\": false, \"footer\": false}", "no list \"nodes\""},
        {"{\"name\": 1, \"kind\": \"screen\", \"header\": false, \"footer\": false, \"nodes\": []}", "no text \"name\""},
        {"{\"name\": \"a\", \"kind\": \"screen\", \"header\": false, \"footer\": false, \"nodes\": [{\"kind\": \"text\"}]}",
         "no text \"class\""},
        {"{\"name\": \"a\", \"kind\": \"screen\", \"header\": false, \"footer\": false, \"nodes\": [{\"kind\": "
         "\"text\", \"class\": \"A\", \"member\": \"\", \"in\": \"screen\", \"box\": [0, 0, 1, 1]}]}",
         "no true or false \"world\""},
        {"{\"name\": \"a\", \"kind\": \"screen\", \"header\": false, \"footer\": false, \"nodes\": [], \"lists\": "
         "[{\"class\": \"A\", \"member\": \"\", \"box\": [0, 0, 1, 1], \"first\": 0, \"count\": 2}]}",
         "a list's rows beyond its nodes"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        DrawnNodes out;
        std::string why;
        EXPECT_FALSE(DrawnNodes::parse(b.text, &out, &why));
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(why, b.why);
    }
}

TEST_F(DrawnNodesTest, WrittenWholeOrNotAtAllAndAlikeFromTwoPictures) {
    writePng(tmp.path() + "red.png", 8, 8);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = engine::Sprite::create(tmp.path() + "red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(Point(100, 100));
    // A turned node has corners that are not whole numbers, which makes the comparison of two runs
    // depend on the same sums and the same rounding.
    sprite->setRotation(10);
    scene->addChild(sprite);
    engine::LabelTTF* label = engine::LabelTTF::create("ひらがなとABC 123", "Helvetica", 14, Size(100, 0),
                                                       engine::kTextAlignmentLeft);
    label->setPosition(Point(80, 200));
    label->setRotation(10);
    scene->addChild(label);
    DrawnNodes a, b;
    std::string error;
    // One call writes the PNG and fills the record. The scene is not touched between the two
    // calls, so any difference comes from the drawing itself.
    ASSERT_TRUE(ScenePicture::write(scene, tmp.path() + "a.png", ScenePicture::Options(), &a, &error)) << error;
    ASSERT_TRUE(ScenePicture::write(scene, tmp.path() + "b.png", ScenePicture::Options(), &b, &error)) << error;
    ASSERT_EQ(a.nodes.size(), 2u);
    ASSERT_TRUE(a.write(tmp.path() + "a.json", &error)) << error;
    ASSERT_TRUE(b.write(tmp.path() + "b.json", &error)) << error;
    EXPECT_EQ(testsupport::readFile(tmp.path() + "a.json"), a.json());
    EXPECT_EQ(testsupport::readFile(tmp.path() + "a.json"), testsupport::readFile(tmp.path() + "b.json"));

    // A folder that is not there: named, nothing written.
    EXPECT_FALSE(a.write(tmp.path() + "none/a.json", &error));
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // reason after the colon is left open.
    EXPECT_EQ(error.rfind("cannot write " + tmp.path() + "none/a.json: ", 0), 0u) << error;
    struct stat st {};
    // The missing folder must not have been created by the failed write either.
    EXPECT_NE(stat((tmp.path() + "none").c_str(), &st), 0);
}

}  // namespace
