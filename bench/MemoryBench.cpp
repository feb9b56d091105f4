// The game's own memory: the process's resident memory and the bytes of its live textures after
// a visit to the main screens, and whether they and the count of event listeners stay level over
// 500 changes of screen made by touches.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "MenuVisit.h"
#include "PlayedGame.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/core/EventDispatcher.h"
#include "platform/host/Gpu.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "siege/SiegeScr.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/TextureButton.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenController.h"

namespace {

constexpr double MB = 1024.0 * 1024.0;

using MenuVisit::active;
using MenuVisit::winUpTo;

// The screens and the touches that lead from one to the next. Each step returns false when the
// screen it leads to never showed.
struct Screens {
    PlayedGame& game;

    bool settings() { return game.tap("settings") && game.waitFor("Settings") && (game.wait(0.5), true); }
    bool backToMenu() {
        game.pressBack();
        return game.waitFor("play") && (game.wait(0.5), true);
    }
    // The map from the main menu, at the page of the level, its tips and questions declined.
    bool map(int levelNum = 1) {
        if (!game.tap("play") || !game.waitFor("Singleplayer", 15)) return false;
        game.wait(1);
        return settleMap(levelNum);
    }
    bool settleMap(int levelNum) { return MenuVisit::settleMap(game, levelNum); }
    bool shop() {
        auto* screen = active<BaseMenuScr>();
        if (!screen || !screen->titleBar || !screen->titleBar->shopBtn) return false;
        game.touchCentre(*screen->titleBar->shopBtn);
        game.wait(0.5);
        game.tapAway();
        return game.waitFor("WEAPONS") && (game.wait(1), true);
    }
    bool backToMap(int levelNum = 1) {
        game.pressBack();
        return game.waitUntil([] { return active<LevelsListMenuScr>() != nullptr; }, 10) &&
               (game.wait(1), settleMap(levelNum));
    }
    bool level(int levelNum) {
        if (!game.tap("level" + std::to_string(levelNum))) return false;
        if (!game.waitUntil([] { return active<SiegeScr>() && active<SiegeScr>()->gameStarted(); }, 30))
            return false;
        game.wait(1.2);
        game.tapAway();
        return true;
    }
    // Gives up the level from the back key's question.
    bool giveUp(int levelNum) {
        game.pressBack();
        game.wait(0.6);
        return game.tap("OK") && game.waitFor("Singleplayer", 15) && (game.wait(1), settleMap(levelNum));
    }
};

struct Sample {
    double rssMb = 0, anonMb = 0, heapMb = 0, textureMb = 0;
    std::size_t listeners = 0;
    static Sample take() {
        Sample s;
        const ResidentMemory m = ResidentMemory::read();
        s.rssMb = static_cast<double>(m.now) / MB;
        s.anonMb = static_cast<double>(m.anon) / MB;
        s.heapMb = static_cast<double>(m.heapInUse) / MB;
        s.textureMb = Gpu::isOpen() ? static_cast<double>(Gpu::get().liveTextureBytes()) / MB : 0;
        s.listeners = EventDispatcher::liveListeners();
        return s;
    }
};

void GameMemory(benchmark::State& state) {
    Sample end;
    double textureMax = 0, rssBefore = 0;
    std::size_t rssPeak = 0, ownPeak = 0;
    for (auto _ : state) {
        rssBefore = static_cast<double>(ResidentMemory::read().now) / MB;
        PlayedGame game;
        if (!game.started() || !Gpu::isOpen() || !game.waitFor("play")) {
            state.SkipWithError("the game never showed its main menu");
            return;
        }
        winUpTo(52);
        game.wait(1);
        // The game's own memory, read after every frame: the kernel keeps the highest figure
        // only for the whole resident set, mapped files included.
        game.afterFrame = [&](double) { ownPeak = std::max(ownPeak, ResidentMemory::read().anon); };
        Screens go{game};
        const auto seen = [&](bool ok, const char* what) {
            textureMax = std::max(textureMax, Sample::take().textureMb);
            if (!ok) state.SkipWithError(what);
            return ok;
        };
        // The main menu, the options, the campaign map, the shop, the heaviest level of the last
        // page, and back to the main menu.
        if (!seen(go.settings(), "no options") || !seen(go.backToMenu(), "no way back from the options") ||
            !seen(go.map(53), "no campaign map") || !seen(go.shop(), "no shop") ||
            !seen(go.backToMap(53), "no way back from the shop") || !seen(go.level(53), "no level") ||
            !seen(go.giveUp(53), "no way out of the level") ||
            !seen(go.backToMenu(), "no way back to the menu"))
            return;
        game.wait(1);
        end = Sample::take();
        rssPeak = ResidentMemory::read().peak;
        game.afterFrame = nullptr;
    }
    state.counters["rss_mb_before_start"] = rssBefore;
    state.counters["rss_mb"] = end.rssMb;
    state.counters["rss_anon_mb"] = end.anonMb;
    state.counters["heap_in_use_mb"] = end.heapMb;
    state.counters["rss_mb_peak"] = static_cast<double>(rssPeak) / MB;
    state.counters["rss_anon_mb_peak"] = static_cast<double>(ownPeak) / MB;
    state.counters["texture_mb"] = end.textureMb;
    state.counters["texture_mb_max"] = textureMax;
}

// Ten changes that end where they began: the options and back, the map, the shop and back, two
// levels given up, and back to the main menu.
bool tenChanges(Screens& go) {
    return go.settings() && go.backToMenu() && go.map() && go.shop() && go.backToMap() && go.level(2) &&
           go.giveUp(1) && go.level(3) && go.giveUp(1) && go.backToMenu();
}

void ScreenChanges(benchmark::State& state) {
    constexpr int CHANGES = 500;
    Sample start, at100, at500;
    for (auto _ : state) {
        PlayedGame game;
        if (!game.started() || !Gpu::isOpen() || !game.waitFor("play")) {
            state.SkipWithError("the game never showed its main menu");
            return;
        }
        winUpTo(2);
        game.wait(1);
        Screens go{game};
        // One round first, so that what the game keeps once it has shown each screen is there.
        if (!tenChanges(go)) {
            state.SkipWithError("a screen never showed");
            return;
        }
        game.wait(1);
        start = Sample::take();
        for (int changes = 10; changes <= CHANGES; changes += 10) {
            if (!tenChanges(go)) {
                state.SkipWithError(
                    ("a screen never showed after " + std::to_string(changes) + " changes").c_str());
                return;
            }
            if (changes == 100 || changes == CHANGES) {
                game.wait(1);
                (changes == 100 ? at100 : at500) = Sample::take();
            }
        }
    }
    state.counters["rss_mb_start"] = start.rssMb;
    state.counters["rss_mb_100"] = at100.rssMb;
    state.counters["rss_mb_500"] = at500.rssMb;
    state.counters["heap_mb_start"] = start.heapMb;
    state.counters["heap_mb_100"] = at100.heapMb;
    state.counters["heap_mb_500"] = at500.heapMb;
    state.counters["texture_mb_start"] = start.textureMb;
    state.counters["texture_mb_100"] = at100.textureMb;
    state.counters["texture_mb_500"] = at500.textureMb;
    state.counters["listeners_start"] = static_cast<double>(start.listeners);
    state.counters["listeners_100"] = static_cast<double>(at100.listeners);
    state.counters["listeners_500"] = static_cast<double>(at500.listeners);
}

}  // namespace

BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenChanges)->Iterations(1)->Unit(benchmark::kSecond);
