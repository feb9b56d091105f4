// Starts the game: reads the settings of the command line, then runs the frames.

#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "app/Main.h"

namespace {

// Finds the program's own path through Linux's /proc, so the result does not depend on the working
// directory. If the link can't be read, the bare name comes back and counts from the working
// directory.
std::string besideExecutable(const std::string& name) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? name : (exe.parent_path() / name).string();
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): an exception that escapes the game is a fault; it aborts
int main(int argc, char** argv) {
    CLI::App cli{"Tarvolin 2: a monkey's slingshot against towers that shelter bananas."};
    Settings s;
    // Defaults are set before parsing; an option overwrites its variable only when it is given.
    s.appDir = besideExecutable("app");
    std::string size = "1280x960", device = "android";
    cli.add_option("--storage", s.storageDir, "Where saves go (default: the XDG data directory)");
    cli.add_option("--server", s.serverUrl, "The game server's address (default: none, so play is offline)");
    // An empty string means the value is accepted. Three or four digits a side let sscanf below
    // read both numbers: "1280x720" passes, "99x500" does not.
    cli.add_option("--size", size, "The stage's size in pixels, WxH")->check([](const std::string& v) {
        return std::regex_match(v, std::regex(R"(\d{3,4}x\d{3,4})")) ? "" : "expected WxH, such as 1280x720";
    });
    cli.add_option("--device", device, "Behave as this kind of device")
        ->check(CLI::IsMember({"android", "ios"}));
    cli.add_flag("--verbose", s.verbose, "Write the log to standard error");
    cli.add_option("--app", s.appDir, "The application directory (default: app/ beside the program)");
    auto& sv = s.services;
    cli.add_option("--facebook-graph", sv.facebookGraphUrl,
                   "Address of the Facebook Graph service (default: none, off)");
    cli.add_option("--facebook-app-id", sv.facebookAppId, "The game's Facebook application id");
    cli.add_flag("--video-ads", sv.videoAds, "Offer the rewarded video (a stand-in advertisement)");
    cli.add_option("--video-app-key", sv.videoAppKey, "The advertising service's application key");
    cli.add_flag("--analytics", sv.analytics,
                 "Log usage events to the debug output (nothing leaves the machine)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well; exit prints the fitting text and returns 0 for
        // help, non-zero for a real mistake.
        return cli.exit(e);
    }
    std::sscanf(size.c_str(), "%dx%d", &s.width, &s.height);
    s.iOS = device == "ios";
    // The one verbose flag also governs the analytics log, so it is copied once parsing has
    // settled it.
    sv.analyticsVerbose = s.verbose;
    if (!std::filesystem::is_directory(s.appDir)) {
        std::fprintf(stderr, "tarvolin: no application directory at %s; build the game first (make build)\n",
                     s.appDir.c_str());
        // Exit code 2 marks a missing application directory, 1 a failed start; otherwise run()
        // supplies the code.
        return 2;
    }
    Main game(s);
    std::string why;
    if (!game.start(&why)) {
        std::fprintf(stderr, "tarvolin: %s\n", why.c_str());
        return 1;
    }
    return game.run();
}
