// Headless host: the program that stands where the phone's activity would.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LoginChainDemo.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Scene.h"

namespace {
void usage() {
    printf("vosk headless host\n");
    printf("  (no option)     run the start-up chain against the stand-in server and its asset host\n");
    printf("  --keep          the same, keeping its work directory\n");
    printf("  --run SECONDS   run the frame loop in real time for SECONDS (an empty scene)\n");
    printf("The build offers: the engine layer (platform/engine), the core library (vosk_core),\n");
    printf("the test suite (ctest in build/) and the benchmarks under build/ (*_bench).\n");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--run") == 0) {
        const double seconds = std::atof(argv[2]);
        if (!(seconds > 0) || seconds > 3600) {
            fprintf(stderr, "--run needs a number of seconds between 0 and 3600\n");
            return 2;
        }
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(640, 960);
        director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
        director->runWithScene(engine::Scene::create());
        engine::HostLoop host;
        host.runRealTime(seconds);
        printf("%u frames in %.2f s\n", director->getTotalFrames(), director->getTotalTime());
        return 0;
    }
    if (argc == 1 || (argc == 2 && std::strcmp(argv[1], "--keep") == 0)) {
        LoginChainDemo::Options options;
        options.keepFiles = argc == 2;
        return LoginChainDemo().run(options);
    }
    usage();
    return argc == 2 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
}
