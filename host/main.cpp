// Headless host: the program that stands where the phone's activity would.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "StartupRun.h"
#include "tools/CommandLineValue.h"
#include "tools/InputFile.h"
#include "tools/OutputFile.h"
#include "engine/device/GLView.h"
#include "engine/device/HostLoop.h"
#include "engine/device/MissingFiles.h"
#include "engine/device/UnusableFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The options, also what `bash tools/run.sh --help` prints: it takes them from between this text's
// two marker lines, so that it can answer before anything is built.
const char* const kUsage =
R"usage(usage: vosk_host [--returning | --tutorial [--stop-after-save N] | --quest [--lose]] [--keep] [--debug]
                 [--pictures DIR]
       vosk_host --run SECONDS | --help
  (no option)     the game's start for a new player against the stand-in server and its
                  asset host: splash, title, terms, first-start download, the tutorial
  --returning     the same for a player who finished the tutorial: the login-time
                  download and the home screen
  --tutorial      a new player through the whole opening tutorial, driven by taps: the
                  name, the stories, the battles, the draws, the main download and the
                  team screens, to the home screen (each save's parameters printed)
  --stop-after-save N  with --tutorial: stop the app once save N (1 to 7) is answered,
                  start it again on the same device and go on from where it resumes
  --quest         a returning player from the home screen through a quest, driven by taps:
                  the map, an area, a stage, a helper, the departure, the battle on its
                  HUD, the results and back to the map (each request's parameters)
  --lose          with --quest: the battle is lost, the continue declined, and the road
                  goes back through the loss's results
  --keep          keep the work directory (made under TMPDIR, else /tmp; otherwise removed
                  on every way out, SIGINT and SIGTERM included)
  --debug         also print the app's debug level on standard error: its debug messages
                  and the data trees and answers its screens and controllers dump
                  ("dump: " lines)
  --run SECONDS   run the frame loop in real time for SECONDS (an empty scene): a decimal
                  number such as 5 or 0.5, above 0 and at most 3600
  --pictures DIR  also draw the screen each time the road's screen settles, as the player
                  sees it at 640x960 pixels: DIR/001-ClassName.png onward, each with
                  what it draws beside it (001-ClassName.json; DIR and the
                  folders above it made when missing, and taken back with what was drawn
                  should the run fail; a download screen is not drawn, its bar follows the
                  asset host's pace; a battle is drawn at its start, with units of both
                  sides on the lanes, at each step of its script that waits for the player
                  and at its result: DIR/NNN-BattleMain-start.png, -fight, -step-T-C,
                  -result). The app's clock then starts at a
                  fixed time (after a download, the next whole hour of it) and its
                  random source is a fixed one: two runs draw alike
  --help          print this text
The build offers: the engine layer (platform/engine), the core library (vosk_core),
the test suite (ctest in build/) and the benchmarks under build/ (*_bench).
)usage";

// The stream is a parameter, but wrong command lines do not come here; they get the short pointer
// from badUsage.
void usage(FILE* out) { std::fputs(kUsage, out); }

// A wrong command line: what was wrong and where the usage is, on standard error.
int badUsage(const std::string& what) {
    fprintf(stderr, "vosk_host: %s\n", what.c_str());
    fprintf(stderr, "vosk_host: see 'vosk_host --help' for the options\n");
    // Status 2 sets a wrong command line apart from a run that failed, which ends with 1.
    return 2;
}

int runFrames(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    // The frame is exactly twice the 320x480 design size on both axes, so showing all of it leaves
    // no bars at the sides.
    director->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    director->runWithScene(engine::Scene::create());
    engine::HostLoop host;
    host.runRealTime(seconds);
    // Both figures are the director's own, so the time can differ a little from the seconds asked
    // for.
    printf("%u frames in %.2f s\n", director->getTotalFrames(), director->getTotalTime());
    return 0;
}

}  // namespace

