// Runs the stand-in game server with its sample data on 127.0.0.1 until interrupted.
//     tarvolin-devserver [--port N]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "devserver/DevServer.h"

namespace {
// Written by the signal handler and polled by main's loop; volatile makes the loop read it afresh
// on each pass.
volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = devserver::DevServer::DEFAULT_PORT;
    for (int i = 1; i < argc; ++i) {
        // "--port" as the last argument has no number after it, so it ends in the usage text and
        // exit code 2, like an unknown argument.
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N]\n", argv[0]);
            return 2;
        }
    }
    devserver::DevServer server;
    server.addSamples();
    if (!server.start(port)) {
        std::fprintf(stderr, "devserver: port %d on 127.0.0.1 is taken\n", port);
        return 1;
    }
    // The handler just sets the flag, so stop() runs on the main thread, once the sleep of up to
    // 100 ms is over.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("Game server on %s, Facebook Graph on %s\n", server.url().c_str(), server.graphUrl().c_str());
    std::printf("Players ana_banana, bruno and carla, password \"monkey\"; Facebook token sample-fb-ana\n");
    std::printf("Play against it:  make play ARGS=\"--server %s\"\n", server.url().c_str());
    // Piped output is held in a buffer, and the loop below would keep it there.
    std::fflush(stdout);
    while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
