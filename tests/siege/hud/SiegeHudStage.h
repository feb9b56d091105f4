#pragma once
// A siege game on a UI stage, for the HUD's tests and pictures: a fresh player in a fresh storage,
// the memory between screens, and the siege screen opened in a mode with a small level.

#include <cmath>
#include <memory>

#include "data/model/CampaignMapMeta.h"
#include "data/model/MapData.h"
#include "data/user/UserDataController.h"
#include "platform/core/Graveyard.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/world/SiegeWorld.h"
#include "ui/UiStage.h"
#include "ui/screen/InterscreenData.h"

// Two wooden posts with a plank and a banana on top; `targets` bananas in a row on the ground.
inline MapData hudFixtureLevel(int targets = 1) {
    MapData map;
    map.name = "1";
    map.blocks = {{744, 36, M_PI / 2, 10, 3}, {856, 36, M_PI / 2, 10, 3}, {800, 80, 0, 10, 4}};
    map.targets = {{800, 108, 0, std::nullopt, std::nullopt}};
    for (int i = 1; i < targets; ++i)
        map.targets.push_back({880.0 + 50 * i, 20, 0, std::nullopt, std::nullopt});
    if (targets == 0) map.targets.clear();
    map.updateStats();
    map.levelNum = 1;
    map.campaignMeta = CampaignMapMetas::generate(1, false);
    return map;
}

class SiegeHudGame {
public:
    explicit SiegeHudGame(UiStage& ui) : ui_(ui) {
        SecretStore::useFileBackend();
        Files::setAppDir(TARVOLIN_TEST_APP_DIR);
        user = std::make_unique<UserDataController>();
        AppContext::singleton().userDataCtrl = user.get();
        AppContext::singleton().interscreenData = &between;
    }
    ~SiegeHudGame() {
        if (screen) screen->removeFromParent(true);
        screen.reset();
        Graveyard::empty();
        AppContext::singleton().userDataCtrl = nullptr;
        AppContext::singleton().interscreenData = nullptr;
    }
    SiegeHudGame(const SiegeHudGame&) = delete;
    SiegeHudGame& operator=(const SiegeHudGame&) = delete;

    // Opens the screen and waits for the game and the HUD's entry to settle.
    SiegeScr& open(GameMode mode, MapData map = hudFixtureLevel()) {
        screen = std::make_shared<SiegeScr>();
        screen->appContext = &AppContext::singleton();
        screen->gameMode = mode;
        screen->initMapData = std::move(map);
        screen->hasInitMap = true;
        ui_.stage().addChild(screen);
        screen->startLoading();
        for (int i = 0; i < 3000 && !screen->gameStarted(); ++i) ui_.wait(UiStage::FRAME);
        ui_.wait(1.2);
        return *screen;
    }

    // From the editor into the crash test, as the editor's crash-test button goes.
    void crashTest() {
        context().setBuildMode(false);
        ui_.wait(1);
    }

    SiegeContext& context() const { return *screen->context(); }
    HudShooting& hud() const { return *context().hud()->shooting(); }
    ProjectilesMenu& menu() const { return *hud().projectilesMenu(); }
    ShootingContext& shooting() const { return *context().shooting(); }

    // A shot through the rules, as the slingshot's release makes it.
    void fire(double angle = M_PI * 0.15, double power = 0.8) {
        context().shooting()->logic->shootProjectile(angle, power);
    }
    // Frames until the world rests or the time is up.
    void settle(double seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ui_.wait(UiStage::FRAME);
            if (context().world()->allAsleep() && context().world()->awakeCount == 0) break;
        }
        ui_.wait(0.5);
    }
    static bool shown(const TempButton* b) { return b && b->content().visible() && b->content().alpha() > 0; }

    TempDir dir;
    InterscreenData between;
    std::unique_ptr<UserDataController> user;
    std::shared_ptr<SiegeScr> screen;

private:
    UiStage& ui_;
};
