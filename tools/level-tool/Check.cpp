/*
 * Replays levels and their solutions in the headless game and prints the outcome as a table. run()
 * picks the files and gives each to checkLevel through runInWorkers; checkLevel returns a JSON row
 * that collects a sentence under "faults" for each broken rule. A measurement that was not reached
 * leaves its key out of the row, and the table shows "-" for it. The random aims and hand noise
 * come from fixed seeds, so a second run draws the same ones.
 */
#include "Check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "LevelFile.h"
#include "Play.h"
#include "Workers.h"
#include "data/model/CampaignMapMeta.h"
#include "data/model/LevelFiles.h"
#include "siege/world/LevelMapData.h"

namespace Check {
namespace {
// Angles and powers of random aims: everything from a flat shot to a high lob.
constexpr double AIM_MIN_DEGREES = -10, AIM_MAX_DEGREES = 75, AIM_MIN_POWER = 0.3;
// A shot that drops from the pocket touches nothing.
const Shot MISS{1, 0, 0, std::nullopt, 0, 0};

// A replay that never wins has wonAfter 0, which would pass as "within perfect" without the first
// test. With perfect = 2, 1 and 2 win, 0 and 3 do not.
bool wins(const PlayResult& r, unsigned perfect) {
    return r.wonAfter > 0 && static_cast<unsigned>(r.wonAfter) <= perfect;
}

// Anything but an array gives an empty list, which checkLevel treats as no solution. An entry that
// is not a string throws, and checkLevel turns that into a fault.
std::vector<Shot> shotsOf(const nlohmann::json& list) {
    std::vector<Shot> shots;
    if (!list.is_array()) return shots;
    for (const auto& s : list) shots.push_back(parseShot(s.get<std::string>()));
    return shots;
}

// Rounds to whole percents, so a share of 0.096 prints as "10%" although it is below GIFT_SHARE.
std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}
}  // namespace

int chanceWins(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
               const SiegeSettings& settings) {
    int won = 0;
    for (int seed = 1; seed <= CHANCE_SEEDS; ++seed) {
        PlayOptions options;
        options.seed = static_cast<std::uint64_t>(seed);
        // The shots stay the same and only the seed changes, so differences between these replays
        // come from chance alone.
        if (wins(play(level, shots, settings, options), perfect)) ++won;
    }
    return won;
}

int handWins(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
             const SiegeSettings& settings) {
    int won = 0;
    for (int i = 0; i < HAND_REPLAYS; ++i) {
        // Each replay has its own generator, so its noise does not depend on the replays before
        // it. The order of the draws matters: one more draw for a shot would change the noise of
        // everything after it in that replay.
        std::mt19937_64 hand(1000 + static_cast<std::uint64_t>(i));
        std::uniform_real_distribution<double> u(-1, 1);
        std::vector<Shot> noisy = shots;
        for (Shot& s : noisy) {
            s.degrees += HAND_DEGREES * u(hand);
            // The angle must be changed first, since the limit is that of the noisy angle. A power
            // of 0.8 ends between 0.792 and 0.808 unless the limit cuts it.
            s.power = std::clamp(s.power * (1 + HAND_POWER * u(hand)), 0.0, Campaign::maxPower(s.degrees));
            // A tap at 2 s moves to between 1.8 and 2.2 s, and its point by up to 5 units each
            // way.
            if (s.tapSeconds) {
                *s.tapSeconds = std::max(0.0, *s.tapSeconds * (1 + HAND_FRAME * u(hand)));
                s.tapX += 5 * u(hand);
                s.tapY += 5 * u(hand);
            }
        }
        PlayOptions options;
        options.seed = 1000 + static_cast<std::uint64_t>(i);
        // Frames last between 0.9 and 1.1 of a sixtieth of a second.
        options.frameJitter = HAND_FRAME;
        if (wins(play(level, noisy, settings, options), perfect)) ++won;
    }
    return won;
}

