// The level tool: plays level files without a window, proves the campaign by replaying its
// recorded solutions, and looks for solutions.
//
//   level-tool play FILE [WEAPON:DEGREES:POWER[:TAP_SECONDS:X:Y] ...]
//   level-tool check [--levels DIR] [--solutions DIR] [--workers N] [LEVEL ...]
//   level-tool search FILE --level N [--weapons W,W] [--tries N] [--workers N]
//   level-tool previews [--levels DIR] [--out DIR] [--app DIR] [--sheet FILE]

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "Campaign.h"
#include "Check.h"
#include "LevelFile.h"
#include "Play.h"
#include "Previews.h"
#include "Search.h"
#include "ShotList.h"
#include "data/model/CampaignMapMeta.h"
#include "platform/host/Window.h"
#include "siege/game/SiegeSettingsSource.h"

namespace {

// Draws the campaign's previews on the GPU of a hidden window, which needs no screen.
int makePreviews(const std::string& levels, const std::string& out, const std::string& appDir,
                 const std::string& sheet) {
    // The final 0 leaves a value already set in the environment in force, so another driver can be
    // chosen from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    if (!Window::initVideo(&why)) throw std::runtime_error("no video: " + why);
    Window window;
    WindowSettings hidden;
    hidden.hidden = true;
    if (!window.open(hidden, &why)) {
        // Video was already started, so it is shut down before the throw.
        Window::shutdown();
        throw std::runtime_error("no GPU: " + why);
    }
    // render needs the GPU, so the window stays open until it returns. The contact sheet below is
    // put together from files in memory and needs no window.
    const Previews::Result r = Previews::render(levels, out, appDir, std::cout);
    window.close();
    Window::shutdown();
    // Failed levels are reported but do not stop the contact sheet; they only turn the exit code
    // to 1 at the end.
    for (const auto& f : r.failures) std::cerr << "level-tool: " << f << "\n";
    std::cout << r.written << " previews in " << out << "\n";
    if (!sheet.empty()) {
        // Takes every .jpg in the folder, so pictures left from earlier runs appear beside those
        // written now.
        const Bitmap picture = Previews::contactSheet(out);
        if (picture.empty()) throw std::runtime_error("no previews in " + out + " for a contact sheet");
        const auto png = picture.encodePng();
        std::ofstream file(sheet, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closed before the test, so that a write that fails only on flushing is noticed.
        file.close();
        if (!file) throw std::runtime_error("cannot write " + sheet);
        std::cout << "contact sheet " << sheet << "\n";
    }
    return r.failures.empty() ? 0 : 1;
}

// Level numbers are written as their files are named, "007"; a leading zero must not make them
// octal.
std::string decimal(const std::string& text) {
    // "007" becomes "7" and "100" stays whole. Text of zeros alone has no other digit to find, so
    // it becomes "0" rather than an empty string.
    const std::size_t digits = text.find_first_not_of('0');
    return digits == std::string::npos ? "0" : text.substr(digits);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): before the try only CLI11's set-up throws, on a mistake in it
int main(int argc, char** argv) {
    CLI::App app{"Plays siege levels without a window."};
    // Exactly one subcommand must be given, so once the other three are ruled out below, what
    // remains is play.
    app.require_subcommand(1);
    // An option of the app itself, not of a subcommand, so it is given before the subcommand's
    // name.
    std::string config = std::string(LEVEL_TOOL_APP_DIR) + "/config.json";
    app.add_option("--config", config, "the game's configuration");
    // hardware_concurrency may return 0 when the number is unknown; this makes it 1.
    int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    auto* playCommand = app.add_subcommand("play", "let the level rest, fire the shots, print what is left");
    // play and search both fill file and seed, and levels and workers are likewise bound by more
    // than one subcommand. That works because only one subcommand runs, but a changed default
    // reaches all that share the variable.
    std::string file;
    std::vector<std::string> shotTexts;
    std::uint64_t seed = 1;
    playCommand->add_option("FILE", file, "a level file")->required();
    playCommand->add_option("SHOTS", shotTexts, "WEAPON:DEGREES:POWER[:TAP_SECONDS:X:Y]");
    playCommand->add_option("--seed", seed, "the seed of chance");

    auto* checkCommand = app.add_subcommand("check", "replay every campaign level's solution and its proofs");
    std::string levels = std::string(LEVEL_TOOL_SOURCE_DIR) + "/content/levels/single";
    std::string solutions = std::string(LEVEL_TOOL_SOURCE_DIR) + "/content/levels/solutions";
    std::vector<int> only;
    checkCommand->add_option("--levels", levels, "the folder of level files");
    checkCommand->add_option("--solutions", solutions, "the folder of their solutions");
    checkCommand->add_option("--workers", workers, "processes to play in");
    // The transform works on the text before it is turned into a number, which is why decimal
    // takes and returns strings.
    checkCommand->add_option("LEVEL", only, "only these level numbers")->transform(decimal);

    auto* searchCommand = app.add_subcommand("search", "look for a solution of a level");
    int levelNum = 0;
    std::vector<int> weapons;
    int tries = 800;
    searchCommand->add_option("FILE", file, "a level file")->required();
    searchCommand->add_option("--level", levelNum, "its campaign number, which sets its perfect shots")
        ->required()
        ->transform(decimal);
    // The comma makes "1,1,3" three shots in that order. The length of this list sets how many
    // shots the search may use.
    searchCommand->add_option("--weapons", weapons, "one weapon a shot, in order (default: straw)")
        ->delimiter(',');
    searchCommand->add_option("--tries", tries, "random aims for each shot");
    searchCommand->add_option("--workers", workers, "processes to play in");
    searchCommand->add_option("--seed", seed, "the seed of the search");

    auto* previewsCommand = app.add_subcommand("previews", "draw every campaign level's preview picture");
    std::string previewsOut;
    std::string appDir = LEVEL_TOOL_APP_DIR;
    std::string sheet;
    previewsCommand->add_option("--levels", levels, "the folder of level files");
    previewsCommand->add_option("--out", previewsOut,
                                "where NNN.jpg go (default: \"previews jpg\" in --levels)");
    previewsCommand->add_option("--app", appDir, "the baked application directory whose pictures are drawn");
    previewsCommand->add_option("--sheet", sheet, "also write a numbered contact sheet of them, as PNG");
    // The macro returns from main by itself after a request for help or a mistake in the
    // arguments, with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        // Handled before the configuration is read, so previews work without one.
        if (*previewsCommand) {
            // The default depends on --levels, so it can be filled in only after parsing.
            if (previewsOut.empty()) previewsOut = levels + "/previews jpg";
            return makePreviews(levels, previewsOut, appDir, sheet);
        }
        std::ifstream configFile(config);
        if (!configFile) throw std::runtime_error("cannot read the configuration " + config);
        const std::string configText{std::istreambuf_iterator<char>(configFile), {}};
        // The same text is read twice: as plain JSON for the rewards and by SiegeSettingsSource
        // for the settings. Text that is not JSON throws here and ends in the catch below.
        const nlohmann::json configJson = nlohmann::json::parse(configText);
        const auto applied = SiegeSettingsSource::applied(configText);
        if (!applied) throw std::runtime_error("the configuration " + config + " is no object");
        // Refers into applied, which must live as long as the settings are used.
        const SiegeSettings& settings = *applied;
        if (*checkCommand) {
            const Campaign::Rewards rewards(configJson);
            return Check::run(levels, solutions, only, settings, rewards, workers) == 0 ? 0 : 1;
        }
        // Only search and play get here; check has returned already and was given folders instead
        // of a file.
        const LevelLists level = readLevelFile(file);
        if (*searchCommand) {
            const unsigned perfect = CampaignMapMetas::perfectShots(levelNum);
            // With no weapons given, the search gets as many shots as the level's perfect count,
            // all with weapon 1: a count of 3 gives 1, 1, 1.
            if (weapons.empty()) weapons.assign(perfect, 1);
            const auto found = Search::search(level, weapons, perfect, settings, tries, workers, seed);
            for (const auto& f : found) {
                nlohmann::json shots = nlohmann::json::array();
                // Printed in the form that play accepts, so a solution found can be passed
                // straight back as SHOTS.
                for (const Shot& s : f.shots) shots.push_back(Search::shotText(s));
                // The 30 is part of the text, not taken from Check, so it has to be kept in step
                // with the hands played there. The share is cut, not rounded: 0.999 prints as 99%.
                std::cout << nlohmann::json{{"three", shots}}.dump() << "  hand " << f.handWins << "/30 gift "
                          << static_cast<int>(f.giftShare * 100) << "%\n";
            }
            // A search without a winner is no error but still exits with 1, so scripts can tell.
            return found.empty() ? 1 : 0;
        }
        std::vector<Shot> shots;
        shots.reserve(shotTexts.size());
        // All shots are parsed before the play begins, so a mistake in the last one is reported at
        // once.
        for (const auto& t : shotTexts) shots.push_back(parseShot(t));
        PlayOptions options;
        options.seed = seed;
        const PlayResult r = play(level, shots, settings, options);
        // Times and distances are rounded to three decimals: 12.34567 is printed as 12.346.
        const nlohmann::json out = {{"targetsLeft", r.targetsLeft},
                                    {"blocksLeft", r.blocksLeft},
                                    {"seconds", std::round(r.seconds * 1000) / 1000},
                                    {"drift", std::round(r.drift * 1000) / 1000},
                                    {"rested", r.rested},
                                    {"wonAfter", r.wonAfter}};
        std::cout << out.dump() << "\n";
        // 0 means that the play ran, not that it was won; wonAfter and targetsLeft tell that.
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "level-tool: " << e.what() << "\n";
        // Errors exit with 2, apart from the 1 of a check, search or preview run that finished
        // with a poor result.
        return 2;
    }
}
