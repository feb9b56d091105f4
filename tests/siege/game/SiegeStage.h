#pragma once
// A siege screen on the UI test stage, with a small campaign level, a fresh player record and
// the shipped pictures and sounds, for the tests and pictures of the game's overlays.

#include <cmath>
#include <memory>

#include "data/model/CampaignMapMeta.h"
#include "data/user/UserDataController.h"
#include "platform/display/TextField.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "ui/UiStage.h"
#include "ui/screen/InterscreenData.h"

namespace siegestage {

// Two wooden posts with a plank and a banana on top; one more banana beside them.
inline MapData level(int levelNum = 1, int targets = 1) {
    MapData map;
    map.name = std::to_string(levelNum);
    map.blocks = {{744, 36, M_PI / 2, 10, 3}, {856, 36, M_PI / 2, 10, 3}, {800, 80, 0, 10, 4}};
    map.targets = {{800, 108, 0, std::nullopt, std::nullopt}};
    for (int i = 1; i < targets; ++i)
        map.targets.push_back({960.0 + 60 * i, 20, 0, std::nullopt, std::nullopt});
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

class SiegeStage {
public:
    explicit SiegeStage(UiStage& stage) : ui(stage) {
        SecretStore::useFileBackend();
        Files::setAppDir(TARVOLIN_TEST_APP_DIR);
        user = std::make_unique<UserDataController>();
        AppContext::singleton().userDataCtrl = user.get();
        AppContext::singleton().interscreenData = &between;
    }
    ~SiegeStage() {
        close();
        AppContext& app = AppContext::singleton();
        if (app.userDataCtrl == user.get()) app.userDataCtrl = nullptr;
        if (app.interscreenData == &between) app.interscreenData = nullptr;
    }
    void close() {
        if (screen) screen->removeFromParent(true);
        screen.reset();
        Graveyard::empty();
    }

    SiegeScr& open(GameMode mode, const MapData& map = level()) {
        between.currentSinglePlayerLevelN = mode == GameMode::SINGLEPLAYER ? map.levelNum : 0;
        screen = std::make_shared<SiegeScr>();
        screen->appContext = &AppContext::singleton();
        screen->gameMode = mode;
        screen->initMapData = map;
        screen->hasInitMap = true;
        ui.stage().addChild(screen);
        screen->startLoading();
        for (int i = 0; i < 3000 && !screen->gameStarted(); ++i) ui.wait(1.0 / 60);
        ui.wait(1.1);  // past the opening curtain
        return *screen;
    }

    SiegeContext& context() { return *screen->context(); }
    ShootingContext& shooting() { return *context().shooting(); }
    ShootingLogic& logic() { return *shooting().logic; }

    // Ends the game as though every banana fell after the given number of shots.
    void winWith(unsigned shots) {
        shooting().gameResult.shotsCount = shots;
        shooting().score = shooting().scoreMax;
        logic().onAllTreasureScored();
        ui.wait(ShootingLogic::END_DELAY + 0.05);
    }

    UiStage& ui;
    TempDir dir;
    InterscreenData between;
    std::unique_ptr<UserDataController> user;
    std::shared_ptr<SiegeScr> screen;
};

}  // namespace siegestage
