// The stand-in game server as a program: serves on a free loopback port, prints
// "port <n>" on standard output, writes the sealed key file "vosk_public" into the directory
// given with --key-dir, and runs until standard input closes or a signal arrives.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

#include "server/StandinServer.h"
#include "services/AppConfig.h"
#include "tools/InputFile.h"
#include "tools/OutputFile.h"

namespace {
volatile std::sig_atomic_t s_stop = 0;
void onSignal(int) { s_stop = 1; }

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: standin_server_app [--key-dir DIR]\n"
                 "  serves the stand-in game server on a free port of 127.0.0.1, prints \"port <n>\" and runs\n"
                 "  until standard input closes or a signal arrives\n"
                 "  --key-dir DIR   writes the sealed key file \"vosk_public\" into DIR (made when absent)\n"
                 "  --help          prints this text\n");
}

// A wrong command line: what was wrong, then the usage, on standard error.
int badUsage(const std::string& what) {
    std::fprintf(stderr, "standin_server_app: %s\n", what.c_str());
    usage(stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string keyDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--key-dir") {
            // An empty name is no folder: taken for none, the run would write no key.
            if (i + 1 >= argc || !*argv[i + 1]) return badUsage("--key-dir needs a directory");
            keyDir = argv[++i];
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else {
            return badUsage("unexpected argument " + InputFile::quoted(arg));
        }
    }

    // The key folder is made and checked before the server starts, so a wrong one costs no port.
    if (!keyDir.empty()) {
        if (const std::string problem = OutputFile::makeFolder(keyDir); !problem.empty()) {
            std::fprintf(stderr, "standin_server_app: %s\n", InputFile::pathText(problem).c_str());
            return 1;
        }
    }
    standin::StandinServer server(AppConfig::instance().protocolKey());
    if (!server.start()) {
        std::fprintf(stderr, "standin_server_app: cannot bind a port on 127.0.0.1\n");
        return 1;
    }
    errno = 0;
    if (!keyDir.empty() && !server.writeKeyFile(keyDir)) {
        std::fprintf(stderr, "standin_server_app: cannot write %s/vosk_public: %s\n", InputFile::pathText(keyDir).c_str(),
                     errno ? std::strerror(errno) : "short write");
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
