// Building screens, cells and widget groups from layout files at the sizes the bars leave.
#include <fstream>
#include <functional>

#include "UI/LoaderInfo.h"
#include "UI/Reader.h"
#include "engine/device/FileUtils.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "host_fixture.h"

using namespace N_UI;

namespace {

// Names and load functions are parallel tables matched by index, and the leading 1 in each
// descriptor is their length. They live at namespace scope because a built screen keeps a pointer
// into the name table.
const char* const kProbeNames[] = {"HostProbe"};
const LoadFunc kProbeFuncs[] = {&loaderFunc<HostProbeLoader>};
const LoaderInfo2 kProbe2 = {1, kProbeNames, kProbeFuncs};

// The two flags say which bars the screen has to leave room for.
LoaderInfo kProbeInfo(bool header, bool footer) { return {1, kProbeNames, kProbeFuncs, header, footer}; }
TransInfo kProbeTrans(bool header, bool footer) { return {1, kProbeNames, kProbeFuncs, header, footer}; }

const char* const kItemNames[] = {"HostItem"};
const LoadFunc kItemFuncs[] = {&loaderFunc<HostItemLoader>};

// A failed load gives (-1, -1), which equals no expected size, so the case fails with its
// description instead of crashing on null.
engine::Size sizeOf(engine::Node* node) { return node ? node->getContentSize() : engine::Size(-1, -1); }

// Writes a sheet with a single 8 x 8 frame, a.png, at the origin of the given picture. The picture
// name goes into the XML unescaped, so it must hold no markup characters.
void writeSheet(const std::string& path, const std::string& image) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
           "<key>width</key><integer>8</integer><key>height</key><integer>8</integer><key>offsetX</key><real>0</real>"
           "<key>offsetY</key><real>0</real><key>originalWidth</key><integer>8</integer><key>originalHeight</key>"
           "<integer>8</integer></dict></dict><key>metadata</key><dict><key>format</key><integer>0</integer>"
           "<key>textureFileName</key><string>"
        << image << "</string></dict></dict></plist>\n";
}

class HostLoaderTest : public HostTest {};

