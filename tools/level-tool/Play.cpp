#include "Play.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

#include "engine/TimeManager.h"
#include "platform/host/Random.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/headless/HeadlessSiegeContext.h"

namespace {
constexpr double FRAME = 1.0 / 60;
// No wait for rest lasts longer than this much game time.
constexpr double REST_LIMIT = 60;
// An object that moved farther than this during a shot was touched by it.
constexpr double TOUCHED = 1;

struct Where {
    double x, y;
};

// Where each object of the level (not the projectiles) stands, by its id.
std::map<unsigned, Where> levelPositions(SiegeWorld& world) {
    std::map<unsigned, Where> out;
    for (const auto& o : world.objects())
        if (!o->asProjectile()) out[o->uid()] = {o->x(), o->y()};
    return out;
}

bool anythingTouched(SiegeWorld& world, const std::map<unsigned, Where>& before) {
    const auto after = levelPositions(world);
    for (const auto& [id, w] : before) {
        const auto it = after.find(id);
        if (it == after.end() || std::hypot(it->second.x - w.x, it->second.y - w.y) > TOUCHED) return true;
    }
    return false;
}

// A shot's tap, in seconds after its launch. Read out here, as play() holds no optional: clang-tidy's
// optional check takes many minutes over play()'s loops within loops.
struct Tap {
    bool due;
    double after;
};
Tap tapOf(const Shot& shot) { return {shot.tapSeconds.has_value(), shot.tapSeconds.value_or(0)}; }
}  // namespace

PlayResult play(const LevelLists& level, const std::vector<Shot>& shots, const SiegeSettings& settings,
                const PlayOptions& options) {
    Random::seed(options.seed);
    std::mt19937_64 frames(options.seed);
    std::uniform_real_distribution<double> jitter(-options.frameJitter, options.frameJitter);
    auto nextFrame = [&] { return options.frameJitter > 0 ? FRAME * (1 + jitter(frames)) : FRAME; };

    HeadlessSiegeContext game(settings);
    SiegeWorld& world = game.theWorld();
    world.loadLevel(level);

    // Frames until the game rests; false when the limit passed first.
    auto untilRest = [&](int restsBefore, const std::function<void()>& eachFrame) {
        const double start = game.time().elapsed;
        while (game.time().elapsed - start < REST_LIMIT) {
            game.frame(nextFrame());
            if (eachFrame) eachFrame();
            if (game.rests > restsBefore) return true;
        }
        return false;
    };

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
    result.rested = untilRest(game.rests, measureDrift);
    result.firstRest = game.time().elapsed;
    double lastRest = game.time().elapsed;
    for (const Shot& shot : shots) {
        const int rests = game.rests;
        const auto before = levelPositions(world);
        // The launch that the band gives for the pull to this angle and power.
        const SlingshotStrings::Launch launch = SlingshotStrings::launchFor(
            SlingshotStrings::pullFor(shot.degrees * std::numbers::pi / 180, shot.power));
        game.shoot(shot.weapon, launch.angle, launch.power);
        ++result.shotsFired;
        const double fired = game.time().elapsed;
        const Tap tap = tapOf(shot);
        bool tapped = !tap.due;
        auto maybeTap = [&] {
            if (!tapped && game.time().elapsed - fired >= tap.after) {
                game.tap(shot.tapX, shot.tapY);
                tapped = true;
            }
        };
        bool rested = untilRest(rests, maybeTap);
        // A tap due after the rest still comes, and the game rests again after it.
        while (rested && !tapped) {
            while (!tapped) {
                game.frame(nextFrame());
                maybeTap();
            }
            rested = untilRest(game.rests, {});
        }
        result.rested = result.rested && rested;
        lastRest = game.time().elapsed;
        const bool hit = anythingTouched(world, before);
        if (hit) ++result.shotsThatHit;
        if (world.targetsCount == 0 && result.wonAfter == 0) result.wonAfter = result.shotsFired;
        if (result.wonAfter || (!hit && options.stopAfterMiss)) break;
    }
    result.seconds = lastRest;
    result.targetsLeft = world.targetsCount;
    result.blocksLeft = world.objectsCount - world.targetsCount;
    for (const auto& o : world.objects())
        if (o->asProjectile()) --result.blocksLeft;
    return result;
}
