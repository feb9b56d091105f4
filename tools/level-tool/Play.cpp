#include "Play.h"

#include <cmath>
#include <numbers>

#include "engine/TimeManager.h"
#include "platform/host/Random.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/headless/HeadlessSiegeContext.h"

namespace {
constexpr double FRAME = 1.0 / 60;
// No wait for rest lasts longer than this much game time.
constexpr double REST_LIMIT = 60;

// Frames until the game rests after `since`; false when the limit passed first.
bool untilRest(HeadlessSiegeContext& game, int restsBefore, const std::function<void()>& eachFrame = {}) {
    const double start = game.time().elapsed;
    while (game.time().elapsed - start < REST_LIMIT) {
        game.frame(FRAME);
        if (eachFrame) eachFrame();
        if (game.rests > restsBefore) return true;
    }
    return false;
}
}  // namespace

PlayResult play(const LevelLists& level, const std::vector<Shot>& shots, const SiegeSettings& settings,
                std::uint64_t seed) {
    Random::seed(seed);
    HeadlessSiegeContext game(settings);
    SiegeWorld& world = game.theWorld();
    world.loadLevel(level);
    PlayResult result;
    std::vector<std::pair<double, double>> start;
    for (const auto& o : world.objects()) start.emplace_back(o->x(), o->y());
    auto measureDrift = [&] {
        const auto& objects = world.objects();
        for (std::size_t i = 0; i < objects.size() && i < start.size(); ++i)
            result.drift = std::max(result.drift, std::hypot(objects[i]->x() - start[i].first,
                                                             objects[i]->y() - start[i].second));
    };
    // Nothing dies before the first shot, so the list keeps its order while drift is measured.
    result.rested = untilRest(game, game.rests, measureDrift);
    double lastRest = game.time().elapsed;
    for (const Shot& shot : shots) {
        const int rests = game.rests;
        game.shoot(shot.weapon, shot.degrees * std::numbers::pi / 180, shot.power);
        const double fired = game.time().elapsed;
        bool tapped = !shot.tapSeconds;
        auto maybeTap = [&] {
            if (!tapped && game.time().elapsed - fired >= *shot.tapSeconds) {
                game.tap(shot.tapX, shot.tapY);
                tapped = true;
            }
        };
        bool rested = untilRest(game, rests, maybeTap);
        // A tap due after the rest still comes, and the game rests again after it.
        while (rested && !tapped) {
            while (!tapped) {
                game.frame(FRAME);
                maybeTap();
            }
            rested = untilRest(game, game.rests);
        }
        result.rested = result.rested && rested;
        lastRest = game.time().elapsed;
    }
    result.seconds = lastRest;
    result.targetsLeft = world.targetsCount;
    result.blocksLeft = world.objectsCount - world.targetsCount;
    for (const auto& o : world.objects())
        if (o->asProjectile()) --result.blocksLeft;
    return result;
}