// Every loading operation on both window shapes: what it reads at.
TEST_F(HostLoaderTest, SizeRuleForEveryOperationAndBarCombination) {
    // The lambdas that pass a loader array take the address of this variable as an array of one.
    // They capture it by reference, because it gets its value only just before each load.
    engine::LayoutNodeLoader* probeLoader = nullptr;
    struct Case {
        const char* what;
        std::function<engine::Node*()> load;
        // Operations that take no bar flags have false for both bars below, so with the rule on
        // they lose only the tall window's 20 points.
        bool rule;  // the size rule applies (else the window size)
        bool header, footer;
    };
    std::vector<Case> cases = {
        {"loadCCB(LoaderInfo2)", [] { return loadCCB(kProbe2); }, false, false, false},
        {"loadCCB(file, LoaderInfo2)", [] { return loadCCB("HostProbe", kProbe2); }, false, false, false},
        {"loadCCBFullScreenNS", [] { return loadCCBFullScreenNS(kProbe2); }, false, false, false},
        {"loadCCB(file, class, loader)",
         [] { return loadCCB("HostProbe", "HostProbe", HostProbeLoader::loader()); }, false, false, false},
        {"loadCCBFullScreen(LoaderInfo2)", [] { return loadCCBFullScreen(kProbe2); }, true, false, false},
        {"loadCCBFullScreen(names, loaders)",
         [&] {
             return loadCCBFullScreen(kProbeNames, &probeLoader, 1);
         },
         true, false, false},
        {"loadCCBFullScreen(name, loader)", [] { return loadCCBFullScreen("HostProbe", HostProbeLoader::loader()); },
         true, false, false},
    };
    // Seven operations above, eight for each of the four bar combinations and one after the loop
    // make 40 cases, each run on both window shapes. The lambdas copy h and f, since the loop
    // variables are gone when they run.
    for (bool h : {false, true}) {
        for (bool f : {false, true}) {
            cases.push_back({"loadCCB2(LoaderInfo)", [h, f] { return loadCCB2(kProbeInfo(h, f)); }, true, h, f});
            cases.push_back({"loadCCB(TransInfo)", [h, f] { return loadCCB(kProbeTrans(h, f)); }, true, h, f});
            cases.push_back(
                {"loadCCB2(names, funcs)", [h, f] { return loadCCB2(kProbeNames, kProbeFuncs, 1, h, f); }, true, h, f});
            cases.push_back({"loadCCB(names, loaders)",
                             [&probeLoader, h, f] {
                                 return loadCCB(kProbeNames, &probeLoader, 1, h, f);
                             },
                             true, h, f});
            cases.push_back({"loadCCB(name, loader)",
                             [h, f] { return loadCCB("HostProbe", HostProbeLoader::loader(), h, f); }, true, h, f});
            cases.push_back({"Reader(LoaderInfo)",
                             [h, f] { return Reader(kProbeInfo(h, f)).read(); }, true, h, f});
            cases.push_back({"loadCCB(LoaderInfo3) fitting",
                             [h, f] {
                                 LoaderInfo3 info = {1, kProbeNames, kProbeFuncs, nullptr, true, h, f};
                                 return loadCCB(info);
                             },
                             true, h, f});
            // Same bar flags, but with the fitting flag off they must have no effect: the full
            // window height is expected.
            cases.push_back({"loadCCB(LoaderInfo3) not fitting",
                             [h, f] {
                                 LoaderInfo3 info = {1, kProbeNames, kProbeFuncs, nullptr, false, h, f};
                                 return loadCCB(info);
                             },
                             false, h, f});
        }
    }
    cases.push_back({"Reader(LoaderInfo2)", [] { return Reader(kProbe2).read(); }, false, false, false});

    for (bool tall : {false, true}) {
        // The shape has to be set before loading, because the sizes are taken from the window at
        // load time.
        window(tall);
        float H = tall ? 568 : 480;
        for (const Case& c : cases) {
            probeLoader = HostProbeLoader::loader();
            // With the rule, the header takes 66 points, the footer 81 and the tall shape another
            // 20. Both bars on the short window leave 480 - 66 - 81 = 333; no bars on the tall one
            // leave 568 - 20 = 548. Without the rule the whole height stays.
            float expected = c.rule ? H - (c.header ? 66 : 0) - (c.footer ? 81 : 0) - (tall ? 20 : 0) : H;
            engine::Size got = sizeOf(c.load());
            EXPECT_EQ(engine::Size(320, expected), got)
                << c.what << " header " << c.header << " footer " << c.footer << (tall ? " tall" : " short");
        }
    }
    // The example case spelled out: both bars on the tall window.
    window(true);
    EXPECT_EQ(engine::Size(320, 401), sizeOf(loadCCB2(kProbeInfo(true, true))));
    // A given size is used as it is.
    EXPECT_EQ(engine::Size(200, 100), sizeOf(loadCCB(kProbe2, engine::Size(200, 100))));
}

TEST_F(HostLoaderTest, ScreensCarryTheirClassNameAndTheSheetsTheyLoaded) {
    DataLayer* plain = loadCCB2(kProbeInfo(true, true));
    ASSERT_NE(nullptr, dynamic_cast<HostProbe*>(plain));
    // The pointer into the descriptor's own table.
    EXPECT_EQ(static_cast<const void*>(kProbeNames[0]), plain->getUserData());
    EXPECT_TRUE(plain->getLoadedAtlas().empty());

    // Picture and sheet must be on disk before the load. The temporary folder is on the search
    // path, so both are found by bare name.
    testsupport::writeBlankPng(dir.path() + "host_sheet.png", 16, 16);
    writeSheet(dir.path() + "host_sheet.plist", "host_sheet.png");
    // Here the layout file and the screen class have different names: the first entry names the
    // file and has no loader, the second brings the loader for the class.
    const char* const names[] = {"host_probe_sheet", "HostProbe"};
    const LoadFunc funcs[] = {nullptr, &loaderFunc<HostProbeLoader>};
    DataLayer* withSheet = loadCCB2(names, funcs, 2, false, false);
    ASSERT_NE(nullptr, withSheet);
    EXPECT_EQ(std::vector<std::string>{"host_sheet.plist"}, withSheet->getLoadedAtlas());
}

