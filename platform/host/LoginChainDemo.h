#pragma once
// The host program's main job: a stand-in game server and asset host on a free loopback port,
// with a generated key pair and freshly built packages, and the client's start-up chain driven
// through the frame loop against it (login, package checks, four-range downloads, unpacking,
// the hash list, the database attach), printing each state change and a summary.
#include <string>

class LoginChainDemo {
public:
    struct Options {
        double timeoutSeconds = 120;
        bool keepFiles = false;  // leave the work directory behind
    };

    // Returns the process exit status: 0 when the chain reached state 2.
    int run(const Options& options);
};
