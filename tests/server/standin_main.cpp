// The stand-in game server as a program: serves on a free loopback port, prints
// "port <n>" on standard output, writes the sealed key file "vosk_public" into the directory
// given with --key-dir, and runs until standard input closes or a signal arrives.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

#include "server/StandinServer.h"
#include "services/AppConfig.h"

namespace {
volatile std::sig_atomic_t s_stop = 0;
void onSignal(int) { s_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::string keyDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key-dir") == 0 && i + 1 < argc) {
            keyDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--key-dir DIR]\n", argv[0]);
            return 2;
        }
    }

    standin::StandinServer server(AppConfig::instance().protocolKey());
    if (!server.start()) {
        std::fprintf(stderr, "standin: cannot bind a port on 127.0.0.1\n");
        return 1;
    }
    if (!keyDir.empty() && !server.writeKeyFile(keyDir)) {
        std::fprintf(stderr, "standin: cannot write %s/vosk_public\n", keyDir.c_str());
        return 1;
    }
    std::printf("port %d\n", server.port());
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Standard input closing (the parent went away) ends the server too.
    std::thread([] {
        char c;
        while (::read(0, &c, 1) > 0) {
        }
        s_stop = 1;
    }).detach();
    while (!s_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
    return 0;
}