// Works in stages: read the options, check how they combine, prepare the pictures' folder, run,
// report, undo the pictures on failure, and last repeat a stopping signal. Nothing is created on
// disk here before the whole command line has been accepted.
int main(int argc, char** argv) {
    StartupRun::Options options;
    bool run = false;
    double runSeconds = 0;
    // Options are taken from left to right and the first decisive one wins: "--help --bogus"
    // prints the help and ends with 0, while "--bogus --help" ends with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--keep") {
            options.keepFiles = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--returning") {
            options.returning = true;
        } else if (arg == "--tutorial") {
            options.tutorial = true;
            // The time limit comes with the mode. --quest sets its own, and as the two modes are
            // refused together below, it does not matter which was written last.
            options.timeoutSeconds = 600;
        } else if (arg == "--quest") {
            options.quest = true;
            options.timeoutSeconds = 300;
        } else if (arg == "--lose") {
            options.lose = true;
        } else if (arg == "--stop-after-save") {
            if (i + 1 >= argc) return badUsage("--stop-after-save needs a save number");
            // Stepping i here consumes the value, so the loop does not read it again as an option.
            const std::string n = argv[++i];
            // Comparing a single character refuses "07", "+3" and "12" without parsing a number.
            if (n.size() != 1 || n[0] < '1' || n[0] > '7')
                return badUsage("--stop-after-save needs a save number from 1 to 7, not " + InputFile::quoted(n));
            // '5' - '0' gives 5. Zero stays free to mean that the option was not given, which the
            // check after the loop relies on.
            options.stopAfterSave = n[0] - '0';
        } else if (arg == "--pictures") {
            // An empty name is refused because an empty picturesDir means "no pictures" everywhere
            // below.
            if (i + 1 >= argc || !*argv[i + 1]) return badUsage("--pictures needs a folder");
            // Trailing slashes are dropped, so "out//" becomes "out"; the size test leaves a bare
            // "/" as it is.
            options.picturesDir = argv[++i];
            while (options.picturesDir.size() > 1 && options.picturesDir.back() == '/') options.picturesDir.pop_back();
        } else if (arg == "--run") {
            if (i + 1 >= argc) return badUsage("--run needs a number of seconds");
            const std::string value = argv[++i];
            if (!CommandLineValue::seconds(value, 3600, runSeconds))
                return badUsage("--run needs a number of seconds above 0 and at most 3600, not " +
                                InputFile::quoted(value));
            // Only noted here, so that options after it are still read and can be refused as
            // clashing.
            run = true;
        } else if (arg.rfind("-", 0) == 0) {
            // Reached by anything starting with a dash that matched no option above. An empty
            // argument has no dash and is reported as unexpected instead.
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else {
            return badUsage("unexpected argument " + InputFile::quoted(arg));
        }
    }
    // Each value was checked as it was read; what goes with what once all are known.
    if (options.returning && options.tutorial) return badUsage("--returning and --tutorial exclude each other");
    if (options.quest && (options.returning || options.tutorial))
        return badUsage("--quest goes without --returning and --tutorial (its player has finished the tutorial)");
    if (options.lose && !options.quest) return badUsage("--lose goes with --quest");
    if (options.stopAfterSave && !options.tutorial) return badUsage("--stop-after-save goes with --tutorial");
    if (run) {
        // --stop-after-save needs no mention: without --tutorial it was refused just above, and
        // --tutorial is in this list.
        if (options.keepFiles || options.debug || options.returning || options.tutorial || options.quest ||
            options.lose || !options.picturesDir.empty())
            return badUsage("--run goes alone");
        return runFrames(runSeconds);
    }
    // The pictures' folder as the run found it: what a failed run made there is taken back.
    std::string madeFolder;
    // Filled by the run through the pointer in the options, so it must outlive the run and be in
    // reach of the catch block as well.
    std::vector<std::string> drawn;
    if (!options.picturesDir.empty()) {
        // Made before the run, so that a folder that cannot be used is reported before the game
        // starts. An empty text means success.
        const std::string problem = OutputFile::makeFolder(options.picturesDir, &madeFolder);
        if (!problem.empty()) {
            fprintf(stderr, "vosk_host: cannot draw the pictures into %s: %s\n",
                    InputFile::pathText(options.picturesDir).c_str(), InputFile::pathText(problem).c_str());
            return 1;
        }
        options.drawnPictures = &drawn;
    }
    // Captures by reference, so it sees the folder and the pictures as they stand when it is
    // called, not as they are now.
    const auto takeBackPictures = [&] {
        // With a folder that was there before and nothing drawn into it, there is nothing to undo
        // or to tell.
        if (options.picturesDir.empty() || (madeFolder.empty() && drawn.empty())) return;
        OutputFile::takeBack(madeFolder, drawn);
        // Each picture is noted with its drawn-node file beside it.
        const size_t pictures = (drawn.size() + 1) / 2;
        // The texts built here are temporaries that live until this call ends, so their c_str()
        // must stay inside the one expression.
        fprintf(stderr, "vosk_host: the run failed: %s\n",
                madeFolder.empty()
                    ? ((pictures == 1 ? std::string("the picture it drew in ")
                                      : "the " + std::to_string(pictures) + " pictures it drew in ") +
                       InputFile::pathText(options.picturesDir) + (pictures == 1 ? " is removed" : " are removed"))
                          .c_str()
                    : ("the folder it made for the pictures, " + InputFile::pathText(madeFolder) + ", is removed")
                          .c_str());
    };
    int status = 1;
    try {
        status = StartupRun().run(options);
    } catch (const std::exception& e) {
        // The run's own folders and sinks are undone on the way here.
        fprintf(stderr, "vosk_host: %s\n", e.what());
        // An exception gives no status, so the pictures are taken back here before returning.
        takeBackPictures();
        return 1;
    }
    // What the roads asked for and did not find, each once (the host tests read these lines), and
    // what they could not use, which fails the run.
    std::fputs(engine::MissingFiles::report("vosk_host").c_str(), stderr);
    std::fputs(engine::UnusableFiles::report("vosk_host").c_str(), stderr);
    // Files that were only missing do not change the status; unusable ones turn a success into a
    // failure. This must come before the next test, so that the pictures go too.
    if (engine::UnusableFiles::count() > 0 && status == 0) status = 1;
    if (status != 0) takeBackPictures();
    // Stopped by a signal: once the work folder is gone, end as that signal ends a program.
    if (const int signal = StartupRun::stopSignal()) {
        // Ending by a signal skips the flush of a normal exit, so buffered output would be lost
        // without this.
        fflush(stdout);
        // With the default action restored, raising the signal ends the process, and the parent
        // sees a death by that signal instead of an exit status.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
