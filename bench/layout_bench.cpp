// Reading the largest published layout 1,000 times: checked and indexed into the view the node
// reader builds from, filled into the plain document model, and built into a node tree (with its
// sub-files, then dropped), against reading its bytes from the file into memory 1,000 times in
// the same run (one open and one read each); the ratios are printed at the end. Without the
// published files (a fresh clone has none) the largest packaged layout of the build stands in,
// and the run says so first.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UI/LoaderInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "support/TestSupport.h"

#include "RatioReporter.h"

namespace {

constexpr int kRepeats = 1000;

// The largest ".ccbi" under dir (and its sub-folders when deep), or "".
std::string largestIn(const std::string& dir, bool deep) {
    std::string best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    auto consider = [&](const std::filesystem::directory_entry& e) {
        std::error_code sizeError;
        const std::uintmax_t size = e.is_regular_file(sizeError) ? e.file_size(sizeError) : 0;
        if (!sizeError && e.path().extension() == ".ccbi" && (best.empty() || size > bestSize)) {
            bestSize = size;
            best = e.path().string();
        }
    };
    if (deep)
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) consider(e);
    else
        for (const auto& e : std::filesystem::directory_iterator(dir, ec)) consider(e);
    return best;
}

std::string packagedLayoutsDir() { return testsupport::binaryDir() + "/resources/apps/"; }

struct Layout {
    std::string path;
    bool packaged = false;
};

// The published layout when there is one, else the packaged one; chosen once.
const Layout& layout() {
    static const Layout chosen = [] {
        Layout l;
        const std::string shared = testsupport::layoutFixtureDir();
        if (!shared.empty()) l.path = largestIn(shared, false);
        if (l.path.empty()) {
            l.path = largestIn(packagedLayoutsDir(), true);
            l.packaged = !l.path.empty();
        }
        return l;
    }();
    return chosen;
}

std::string layoutOrSkip(benchmark::State& state) {
    const std::string& path = layout().path;
    if (path.empty())
        state.SkipWithError(("no layout files: " + testsupport::layoutFixturesAbsent() + ", none packaged in " +
                             packagedLayoutsDir() + " (build the runtime_files target)")
                                .c_str());
    return path;
}

// Every class the packaged layouts name that the screens' library lacks stands as a layer: the
// benchmark measures the reader, not the game's screens.
void registerPackagedClasses(engine::LayoutNodeLoaderLibrary* library) {
    std::error_code ec;
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(packagedLayoutsDir(), ec)) {
        if (e.path().extension() != ".ccbi") continue;
        const std::string bytes = testsupport::readFile(e.path().string());
        std::string why;
        engine::LayoutDocumentView view;
        if (!engine::LayoutFileReader::read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), view,
                                            why))
            continue;
        for (const auto& node : view.nodes()) names.insert(std::string(view.text(node.className)));
    }
    for (const std::string& name : names)
        if (!library->getCCNodeLoader(name)) library->registerCCNodeLoader(name.c_str(), engine::LayoutLayerLoader::loader());
}

// The baseline: one open, one size query and one read of the whole file.
std::vector<unsigned char> loadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    return bytes;
}

void BM_LoadBytesIntoMemory(benchmark::State& state) {
    const std::string path = layoutOrSkip(state);
    if (path.empty()) return;
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            std::vector<unsigned char> bytes = loadBytes(path);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.SetLabel(path.substr(path.rfind('/') + 1));
}

void BM_ReadLayout(benchmark::State& state) {
    const std::string path = layoutOrSkip(state);
    if (path.empty()) return;
    std::vector<unsigned char> bytes = loadBytes(path);
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            engine::LayoutDocument doc;
            std::string error;
            if (!engine::LayoutFileReader::read(bytes, doc, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(doc.root.children.data());
        }
    }
    state.SetLabel(path.substr(path.rfind('/') + 1));
}

// What the node reader uses: the file checked once and indexed, pointing into its own copy of
// the bytes, values decoded as nodes are built.
void BM_ReadLayoutView(benchmark::State& state) {
    const std::string path = layoutOrSkip(state);
    if (path.empty()) return;
    std::vector<unsigned char> bytes = loadBytes(path);
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            engine::LayoutDocumentView view;
            std::string error;
            if (!engine::LayoutFileReader::read(bytes.data(), bytes.size(), view, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(view.nodes().data());
        }
    }
    state.SetLabel(path.substr(path.rfind('/') + 1));
}

void BM_ReadLayoutIntoNodes(benchmark::State& state) {
    const std::string path = layoutOrSkip(state);
    if (path.empty()) return;
    // The published files' own root classes, as layers; their pictures are absent, so quiet.
    engine::Log::setEnabled(false);
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    if (layout().packaged) {
        library = N_UI::newDefaultCCNodeLoaderLibrary();
        registerPackagedClasses(library);
    }
    for (const char* name : {"TestAnimationsLayer", "TestButtonsLayer", "TestHeaderLayer", "TestLabelsLayer",
                             "TestMenusLayer", "TestParticleSystemsLayer", "TestScrollViewsLayer", "TestSpritesLayer",
                             "TimelineCallbackTestLayer"})
        library->registerCCNodeLoader(name, engine::LayoutLayerLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            engine::Node* root = reader->readNodeGraphFromFile(path.c_str(), nullptr, engine::Size(320, 480));
            if (!root) {
                state.SkipWithError(reader->getLastError().c_str());
                break;
            }
            benchmark::DoNotOptimize(root);
            engine::AutoreleasePool::current()->drain();
        }
    }
    reader->release();
    engine::AutoreleasePool::current()->drain();
    engine::Log::setEnabled(true);
    state.SetLabel(path.substr(path.rfind('/') + 1) + " and its sub-files");
}

BENCHMARK(BM_LoadBytesIntoMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayoutView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayoutIntoNodes)->Unit(benchmark::kMillisecond);

// What --help says before the library's own options.
const char kAbout[] =
    "layout_bench measures reading the largest published layout 1,000 times: checked into the view\n"
    "the node reader builds from (BM_ReadLayoutView), filled into the plain document\n"
    "(BM_ReadLayout), and built into a node tree with its sub-files (BM_ReadLayoutIntoNodes).\n"
    "It compares each with reading the layout's bytes from the file 1,000 times in the same run\n"
    "(BM_LoadBytesIntoMemory); the end of the run prints the ratios with the goal. Without the\n"
    "published layouts (VOSK_SHARED_FIXTURES names their folder) the largest packaged layout of the\n"
    "build stands in, and the run says so first.\n";

}  // namespace

int main(int argc, char** argv) {
    const auto saySo = [] {
        if (layout().packaged)
            std::printf("layout_bench: %s; measuring the largest packaged layout, %s, instead\n\n",
                        testsupport::layoutFixturesAbsent().c_str(), layout().path.c_str());
        return true;
    };
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        reporter.printRatio("reading layouts (the view) / reading their bytes", "BM_ReadLayoutView",
                            "BM_LoadBytesIntoMemory", "at most 2x");
        reporter.printRatio("reading layouts into the plain document / reading their bytes", "BM_ReadLayout",
                            "BM_LoadBytesIntoMemory");
        reporter.printRatio("building node trees / reading the bytes", "BM_ReadLayoutIntoNodes",
                            "BM_LoadBytesIntoMemory");
    }, saySo);
}
