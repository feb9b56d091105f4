// monkey --seed N --frames N [--online] [--go-on] [--fresh | --advanced] [--picture FILE]
//
// Plays the real game at random for N frames and prints the screens it reached. Exits 1 on
// the first fault, with the command that repeats it; even seeds start as a new player and odd
// ones as a player far into the campaign, unless told otherwise. Offline the game has no
// server; --online logs the player in against a stand-in server whose replies suffer faults at
// random. --go-on reports each broken invariant and plays on. With --picture, the stage at the
// fault is saved there as PNG.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Monkey.h"
#include "support/Headless.h"

namespace {

int usage() {
    std::fprintf(
        stderr,
        "usage: monkey --seed N --frames N [--online] [--go-on] [--fresh | --advanced] [--picture FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Headless::prepare();
    // An interrupt ends the run at once rather than reaching the game as a request to quit,
    // which the monkey would take for the player leaving and start the game again.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    Monkey::Options options;
    bool playerChosen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        char* end = nullptr;
        if (arg == "--seed" && i + 1 < argc) {
            options.seed = std::strtoull(argv[++i], &end, 10);
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::strtol(argv[++i], &end, 10);
            if (options.frames <= 0) return usage();
        } else if (arg == "--picture" && i + 1 < argc) {
            options.picture = argv[++i];
            continue;
        } else if (arg == "--online") {
            options.online = true;
            continue;
        } else if (arg == "--go-on") {
            options.goOn = true;
            continue;
        } else if (arg == "--fresh" || arg == "--advanced") {
            options.advanced = arg == "--advanced";
            playerChosen = true;
            continue;
        } else {
            return usage();
        }
        if (!end || *end != '\0') return usage();
    }
    if (!playerChosen) options.advanced = options.seed % 2 == 1;

    Monkey monkey(options);
    const Monkey::Outcome outcome = monkey.run();
    const char* mode = options.online ? "online" : "offline";
    std::printf("seed %llu, %s, %s player: %ld frames\n", static_cast<unsigned long long>(options.seed), mode,
                options.advanced ? "an advanced" : "a new", outcome.frames);
    std::printf("screens reached: %zu\n", outcome.screens.size());
    for (const auto& [screen, times] : outcome.screens) std::printf("  %-20s %ld\n", screen.c_str(), times);
    for (const std::string& b : outcome.breaches)
        std::printf("BREACH of seed %llu, %s, %s\n", static_cast<unsigned long long>(options.seed), mode,
                    b.c_str());
    if (!outcome.ok) {
        std::printf("FAULT at frame %ld of seed %llu, %s: %s\n", outcome.frames,
                    static_cast<unsigned long long>(options.seed), mode, outcome.fault.c_str());
        std::printf("repeat it: build/sanitize/monkey --seed %llu --frames %ld%s%s\n",
                    static_cast<unsigned long long>(options.seed), options.frames,
                    options.online ? " --online" : "", options.advanced ? " --advanced" : " --fresh");
        return 1;
    }
    return outcome.breaches.empty() ? 0 : 1;
}
