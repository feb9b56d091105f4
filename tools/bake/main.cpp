// bake: turns the authored content (SVG drawings, fonts, sound recipes, scores, data files) into
// the application folder that the game loads. Only outputs whose inputs changed are made again.

#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Baker.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a bake that throws is a fault, and aborts with its text
int main(int argc, char** argv) {
    CLI::App app{"Bakes the content folder into the application folder."};
    bake::BakeOptions options;
    app.add_option("--content", options.content, "The content folder, holding manifest/")->required();
    app.add_option("--out", options.out, "The application folder to write")->required();
    app.add_option("-j,--jobs", options.threads, "Threads to use (default: one per core)");
    app.add_flag("--force", options.force, "Make every output again");
    app.add_flag("-v,--verbose", options.verbose, "Name every output as it is made");
    app.add_option("--sox", options.sox, "The sox program for sound recipes");
    app.add_option("--soundfont", options.soundFont, "The General MIDI sound bank for scores");
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const bake::BakeReport report = bake::runBake(options);
    for (const std::string& error : report.errors) std::cerr << "bake: error: " << error << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "bake: " << report.baked << " made, " << report.upToDate << " up to date";
    if (report.removed) std::cout << ", " << report.removed << " stale removed";
    std::cout << " (" << static_cast<int>(seconds * 1000) << " ms)\n";
    return report.ok() ? 0 : 1;
}