TEST_F(HostLoaderTest, FailuresGiveNull) {
    // The root is not a screen: the plain operation still builds it, the screen one refuses it.
    const char* const plainNames[] = {"host_plain"};
    const LoaderInfo2 plain2 = {1, plainNames, nullptr};
    const LoaderInfo plain = {1, plainNames, nullptr, true, true};
    EXPECT_NE(nullptr, loadCCB(plain2));
    EXPECT_EQ(nullptr, loadCCB2(plain));
    EXPECT_EQ(nullptr, loadCCBFullScreen(plain2));

    // No such file.
    const char* const missingNames[] = {"host_missing"};
    const LoaderInfo2 missing2 = {1, missingNames, nullptr};
    const LoaderInfo missing = {1, missingNames, nullptr, false, false};
    EXPECT_EQ(nullptr, loadCCB(missing2));
    EXPECT_EQ(nullptr, loadCCB2(missing));
    // The constructor already tries to read the file, so hasBytes() tells of a missing one before
    // read() is called.
    EXPECT_FALSE(Reader(missing2).hasBytes());

    // A reader of no name keeps no bytes and builds nothing.
    const char* const emptyNames[] = {""};
    Reader empty(LoaderInfo2{1, emptyNames, nullptr});
    EXPECT_FALSE(empty.hasBytes());
    EXPECT_EQ(nullptr, empty.read());
    // With a count of zero the null tables must not be touched.
    Reader none(LoaderInfo2{0, nullptr, nullptr});
    EXPECT_EQ(nullptr, none.read());
}

// A cell class's cached reader: made once, the file read once, the same reader every time.
struct CachedCell {
    static Reader* sReader;
    static int sCalls;
    // Only the first call's descriptor reaches the reader; later calls get the existing one
    // whatever they pass.
    static Reader* getReader(const LoaderInfo3& info) {
        ++sCalls;
        if (!sReader) sReader = new Reader(info);
        return sReader;
    }
};
Reader* CachedCell::sReader = nullptr;
int CachedCell::sCalls = 0;

TEST_F(HostLoaderTest, CellsComeFromTheCachedReader) {
    const LoaderInfo3 info = {1, kItemNames, kItemFuncs, &CachedCell::getReader, true, false, true};
    engine::Node* one = loadCCB(info);
    ASSERT_NE(nullptr, dynamic_cast<HostItem*>(one));
    // Fitting with the footer only: 480 - 81 = 399 points high.
    EXPECT_EQ(engine::Size(320, 480 - 81), one->getContentSize());
    Reader* first = CachedCell::sReader;
    // The file goes away: the kept bytes still build cells.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    // Leaves only the temporary folder, which has no layouts, so a second read of the file would
    // fail. The old paths are kept for restoring further down.
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    Item* items[3] = {};
    loadCCB(items, 3, info);
    EXPECT_EQ(first, CachedCell::sReader);
    // One call for the single cell and one for the whole batch of three: the reader is asked for
    // once per load, not per cell.
    EXPECT_EQ(2, CachedCell::sCalls);
    for (Item* item : items) {
        ASSERT_NE(nullptr, dynamic_cast<HostItem*>(item));
        // Retained for the caller on top of the pool's reference.
        EXPECT_EQ(2u, item->retainCount());
        // Gives back the caller's reference; the pool's keeps the cell alive until the pool
        // drains.
        item->release();
    }
    EXPECT_NE(items[0], items[1]);

    // Without a cached reader a temporary one reads the file (and now finds none).
    const LoaderInfo3 uncached = {1, kItemNames, kItemFuncs, nullptr, false, false, false};
    EXPECT_EQ(nullptr, loadCCB(uncached));
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_NE(nullptr, loadCCB(uncached));
    // The static outlives the test, so it is cleared along with the delete; otherwise getReader
    // would hand out a dead reader.
    delete CachedCell::sReader;
    CachedCell::sReader = nullptr;
}

TEST_F(HostLoaderTest, DefaultLibraryKnowsTheFrameworkWidgets) {
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    EXPECT_NE(nullptr, library->getCCNodeLoader("LabelEx"));
    EXPECT_NE(nullptr, library->getCCNodeLoader("ControlButton"));
    EXPECT_NE(nullptr, library->getCCNodeLoader("CCSprite"));
}

// The window centre less the node's position. On the short window (160, 240) seen from a node at
// (10, 30) is (150, 210). On the tall one the centre lies at 274, not 284, which is half of 568 -
// 20, so the result is (150, 244).
TEST_F(HostLoaderTest, WindowCentreInNodeSpace) {
    for (bool tall : {false, true}) {
        window(tall);
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Point(10, 30));
        engine::Point p;
        winCenter2Local(p, node);
        EXPECT_EQ(engine::Point(150, (tall ? 274 : 240) - 30), p) << tall;
    }
}

}  // namespace
