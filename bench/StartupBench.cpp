// The start of the game: how long the first asset folders take to load (the start should wait
// only for its minimum times), and what a frame of the main menu costs in draw calls.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "StartedGame.h"
#include "app/DisplayRoot.h"
#include "app/Main.h"
#include "global/AppContext.h"
#include "platform/host/Clock.h"
#include "platform/host/Gpu.h"
#include "ui/screen/ScreenController.h"

namespace {

// The time from the start of loading to the last of the first assets, on the real clock.
void FirstAssetsLoaded(benchmark::State& state) {
    Clock::useSystem();
    double ms = 0, worst = 0;
    for (auto _ : state) {
        StartedGame game;
        if (!game.started) {
            state.SkipWithError("no window");
            return;
        }
        DisplayRoot& root = game.main->root();
        game.runUntil([&] { return root.assetsReadyTime() > 0; }, 10);
        ms = root.assetsReadyTime() - root.startLoadingTime();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["load_ms"] = ms;
    state.counters["load_ms_worst"] = worst;
}

// A frame of the main menu once its entry animation has settled.
void MainMenuFrame(benchmark::State& state) {
    Clock::useSystem();
    StartedGame game;
    if (!game.started || !Gpu::isOpen()) {
        state.SkipWithError("no GPU");
        return;
    }
    game.runUntil([] { return false; }, 4);
    if (AppContext::singleton().scrCtrl->activeScreenID() != ScreenIds::MAINMENU_SCREEN) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    int calls = 0;
    for (auto _ : state) {
        game.main->frame(FRAME);
        calls = Gpu::get().drawCallsLastFrame();
    }
    state.counters["draw_calls"] = calls;
}

}  // namespace

BENCHMARK(FirstAssetsLoaded)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond);
