#pragma once
// A siege screen staged on the test stage with the shipped pictures and settings, a fresh
// player's record and a small level: two wooden posts with a plank, and a banana on top.

#include <cmath>

#include "data/model/CampaignMapMeta.h"
#include "data/user/UserDataController.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/slingshot/Slingshot.h"
#include "ui/UiStage.h"
#include "ui/screen/InterscreenData.h"

// Two wooden posts with a plank, and a banana on top.
inline MapData fixtureLevel() {
    MapData map;
    map.name = "1";
    map.blocks = {{744, 36, M_PI / 2, 10, 3}, {856, 36, M_PI / 2, 10, 3}, {800, 80, 0, 10, 4}};
    map.targets = {{800, 108, 0, std::nullopt, std::nullopt}};
    map.updateStats();
    map.levelNum = 1;
    map.campaignMeta = CampaignMapMetas::generate(1, false);
    return map;
}

class SiegeScrFixture : public UiTest {
protected:
    void SetUp() override {
        SecretStore::useFileBackend();
        // The record lives in a fresh storage; the pictures and settings are the shipped ones.
        Files::setAppDir(TARVOLIN_TEST_APP_DIR);
        user = std::make_unique<UserDataController>();
        AppContext::singleton().userDataCtrl = user.get();
        AppContext::singleton().interscreenData = &between;
    }
    void TearDown() override {
        if (screen) screen->removeFromParent(true);
        screen.reset();
        Graveyard::empty();
        UiTest::TearDown();
    }

    SiegeScr& open(GameMode mode) {
        screen = std::make_shared<SiegeScr>();
        screen->appContext = &AppContext::singleton();
        screen->gameMode = mode;
        screen->initMapData = fixtureLevel();
        screen->hasInitMap = true;
        ui->stage().addChild(screen);
        screen->startLoading();
        for (int i = 0; i < 3000 && !screen->gameStarted(); ++i) ui->wait(1.0 / 60);
        return *screen;
    }

    // Pulls the band back and down from its centre and lets go.
    void shoot(float dx, float dy) {
        Slingshot& s = *screen->context()->slingshot();
        const Point c = s.strings->localToGlobal({0, 0});
        ui->down(c.x, c.y);
        for (int i = 1; i <= 10; ++i) {
            ui->stage().touch(1, TouchPhase::moved, c.x + dx * i / 10, c.y + dy * i / 10, i * 0.01);
            ui->wait(1.0 / 60);
        }
        ui->up(c.x + dx, c.y + dy);
    }

    TempDir dir;
    InterscreenData between;
    std::unique_ptr<UserDataController> user;
    std::shared_ptr<SiegeScr> screen;
};
