#pragma once
// The real siege screen on a UI test stage, for the tests and pictures of the game, its HUD, its
// overlays and its editor: a fresh player in a fresh storage, the shipped pictures, sounds and
// settings, the memory between screens, and a small level.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "data/Conf.h"
#include "data/model/CampaignMapMeta.h"
#include "data/model/MapData.h"
#include "data/user/UserDataController.h"
#include "platform/core/Graveyard.h"
#include "platform/display/TextField.h"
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
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeWorld.h"
#include "ui/UiStage.h"
#include "ui/screen/InterscreenData.h"

// Two wooden posts with a plank and a banana on top, and `targets - 1` more bananas in a row on
// the ground beside them (none at all for 0).
inline MapData smallSiegeLevel(int levelNum = 1, int targets = 1) {
    MapData map;
    map.name = std::to_string(levelNum);
    map.blocks = {{744, 36, M_PI / 2, 10, 3}, {856, 36, M_PI / 2, 10, 3}, {800, 80, 0, 10, 4}};
    if (targets > 0) map.targets = {{800, 108, 0, std::nullopt, std::nullopt}};
    for (int i = 1; i < targets; ++i)
        map.targets.push_back({880.0 + 50 * i, 20, 0, std::nullopt, std::nullopt});
    map.updateStats();
    map.levelNum = levelNum;
    map.campaignMeta = CampaignMapMetas::generate(levelNum, false);
    return map;
}

// The topmost shown text of the stage that reads exactly so; none when there is no such text.
inline const DisplayObject* findText(const DisplayObject* o, const std::string& text) {
    if (!o->visible() || o->alpha() <= 0) return nullptr;
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(o)) {
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
            if (const DisplayObject* found = findText(it->get(), text)) return found;
    }
    const auto* t = dynamic_cast<const TextField*>(o);
    return t && t->text() == text ? t : nullptr;
}

// Taps the centre of the text through the real hit test.
inline void tapText(UiStage& ui, const std::string& text) {
    const DisplayObject* found = findText(&ui.stage(), text);
    ASSERT_NE(found, nullptr) << text;
    ui.tap(*found);
}

class SiegeScreenStage {
public:
    explicit SiegeScreenStage(UiStage& stage) : ui(stage) {
        SecretStore::useFileBackend();
        Files::setAppDir(TARVOLIN_TEST_APP_DIR);
        user = std::make_unique<UserDataController>();
        // As the start of the application does: the world takes its numbers from the configuration.
        Conf::ig().load(*user);
        AppContext::singleton().userDataCtrl = user.get();
        AppContext::singleton().interscreenData = &between;
    }
    ~SiegeScreenStage() {
        close();
        AppContext& app = AppContext::singleton();
        if (app.userDataCtrl == user.get()) app.userDataCtrl = nullptr;
        if (app.interscreenData == &between) app.interscreenData = nullptr;
    }
    SiegeScreenStage(const SiegeScreenStage&) = delete;
    SiegeScreenStage& operator=(const SiegeScreenStage&) = delete;

    void close() {
        if (screen) screen->removeFromParent(true);
        screen.reset();
        Graveyard::empty();
    }

    // Opens the screen on the level (none: the editor's empty level) and waits until the game has
    // started, or a popup stands in its way, and then `settle` seconds more: by default through
    // the opening curtain and the HUD's entry.
    SiegeScr& open(GameMode mode, std::optional<MapData> map = smallSiegeLevel(), double settle = 1.2) {
        between.currentSinglePlayerLevelN = mode == GameMode::SINGLEPLAYER && map ? map->levelNum : 0;
        screen = std::make_shared<SiegeScr>();
        screen->appContext = &AppContext::singleton();
        screen->gameMode = mode;
        if (map) {
            screen->initMapData = std::move(*map);
            screen->hasInitMap = true;
        }
        ui.stage().addChild(screen);
        screen->startLoading();
        for (int i = 0; i < 3000 && !screen->gameStarted() && !screen->currentPopup(); ++i)
            ui.wait(UiStage::FRAME);
        if (settle > 0) ui.wait(settle);
        return *screen;
    }

    SiegeContext& context() const { return *screen->context(); }
    SiegeWorld& world() const { return *context().world(); }
    ShootingContext& shooting() const { return *context().shooting(); }
    ShootingLogic& logic() const { return *shooting().logic; }
    HudShooting& hud() const { return *context().hud()->shooting(); }
    ProjectilesMenu& menu() const { return *hud().projectilesMenu(); }

    // A shot through the rules, as the slingshot's release makes it.
    void fire(double angle = M_PI * 0.15, double power = 0.8) { logic().shootProjectile(angle, power); }
    // Pulls the band back and down from its centre by touches and lets go.
    void pull(float dx, float dy) {
        const Point c = context().slingshot()->strings->localToGlobal({0, 0});
        ui.down(c.x, c.y);
        for (int i = 1; i <= 10; ++i) {
            ui.stage().touch(1, TouchPhase::moved, c.x + dx * i / 10, c.y + dy * i / 10, i * 0.01);
            ui.wait(UiStage::FRAME);
        }
        ui.up(c.x + dx, c.y + dy);
    }
    // Frames until the world rests or the time is up.
    void settle(double seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ui.wait(UiStage::FRAME);
            if (world().allAsleep() && world().awakeCount == 0) break;
        }
        ui.wait(0.5);
    }
    // Ends the game as though every banana fell after the given number of shots.
    void winWith(unsigned shots) {
        shooting().gameResult.shotsCount = shots;
        shooting().score = shooting().scoreMax;
        logic().onAllTreasureScored();
        ui.wait(ShootingLogic::END_DELAY + 0.05);
    }
    // From the editor into the crash test, as the editor's crash-test button goes.
    void crashTest() {
        context().setBuildMode(false);
        ui.wait(1);
    }
    static bool shown(const TempButton* b) { return b && b->content().visible() && b->content().alpha() > 0; }

    UiStage& ui;
    TempDir dir;
    InterscreenData between;
    std::unique_ptr<UserDataController> user;
    std::shared_ptr<SiegeScr> screen;
};