double giftShare(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
                 const SiegeSettings& settings, std::uint64_t seed) {
    std::mt19937_64 chance(seed);
    std::uniform_real_distribution<double> u(0, 1);
    int touching = 0, starred = 0;
    // Ends at 60 aims that touched something, or after 400 tries, so a level that random shots
    // rarely reach still finishes, with a share taken from fewer aims.
    for (int tries = 0; tries < GIFT_TRIES && touching < GIFT_AIMS; ++tries) {
        std::vector<Shot> aim = shots;
        for (Shot& s : aim) {
            // A draw of 0.5 gives -10 + 85 * 0.5 = 32.5 degrees. The power is then drawn up to the
            // limit of that angle.
            s.degrees = AIM_MIN_DEGREES + (AIM_MAX_DEGREES - AIM_MIN_DEGREES) * u(chance);
            s.power = AIM_MIN_POWER + (Campaign::maxPower(s.degrees) - AIM_MIN_POWER) * u(chance);
            if (s.tapSeconds) {
                *s.tapSeconds *= 0.5 + u(chance);
                s.tapX += 200 * (u(chance) - 0.5);
                s.tapY += 200 * (u(chance) - 0.5);
            }
        }
        PlayOptions options;
        options.seed = seed + static_cast<std::uint64_t>(tries);
        // Replay stops at the first shot that moves nothing. An aim whose first shot misses is
        // left out of the share; one that hits and then misses before winning counts as touching
        // without stars.
        options.stopAfterMiss = true;
        const PlayResult r = play(level, aim, settings, options);
        if (r.shotsThatHit == 0) continue;
        ++touching;
        if (wins(r, perfect)) ++starred;
    }
    // 12 starred of 48 touching give 0.25; no touching aim gives 0 instead of a division by zero.
    return touching ? static_cast<double>(starred) / touching : 0;
}

// A fault does not end the checks, so one row can list several. Only a missing solution or an
// exception cuts them short, and the row then keeps what was measured so far.
nlohmann::json checkLevel(const Level& level, const SiegeSettings& settings,
                          const Campaign::Rewards& rewards) {
    nlohmann::json row = {{"level", level.levelNum}, {"faults", nlohmann::json::array()}};
    auto fault = [&](const std::string& text) { row["faults"].push_back(text); };
    try {
        const MapData record = readLevelRecord(level.file);
        const LevelLists lists = LevelMapData::toLevelLists(record);
        for (const auto& f : Campaign::layoutFaults(lists)) fault(f);
        const int blocks = lists.blocks ? static_cast<int>(lists.blocks->size()) : 0;
        const int targets = lists.targets ? static_cast<int>(lists.targets->size()) : 0;

        for (const auto& [form, l] :
             {std::pair{"", lists}, std::pair{" after the server form", throughServerForm(record)}}) {
            // With no shots, play() just waits for the level to come to rest and measures how far
            // it moved.
            const PlayResult still = play(l, {}, settings);
            if (!still.rested || still.firstRest > REST_SECONDS)
                fault("it is not asleep within 1 s" + std::string(form));
            if (still.drift >= MAX_DRIFT) fault("it drifts " + std::to_string(still.drift) + " units" + form);
            if (form[0] == 0) row["rest"] = still.firstRest, row["drift"] = still.drift;
        }
        const PlayResult missed = play(lists, {MISS}, settings);
        // The expected counts come from the file, so an object lost while the level settles shows
        // up here too.
        if (missed.blocksLeft != blocks || missed.targetsLeft != targets)
            fault("a shot that misses destroys something");

        const unsigned perfect = CampaignMapMetas::perfectShots(level.levelNum);
        std::ifstream in(level.solutionFile);
        // Parsing without exceptions yields a value that is not an object, so a missing file,
        // broken JSON and an absent "three" all end in the same fault below.
        const auto solution = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        const std::vector<Shot> three =
            solution.is_object() ? shotsOf(solution.value("three", nlohmann::json())) : std::vector<Shot>{};
        if (three.empty()) {
            fault("it has no three-star solution");
            return row;
        }
        if (three.size() > perfect)
            fault("its solution takes " + std::to_string(three.size()) + " shots, more than " +
                  std::to_string(perfect));
        // The small margin lets a solution use the exact limit despite rounding.
        for (const Shot& s : three)
            if (s.power > Campaign::maxPower(s.degrees) + 1e-9)
                fault("the slingshot cannot shoot that hard at that angle");
        std::string why;
        if (!rewards.allowed(three, level.levelNum, &why)) fault(why);
        if (!wins(play(lists, three, settings), perfect)) fault("its solution does not win three stars");
        row["chance"] = chanceWins(lists, three, perfect, settings);
        // More than half is needed: 4 of 8 fails, 5 passes.
        if (2 * row["chance"].get<int>() <= CHANCE_SEEDS)
            fault("its solution wins on only " + std::to_string(row["chance"].get<int>()) + " of " +
                  std::to_string(CHANCE_SEEDS) + " seeds of chance");
        row["hand"] = handWins(lists, three, perfect, settings);
        if (row["hand"].get<int>() < HAND_WINS)
            fault("only " + std::to_string(row["hand"].get<int>()) + " of 30 hands win");

        const bool starters = std::all_of(three.begin(), three.end(),
                                          [](const Shot& s) { return Campaign::starterWeapon(s.weapon); });
        // A three-star solution made of starter weapons already proves that a new player can win,
        // so "five" is read only when it uses others.
        if (!starters) {
            const auto five = shotsOf(solution.value("five", nlohmann::json()));
            const bool fair = !five.empty() && five.size() <= 5 &&
                              std::all_of(five.begin(), five.end(),
                                          [](const Shot& s) { return Campaign::starterWeapon(s.weapon); });
            // Any win counts here, whatever its stars.
            if (!fair || play(lists, five, settings).wonAfter == 0)
                fault("no five shots of a new player's weapons win it");
        }
        row["gift"] =
            giftShare(lists, three, perfect, settings, 7000 + static_cast<std::uint64_t>(level.levelNum));
        // The share is recorded for the earlier levels as well, where it feeds the landscape means
        // but has no limit.
        if (level.levelNum >= FIRST_GIFT_LEVEL && row["gift"].get<double>() >= GIFT_SHARE)
            fault(percent(row["gift"].get<double>()) + " of random aims earn three stars");
    } catch (const std::exception& e) {
        // Keeps one unreadable level from ending the whole run: it costs its own row only.
        fault(e.what());
    }
    return row;
}

