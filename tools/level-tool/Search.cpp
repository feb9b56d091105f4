/*
 * Finds shot lists that clear a level by trying random aims. Each round lengthens the kept lists
 * by one shot, plays every candidate from the level's start in worker processes and keeps the
 * best, until a round has winners or the weapons run out. The winners then go through Check's hand
 * and gift measures and are sorted. Aims are drawn here before the work is handed out, so the
 * workers take no part in the draws. Ranked shots come back from the workers as text, so shotText
 * and parseShot must agree on the form.
 */
#include "Search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "Campaign.h"
#include "Check.h"
#include "Play.h"
#include "Workers.h"

namespace Search {
namespace {
constexpr double MIN_DEGREES = -15, MAX_DEGREES = 80, MIN_POWER = 0.25;
// First shots carried on to the next shot, and winners ranked by their hands.
constexpr int CARRIED = 8;
constexpr int RANKED = 8;

nlohmann::json toJson(const std::vector<Shot>& shots) {
    nlohmann::json list = nlohmann::json::array();
    for (const Shot& s : shots) list.push_back(shotText(s));
    return list;
}

std::vector<Shot> fromJson(const nlohmann::json& list) {
    std::vector<Shot> shots;
    for (const auto& s : list) shots.push_back(parseShot(s.get<std::string>()));
    return shots;
}

// Nearest multiple of step: 12.34 with step 0.1 goes through round(123.4) = 123 to 12.3.
double rounded(double v, double step) { return std::round(v / step) * step; }

// The steps match the digits that shotText prints: 0.1 degrees, 0.001 of power, 0.01 seconds and
// whole world units. A shot read back from its text is therefore the aim that was played, but for
// the last bits of a double. A finer step here needs more digits there.
Shot randomShot(int weapon, bool tap, std::mt19937_64& chance) {
    std::uniform_real_distribution<double> u(0, 1);
    Shot s;
    s.weapon = weapon;
    s.degrees = rounded(MIN_DEGREES + (MAX_DEGREES - MIN_DEGREES) * u(chance), 0.1);
    // The angle is drawn first because the greatest power depends on it.
    s.power = rounded(MIN_POWER + (Campaign::maxPower(s.degrees) - MIN_POWER) * u(chance), 0.001);
    // Rounding to the nearest step can lift the power up to 0.0005 over the limit for this angle,
    // so it is cut back.
    s.power = std::min(s.power, Campaign::maxPower(s.degrees));
    if (tap) {
        // Taps fall from 0.3 to 2.5 seconds after the shot.
        s.tapSeconds = rounded(0.3 + 2.2 * u(chance), 0.01);
        s.tapX = std::round(Campaign::AREA_LEFT + (Campaign::AREA_RIGHT - Campaign::AREA_LEFT) * u(chance));
        s.tapY = std::round(Campaign::AREA_TOP * u(chance));
    }
    return s;
}
}  // namespace

std::string shotText(const Shot& s) {
    char text[96];
    if (s.tapSeconds)
        std::snprintf(text, sizeof text, "%d:%.1f:%.3f:%.2f:%.0f:%.0f", s.weapon, s.degrees, s.power,
                      *s.tapSeconds, s.tapX, s.tapY);
    else
        std::snprintf(text, sizeof text, "%d:%.1f:%.3f", s.weapon, s.degrees, s.power);
    return text;
}

std::vector<Found> search(const LevelLists& level, const std::vector<int>& weapons, unsigned perfect,
                          const SiegeSettings& settings, int tries, int workers, std::uint64_t seed) {
    std::vector<bool> taps;
    taps.reserve(weapons.size());
    for (int w : weapons) taps.push_back(Campaign::tapWeapon(w));
    // One empty list, not none, so that the first round has something to lengthen.
    std::vector<std::vector<Shot>> prefixes{{}};
    std::vector<std::vector<Shot>> winners;
    for (std::size_t k = 0; k < weapons.size() && winners.empty(); ++k) {
        std::vector<std::vector<Shot>> candidates;
        // Each round has its own sequence, fixed by the seed and the number of the shot.
        std::mt19937_64 chance(seed + k);
        // Shares the tries among the kept lists: 800 tries give 800 aims in the first round and
        // 100 for each of eight lists later. Each list gets at least one, so 3 tries over eight
        // lists still play 8 candidates.
        const int each = std::max(1, tries / static_cast<int>(prefixes.size()));
        for (const auto& prefix : prefixes)
            for (int i = 0; i < each; ++i) {
                candidates.push_back(prefix);
                candidates.back().push_back(randomShot(weapons[k], taps[k], chance));
            }
        const auto results = runInWorkers(static_cast<int>(candidates.size()), workers, [&](int i) {
            // Played with the default options, so all candidates meet the same seed and even
            // frames, and differ only in their shots.
            const PlayResult r = play(level, candidates[static_cast<std::size_t>(i)], settings);
            return nlohmann::json{{"targets", r.targetsLeft}, {"blocks", r.blocksLeft}, {"won", r.wonAfter}};
        });
        // A null answer comes from a worker that failed; its candidate can neither win nor be
        // carried on.
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (!results[i].is_null()) order.push_back(i);
        for (std::size_t i : order)
            if (results[i]["won"].get<int>() > 0) winners.push_back(candidates[i]);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto key = [&](std::size_t i) {
                // Fewest targets first, then fewest blocks: 1 target with 40 blocks beats 2
                // targets with 5.
                return std::pair{results[i]["targets"].get<int>(), results[i]["blocks"].get<int>()};
            };
            return key(a) < key(b);
        });
        prefixes.clear();
        for (std::size_t i = 0; i < order.size() && prefixes.size() < CARRIED; ++i)
            prefixes.push_back(candidates[order[i]]);
        // Progress goes to stderr, which keeps stdout for the results.
        std::fprintf(stderr, "shot %zu: %zu of %zu aims win\n", k + 1, winners.size(), candidates.size());
    }
    // Winners stand in the order they were drawn, so this keeps the first eight, and only those
    // are ranked below.
    if (winners.size() > RANKED) winners.resize(RANKED);
    const auto ranks = runInWorkers(static_cast<int>(winners.size()), workers, [&](int i) {
        const auto& shots = winners[static_cast<std::size_t>(i)];
        return nlohmann::json{{"shots", toJson(shots)},
                              {"hand", Check::handWins(level, shots, perfect, settings)},
                              {"gift", Check::giftShare(level, shots, perfect, settings, seed)}};
    });
    std::vector<Found> found;
    for (const auto& r : ranks)
        if (!r.is_null())
            found.push_back({fromJson(r["shots"]), r["hand"].get<int>(), r["gift"].get<double>()});
    // Only the hand wins decide the order; the gift share is just reported.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.handWins > b.handWins; });
    return found;
}
}  // namespace Search
