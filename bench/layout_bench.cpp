// Reading the largest published layout 1,000 times: checked and indexed into the view the node
// reader builds from, filled into the plain document model, and built into a node tree (with its
// sub-files, then dropped), against reading its bytes from the file into memory 1,000 times in
// the same run (one open and one read each); the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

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

std::string largestLayout() {
    std::string dir = testsupport::sharedFixturesDir();
    if (dir.empty()) return "";
    dir += "/ccbi/";
    std::string best;
    off_t bestSize = -1;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            struct stat st {};
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".ccbi") == 0 && stat((dir + n).c_str(), &st) == 0 &&
                st.st_size > bestSize) {
                bestSize = st.st_size;
                best = dir + n;
            }
        }
        closedir(d);
    }
    return best;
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
    std::string path = largestLayout();
    if (path.empty()) {
        state.SkipWithError("no layout fixtures under ../shared/fixtures/ccbi");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            std::vector<unsigned char> bytes = loadBytes(path);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.SetLabel(path.substr(path.rfind('/') + 1));
}

void BM_ReadLayout(benchmark::State& state) {
    std::string path = largestLayout();
    if (path.empty()) {
        state.SkipWithError("no layout fixtures under ../shared/fixtures/ccbi");
        return;
    }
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
    std::string path = largestLayout();
    if (path.empty()) {
        state.SkipWithError("no layout fixtures under ../shared/fixtures/ccbi");
        return;
    }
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
    std::string path = largestLayout();
    if (path.empty()) {
        state.SkipWithError("no layout fixtures under ../shared/fixtures/ccbi");
        return;
    }
    // The published files' own root classes, as layers; their pictures are absent, so quiet.
    engine::Log::setEnabled(false);
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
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

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, [](RatioReporter& reporter) {
        reporter.printRatio("reading layouts (the view) / reading their bytes", "BM_ReadLayoutView",
                            "BM_LoadBytesIntoMemory", "at most 2x");
        reporter.printRatio("reading layouts into the plain document / reading their bytes", "BM_ReadLayout",
                            "BM_LoadBytesIntoMemory");
        reporter.printRatio("building node trees / reading the bytes", "BM_ReadLayoutIntoNodes",
                            "BM_LoadBytesIntoMemory");
    });
}
