// What a frame of the siege world costs beside the physics engine's bare step on the same scene,
// and whether a frame in which no object appears or dies allocates anything.

#include <benchmark/benchmark.h>

#include <memory>

#include "../AllocationCounter.h"
#include "platform/host/Random.h"
#include "siege/physics/adapter/PhysicsUtils.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/headless/HeadlessSiegeContext.h"

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int FRAMES_PER_SCENE = 90;
// Twenty columns fit between the level's edges, far from the thorns.
constexpr int COLUMNS = 20;

// n wooden squares in columns, falling onto one another, as after a hit on a tall level.
std::unique_ptr<HeadlessSiegeContext> scene(int n) {
    Random::seed(3);
    auto game = std::make_unique<HeadlessSiegeContext>();
    LevelLists level;
    level.blocks.emplace();
    level.targets.emplace();
    for (int i = 0; i < n; ++i) {
        const int column = i % COLUMNS, row = i / COLUMNS;
        level.blocks->push_back(
            {540.0 + column * 33 + (row % 2) * 3, 60.0 + row * 44, 0.1 * (row % 3), 10, 1});
    }
    game->theWorld().loadLevel(level);
    PhysicsUtils::setInstantSleep(false);
    return game;
}

// A new scene in place of one that has settled, outside the measured time.
void renew(benchmark::State& state, std::unique_ptr<HeadlessSiegeContext>& game, int n) {
    state.PauseTiming();
    game = scene(n);
    state.ResumeTiming();
}

void BM_SiegeWorldFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto game = scene(n);
    int frame = 0;
    std::size_t allocs = 0, counted = 0;
    double awake = 0;
    for (auto _ : state) {
        if (++frame % FRAMES_PER_SCENE == 0) renew(state, game, n);
        const std::size_t before = allocations::count();
        game->frame(FRAME);
        // The first frames of a scene grow the engine's pools; after them nothing should allocate.
        if (frame % FRAMES_PER_SCENE > 10) {
            allocs += allocations::count() - before;
            ++counted;
        }
        awake += game->theWorld().physics().awakeBodies();
    }
    state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocs) / counted : 0;
    state.counters["awake_bodies"] = awake / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SiegeWorldFrame)->Arg(60)->Arg(150)->Arg(300)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_EngineBareStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto game = scene(n);
    // The step of a 60 Hz frame at the game's physics speed, with its iteration counts.
    const double dt = FRAME * 0.7;
    const int iterations = static_cast<int>(dt * 1200);
    int frame = 0;
    double awake = 0;
    for (auto _ : state) {
        if (++frame % FRAMES_PER_SCENE == 0) renew(state, game, n);
        game->theWorld().physics().stepBare(dt, iterations + 1, iterations + 2);
        awake += game->theWorld().physics().awakeBodies();
    }
    state.counters["awake_bodies"] = awake / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineBareStep)->Arg(60)->Arg(150)->Arg(300)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
