// The level tool: plays a level file without a window and prints what is left, so that levels
// and their recorded solutions can be checked from the command line.
//
//   level-tool play FILE [WEAPON:DEGREES:POWER[:TAP_SECONDS:X:Y] ...]

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "LevelFile.h"
#include "Play.h"
#include "ShotList.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays siege levels without a window."};
    app.require_subcommand(1);
    std::string config = std::string(LEVEL_TOOL_APP_DIR) + "/config.json";
    app.add_option("--config", config, "the game's configuration");
    auto* playCommand = app.add_subcommand("play", "let the level rest, fire the shots, print what is left");
    std::string file;
    std::vector<std::string> shotTexts;
    std::uint64_t seed = 1;
    playCommand->add_option("FILE", file, "a level file")->required();
    playCommand->add_option("SHOTS", shotTexts, "WEAPON:DEGREES:POWER[:TAP_SECONDS:X:Y]");
    playCommand->add_option("--seed", seed, "the seed of chance");
    CLI11_PARSE(app, argc, argv);
    try {
        std::ifstream configFile(config);
        if (!configFile) throw std::runtime_error("cannot read the configuration " + config);
        const SiegeSettings settings = SiegeSettings::fromConfig(nlohmann::json::parse(configFile));
        const LevelLists level = readLevelFile(file);
        std::vector<Shot> shots;
        for (const auto& t : shotTexts) shots.push_back(parseShot(t));
        const PlayResult r = play(level, shots, settings, seed);
        const nlohmann::json out = {{"targetsLeft", r.targetsLeft},
                                    {"blocksLeft", r.blocksLeft},
                                    {"seconds", std::round(r.seconds * 1000) / 1000},
                                    {"drift", std::round(r.drift * 1000) / 1000},
                                    {"rested", r.rested}};
        std::cout << out.dump() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "level-tool: " << e.what() << "\n";
        return 2;
    }
}