int run(const std::string& levels, const std::string& solutions, const std::vector<int>& only,
        const SiegeSettings& settings, const Campaign::Rewards& rewards, int workers) {
    std::vector<Level> cases;
    for (int n = 1; n <= Campaign::LEVELS; ++n) {
        const std::string name = LevelFiles::levelFileName(n);
        const bool listed = std::find(only.begin(), only.end(), n) != only.end();
        if (!only.empty() && !listed) continue;
        // A file that is absent is skipped unless its number was asked for; then it stays in, and
        // checkLevel reports that it cannot be read.
        if (!std::filesystem::exists(levels + "/" + name) && !listed) continue;
        cases.push_back({n, levels + "/" + name, solutions + "/" + name});
    }
    const auto rows = runInWorkers(static_cast<int>(cases.size()), workers, [&](int i) {
        return checkLevel(cases[static_cast<std::size_t>(i)], settings, rewards);
    });
    int failed = 0;
    // Sorted by landscape, which the comparison at the end needs. An entry appears only with its
    // first share, so no mean divides by zero.
    std::map<int, std::vector<double>> shares;
    std::printf("level  rest   drift  chance hand   gift   result\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int n = cases[i].levelNum;
        // A null row carries no measurements, so it counts as failed and adds nothing to the
        // shares.
        if (r.is_null()) {
            std::printf("%03d    the check itself failed\n", n);
            ++failed;
            continue;
        }
        const auto num = [&](const char* key, const char* form) {
            char text[24] = "-";
            if (r.contains(key) && r[key].is_number())
                std::snprintf(text, sizeof text, form, r[key].get<double>());
            return std::string(text);
        };
        const bool ok = r["faults"].empty();
        if (!ok) ++failed;
        std::string result = ok ? "ok" : "";
        for (const auto& f : r["faults"]) result += (result.empty() ? "" : "; ") + f.get<std::string>();
        const auto count = [&](const char* key, int of) {
            return r.contains(key) ? std::to_string(r[key].get<int>()) + "/" + std::to_string(of)
                                   : std::string("-");
        };
        std::printf("%03d    %-6s %-6s %-6s %-6s %-6s %s\n", n, num("rest", "%.2fs").c_str(),
                    num("drift", "%.2f").c_str(), count("chance", CHANCE_SEEDS).c_str(),
                    count("hand", HAND_REPLAYS).c_str(),
                    r.contains("gift") ? percent(r["gift"].get<double>()).c_str() : "-", result.c_str());
        if (r.contains("gift"))
            shares[LevelFiles::getCampaignBackground(n)].push_back(r["gift"].get<double>());
    }
    // The landscapes grow harder: each one's mean share of lucky aims lies below the one before.
    double previous = -1;
    int previousLandscape = 0;
    for (const auto& [landscape, list] : shares) {
        double mean = 0;
        for (double s : list) mean += s;
        mean /= static_cast<double>(list.size());
        std::printf("landscape %d: %zu levels, %s of random aims earn three stars\n", landscape, list.size(),
                    percent(mean).c_str());
        // Equal means fail too, except at 0, below which nothing can lie. 8 % followed by 5 %
        // passes, 5 % followed by 5 % does not. A negative `previous` marks the first landscape.
        if (previous >= 0 && mean > 0 && mean >= previous) {
            std::printf("landscape %d is no harder than landscape %d\n", landscape, previousLandscape);
            ++failed;
        }
        previous = mean;
        previousLandscape = landscape;
    }
    std::printf("%zu levels checked, %d failed\n", rows.size(), failed);
    // Can exceed the number of rows, as each landscape out of order adds one.
    return failed;
}
}  // namespace Check
