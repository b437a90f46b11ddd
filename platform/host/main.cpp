// Headless host: the program that stands where the phone's activity would.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LoginChainDemo.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Scene.h"

namespace {

// The stream is a parameter because help goes to standard output and a wrong command line to
// standard error.
void usage(FILE* out) {
    fprintf(out, "usage: vosk_host [--keep | --run SECONDS | --help]\n");
    fprintf(out, "  (no option)     run the start-up chain against the stand-in server and its asset host\n");
    fprintf(out, "  --keep          the same, keeping its work directory\n");
    fprintf(out, "  --run SECONDS   run the frame loop in real time for SECONDS (an empty scene)\n");
    fprintf(out, "  --help          print this text\n");
    fprintf(out, "The build offers: the engine layer (platform/engine), the core library (vosk_core),\n");
    fprintf(out, "the test suite (ctest in build/) and the benchmarks under build/ (*_bench).\n");
}

// A wrong command line: what was wrong, then the usage, on standard error.
int badUsage(const std::string& what) {
    fprintf(stderr, "vosk_host: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

// The director gets its frame size, design size and scene before the loop starts; the 640 by 960
// frame is exactly twice the 320 by 480 design size.
int runFrames(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    director->runWithScene(engine::Scene::create());
    engine::HostLoop host;
    host.runRealTime(seconds);
    printf("%u frames in %.2f s\n", director->getTotalFrames(), director->getTotalTime());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool keep = false;
    const char* run = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--keep") {
            keep = true;
        } else if (arg == "--run") {
            if (i + 1 >= argc) return badUsage("--run needs a number of seconds");
            // Taking the value here keeps it from being read as an option, so "--run -5" fails in
            // the number check below. A repeated --run keeps the last value.
            run = argv[++i];
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option '" + arg + "'");
        } else {
            return badUsage("unexpected argument '" + arg + "'");
        }
    }
    if (run) {
        // Checked after the loop, so the pair is refused in either order.
        if (keep) return badUsage("--keep and --run do not go together");
        char* end = nullptr;
        const double seconds = std::strtod(run, &end);
        // Refuses text with no number (end == run), a tail as in "5s", and zero, negatives and
        // NaN, for which seconds > 0 is false; infinity fails the upper limit. 3600 itself passes.
        if (end == run || *end != '\0' || !(seconds > 0) || seconds > 3600)
            return badUsage(std::string("--run needs a number of seconds between 0 and 3600, not '") + run + "'");
        return runFrames(seconds);
    }
    LoginChainDemo::Options options;
    options.keepFiles = keep;
    // The chain's status becomes the exit status of the process, so a script can tell success (0)
    // from failure.
    return LoginChainDemo().run(options);
}
