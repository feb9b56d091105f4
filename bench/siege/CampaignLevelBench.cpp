// Heavy campaign levels played to their end as a player plays them: chosen on the campaign map,
// won with their proven three-star shots pulled on the band by touches, the end screen's rewards
// paid and the user record and change journal saved, and back to the map. What each frame cost
// the main thread in processor time, from the first frame of the started game to the touch on
// the end screen's "continue", and apart from them the change of screen to the map.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../MenuVisit.h"
#include "../PlayedGame.h"
#include "ShotList.h"
#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/hud/Hud.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"
#include "support/ShotTouches.h"
#include "ui/screen/ScreenController.h"

namespace {

UserDataController& user() { return *AppContext::singleton().userDataCtrl; }

using MenuVisit::active;

// The player as the level finds them: the levels before it won, and the weapons that its shots
// use unlocked and in supply, as the shop would have left them.
void preparePlayer(int levelNum, const std::vector<Shot>& shots) {
    MenuVisit::winUpTo(levelNum - 1);
    for (const Shot& s : shots) {
        if (s.weapon == 1) continue;  // the straw is never used up
        user().unlockProjectile(s.weapon);
        user().offsetProjectileSupplyCount(s.weapon, 1);
    }
}

// The campaign map from the main menu, turned to the level's page, its tips and questions declined.
bool mapAt(PlayedGame& game, int levelNum) {
    if (!game.waitFor("Singleplayer", 15)) return false;
    game.wait(1);
    return MenuVisit::settleMap(game, levelNum);
}

void chooseWeapon(PlayedGame& game, SiegeScr& siege, int weapon) {
    ProjectilesMenu& menu = *siege.context()->hud()->shooting()->projectilesMenu();
    if (static_cast<int>(menu.selected()->vo.ID) == weapon) return;
    game.tap("projectilesMenuPad");
    game.wait(0.6);
    game.tap("projectile" + std::to_string(weapon));
    game.wait(0.8);
}

void fire(PlayedGame& game, SiegeScr& siege, const Shot& shot) {
    chooseWeapon(game, siege, shot.weapon);
    const Point finger = ShotTouches::pullOut(game.stage(), *siege.context()->slingshot()->strings, shot,
                                              [&] { game.frames(1); });
    ShotTouches::letGo(game.stage(), finger);
    game.frames(1);
    SiegeWorld& world = *siege.context()->world();
    if (shot.tapSeconds) {
        game.frames(ShotTouches::framesBeforeTap(shot, PlayedGame::FRAME));
        ShotTouches::tapTheAbility(game.stage(), world, shot);
    }
    // The world moves, then comes to rest, or the level ends.
    game.waitUntil([&] { return !world.allAsleep(); }, 30);
    game.waitUntil([&] { return world.allAsleep() || game.find("endScreen"); }, 30);
}

struct FrameCosts {
    int frames = 0;
    double sum = 0, worst = 0;
    void add(double ms) {
        ++frames;
        sum += ms;
        worst = std::max(worst, ms);
    }
    double mean() const { return frames ? sum / frames : 0; }
};

void CampaignLevelPlayed(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    const std::vector<Shot> shots = ShotTouches::threeStarShots(TARVOLIN_BENCH_SOURCE_DIR, levelNum);
    if (shots.empty()) {
        state.SkipWithError("the level has no proven shots");
        return;
    }
    FrameCosts opening, playing, ending, leaving;
    double saveFrameMs = 0;
    bool saved = false;
    unsigned stars = 0;
    for (auto _ : state) {
        PlayedGame game;
        if (!game.started() || !game.waitFor("play")) {
            state.SkipWithError("the game never showed its main menu");
            return;
        }
        game.pace(true);
        preparePlayer(levelNum, shots);
        game.wait(1);
        game.tap("play");
        if (!mapAt(game, levelNum)) {
            state.SkipWithError("the map never turned to the level's page");
            return;
        }
        // From the touch on the level to the started game.
        FrameCosts* phase = &opening;
        game.afterFrame = [&](double ms) {
            phase->add(ms);
            // The frame in which the level's win reached the user record, saved at once.
            if (!saved && user().getCampaignMapData(levelNum).records.stars > 0) {
                saved = true;
                saveFrameMs = ms;
            }
        };
        game.tap("level" + std::to_string(levelNum));
        if (!game.waitUntil([] { return active<SiegeScr>() && active<SiegeScr>()->gameStarted(); }, 20)) {
            state.SkipWithError("the level never started");
            return;
        }
        SiegeScr& siege = *active<SiegeScr>();
        phase = &playing;
        game.wait(1.2);
        game.wait(0.6);
        game.tapAway();
        for (const Shot& shot : shots) {
            if (game.find("endScreen")) break;
            fire(game, siege, shot);
        }
        game.waitFor("endScreen", 20);
        // The end screen counts the rewards up and saves; then back to the map.
        phase = &ending;
        game.waitFor("star3", 8);
        const bool shown = game.waitFor("continue", 12) && (game.wait(1.2), true);
        // From the touch on "continue" the map is made: a change of screen, not the level's.
        phase = &leaving;
        const bool onMap = shown && game.tap("continue") && game.waitFor("Singleplayer", 15);
        game.afterFrame = nullptr;
        stars = user().getCampaignMapData(levelNum).records.stars;
        if (!onMap) {
            state.SkipWithError("the level's end never led back to the map");
            return;
        }
        state.SetIterationTime(std::max({playing.worst, ending.worst}) / 1000);
    }
    FrameCosts all = playing;
    all.frames += ending.frames;
    all.sum += ending.sum;
    all.worst = std::max(all.worst, ending.worst);
    state.counters["cpu_ms_worst"] = all.worst;
    state.counters["cpu_ms_mean"] = all.mean();
    state.counters["frames"] = all.frames;
    state.counters["end_cpu_ms_worst"] = ending.worst;
    state.counters["save_frame_cpu_ms"] = saveFrameMs;
    state.counters["open_cpu_ms_worst"] = opening.worst;
    state.counters["to_map_cpu_ms_worst"] = leaving.worst;
    state.counters["stars"] = stars;
}

}  // namespace

// Three of the heaviest levels of the last pages, with 57, 67 and 61 blocks.
BENCHMARK(CampaignLevelPlayed)
    ->Arg(50)
    ->Arg(53)
    ->Arg(58)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
