#pragma once
// The siege screen's tests: the screen staged with a fresh player and the small level.

#include "siege/SiegeScreenStage.h"

inline MapData fixtureLevel() { return smallSiegeLevel(); }

class SiegeScrFixture : public UiTest {
protected:
    void TearDown() override {
        game.close();
        UiTest::TearDown();
    }

    SiegeScr& open(GameMode mode) { return game.open(mode, fixtureLevel()); }
    // Pulls the band back and down from its centre and lets go.
    void shoot(float dx, float dy) { game.pull(dx, dy); }

    SiegeScreenStage game{*ui};
    std::unique_ptr<UserDataController>& user = game.user;
    InterscreenData& between = game.between;
    std::shared_ptr<SiegeScr>& screen = game.screen;
};
