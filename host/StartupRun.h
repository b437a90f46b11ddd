#pragma once
// The host program's main job: the game's own start, headless, against the stand-in game server
// and its asset host. The host launches the app as the activity would, steps frames, taps the
// title (and, for a new player, the terms' agree button) once they take touches, and prints
// each scene change, each request, each download state and the download bar; at the end the
// visible screen as a tree, then a summary. Its work folder (under TMPDIR, else /tmp) goes on
// every way out unless kept; SIGINT and SIGTERM end the run at the next frame.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace standin {
class StandinServer;
}

class StartupRun {
public:
    // The app once the start has arrived on its screen, for a caller that goes on from there.
    struct Arrived {
        // One frame, the answers of the game server's requests under way awaited before it.
        std::function<void()> frame;
        standin::StandinServer& server;
        // Set once a signal asked the run to stop.
        std::function<bool()> stopping;
        // Sets the app's clock to that epoch second and starts its random source's sequence for
        // it afresh (a drawn run only), so that what follows reads alike whatever ran before.
        std::function<void(long long)> setTime;
    };
    struct Options {
        bool keepFiles = false;
        // The app's debug dumps (data trees, server answers) on standard error beside its log.
        bool debug = false;
        // A player whose account has finished the tutorial: the login-time download and home.
        bool returning = false;
        // The whole opening tutorial, from a new player's first start to the home screen.
        bool tutorial = false;
        // With the tutorial: the app is stopped once the server has answered this save (1 to 7)
        // and started again on the same device; 0 runs it through.
        int stopAfterSave = 0;
        // A returning player from the home screen through a quest and its results to the quest map.
        bool quest = false;
        // With the quest: the battle is lost and the continue declined.
        bool lose = false;
        double timeoutSeconds = 120;
        // The folder (there and writable) where each screen the road settles on is drawn
        // (DIR/001-Class.png, ...); "" for none. With it, or with onArrival, the app's clock starts
        // at a fixed time and its random source is a fixed one, so that two runs draw alike.
        std::string picturesDir;
        // Where each picture file the road drew is listed (path), when given, so that the caller can
        // take them back should the run fail.
        std::vector<std::string>* drawnPictures = nullptr;
        // The program the run's own messages on standard error are signed with.
        std::string program = "vosk_host";
        // Master rows (SQL) the database package holds beyond the road's own.
        std::string moreMasterRows;
        // Before the app starts: the stand-in server as the caller wants it beyond the road's own.
        std::function<void(standin::StandinServer&)> prepareServer;
        // Once the start has arrived on its screen, in place of the summary: its exit status is the
        // run's.
        std::function<int(const Arrived&)> onArrival;
    };
    // 0 when the start ended on the expected screen; 128 + the signal when one stopped it.
    int run(const Options& options);
    // The signal that stopped the run, 0 when none did.
    static int stopSignal();
    // The screen shown (the host's top screen or the scene's first layer) is settled: no scene or
    // layer on its way in, no request under way, no loading animation, not a download screen.
    static bool settled(engine::Node* screen);
};
