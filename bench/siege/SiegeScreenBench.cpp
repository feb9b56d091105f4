// The siege screen in the real game: how long a level takes to open, and what a frame costs in
// the middle of a collapse with the ring of particles full, in draw calls and in the CPU's time
// before the GPU (the frame without its present). Frames are paced at 60 a second, as in the game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "../StartedGame.h"
#include "data/model/CampaignMapMeta.h"
#include "engine/display/particles/ParticlesManager.h"
#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/host/Gpu.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/graphics/ParticleEmitter.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenIds.h"

namespace {

// Four wooden towers of five storeys each, sixty blocks, a banana on each tower. The second
// level of the campaign: the first one opens with a lesson that pauses the game.
MapData towers() {
    MapData map;
    map.name = "1";
    for (int t = 0; t < 4; ++t) {
        const double cx = 620 + t * 150;
        for (int k = 0; k < 5; ++k) {
            map.blocks.push_back({cx - 56, 36.0 + 88 * k, M_PI / 2, 10, 3});
            map.blocks.push_back({cx + 56, 36.0 + 88 * k, M_PI / 2, 10, 3});
            map.blocks.push_back({cx, 80.0 + 88 * k, 0, 10, 4});
        }
        map.targets.push_back({cx, 80.0 + 88 * 4 + 28, 0, std::nullopt, std::nullopt});
    }
    map.updateStats();
    map.levelNum = 2;
    map.campaignMeta = CampaignMapMetas::generate(2, false);
    return map;
}

// The time this thread has run, in milliseconds. Beside the real time of a frame it tells a
// frame that did much from one whose thread waited: taken off the processor by other programs,
// or held by the rasteriser.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct SiegeGame {
    SiegeGame() {
        game.runUntil([] { return false; }, 3);  // the main menu is up
    }
    // Opens the level as the game does, in place of the screen shown before, and returns the
    // real time from the start of loading to the started game, in milliseconds.
    double open() {
        auto* shown = AppContext::singleton().scrCtrl->showScreen(ScreenIds::SHOOTING_SCREEN);
        screen = std::dynamic_pointer_cast<SiegeScr>(shown ? shown->shared_from_this() : nullptr);
        if (!screen) return 0;
        screen->gameMode = GameMode::SINGLEPLAYER;
        screen->initMapData = towers();
        screen->hasInitMap = true;
        // The screen it replaced goes at the end of this frame, before the clock starts.
        game.main->frame(FRAME);
        const double start = Clock::nowMs();
        screen->startLoading();
        game.runUntil([this] { return screen->gameStarted(); }, 10);
        return Clock::nowMs() - start;
    }
    // A heavy shot into the towers, then frames until they are falling.
    void startCollapse() {
        SiegeContext& c = *screen->context();
        game.runUntil([] { return false; }, 1.2);  // the camera's opening pan
        c.shooting()->logic->selectProjectile(1);
        c.shooting()->logic->shootProjectile(-0.35, 1);
        game.runUntil([] { return false; }, 1.5);
        ParticleEmitter emitter(c);
        emitter.burstParticles(800, 200, "wood", SiegeContext::PARTICLES, 2);
    }
    StartedGame game;
    std::shared_ptr<SiegeScr> screen;
};

void SiegeLevelOpens(benchmark::State& state) {
    Clock::useSystem();
    SiegeGame siege;
    if (!siege.game.started || !Gpu::isOpen()) {
        state.SkipWithError("no GPU");
        return;
    }
    double ms = 0, worst = 0;
    for (auto _ : state) {
        ms = siege.open();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        if (!siege.screen || !siege.screen->gameStarted()) state.SkipWithError("the level never opened");
    }
    state.counters["open_ms"] = ms;
    state.counters["open_ms_worst"] = worst;
}

void SiegeCollapseFrame(benchmark::State& state) {
    Clock::useSystem();
    SiegeGame siege;
    if (!siege.game.started || !Gpu::isOpen()) {
        state.SkipWithError("no GPU");
        return;
    }
    if (siege.open() <= 0 || !siege.screen->gameStarted()) {
        state.SkipWithError("the level never opened");
        return;
    }
    siege.startCollapse();
    int frames = 0, maxCalls = 0;
    double worstCpu = 0, sumCpu = 0, worstThread = 0;
    unsigned particles = 0;
    for (auto _ : state) {
        if (++frames % 45 == 0) {
            state.PauseTiming();
            siege.open();
            siege.startCollapse();
            state.ResumeTiming();
        }
        siege.game.waitForNextFrame();
        const double threadStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        siege.game.main->frame(FRAME);
        const double total =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = total - Gpu::get().lastPresentMs();
        state.SetIterationTime(cpu / 1000);
        worstCpu = std::max(worstCpu, cpu);
        worstThread = std::max(worstThread, threadCpuMs() - threadStart);
        sumCpu += cpu;
        maxCalls = std::max(maxCalls, Gpu::get().drawCallsLastFrame());
        particles = siege.screen->context()->particlesManager().used();
    }
    state.counters["draw_calls_max"] = maxCalls;
    state.counters["cpu_ms_mean"] = sumCpu / std::max(1, frames);
    state.counters["cpu_ms_worst"] = worstCpu;
    state.counters["thread_ms_worst"] = worstThread;
    state.counters["particle_slots"] = particles;
}

}  // namespace

BENCHMARK(SiegeLevelOpens)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SiegeCollapseFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
