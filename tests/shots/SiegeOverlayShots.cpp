// Pictures of the siege game's overlays over a small campaign level: the end screen with each
// number of stars, the pause menu and both pages of the how-to-play overlay, at both stage
// sizes. A strip of the end screen's frames is kept out of the set: run it by name.

#include <gtest/gtest.h>

#include "engine/help/Help.h"
#include "shots/Shots.h"
#include "siege/SiegeScreenStage.h"
#include "ui/help/HelpPopup.h"

namespace {

// Opens a GPU session, stages a siege screen per stage size, and saves what `play` leaves.
void shootSiege(const std::string& name, const std::function<void(UiStage&, SiegeScreenStage&)>& play) {
    atEverySize([&](ShotSize size) {
        UiStage ui(size.width, size.height);
        {
            SiegeScreenStage game(ui);
            play(ui, game);
            ui.savePicture(shotFile(name, size));
            EXPECT_TRUE(ui.errors.empty()) << name << ": " << ui.errors.front();
        }
    });
}

void endWith(const std::string& name, unsigned shots, double after = 7.5) {
    shootSiege(name, [shots, after](UiStage& ui, SiegeScreenStage& game) {
        game.open(GameMode::SINGLEPLAYER);
        game.winWith(shots);
        ui.wait(after);
    });
}

}  // namespace

TEST(Shots, SiegeEndThreeStars) { endWith("siege-end-3-stars", 1); }
TEST(Shots, SiegeEndTwoStars) { endWith("siege-end-2-stars", 2); }
TEST(Shots, SiegeEndOneStar) { endWith("siege-end-1-star", 5); }
TEST(Shots, SiegeEndNoStar) { endWith("siege-end-0-stars", 6); }
// The second star just landed: its flash, its shine and its sparks.
TEST(Shots, SiegeEndStarLanding) { endWith("siege-end-landing", 1, 2.5); }

TEST(Shots, SiegeEndBeatenBefore) {
    shootSiege("siege-end-beaten-before", [](UiStage& ui, SiegeScreenStage& game) {
        MapData map = smallSiegeLevel();
        UserCampaignMapData record(true, 1);
        record.records.stars = 3;
        map.campaignMeta->userCampaignMapData = record;
        game.open(GameMode::SINGLEPLAYER, map);
        game.winWith(2);
        ui.wait(7.5);
    });
}

TEST(Shots, SiegePauseMenu) {
    shootSiege("siege-pause", [](UiStage& ui, SiegeScreenStage& game) {
        game.open(GameMode::PUBLIC);
        ui.back();
        ui.wait(1.5);
    });
}

void howToPlay(UiStage& ui, SiegeScreenStage& game, int page) {
    Help help;
    HelpPopup::installInto(help);
    help.stage = &ui.stage();
    AppContext::singleton().help = &help;
    game.open(GameMode::SINGLEPLAYER, smallSiegeLevel(1, 3));
    for (int i = 0; i < 6 && game.screen->currentPopup(); ++i) {
        ui.wait(0.6);
        ui.tap(5, 5);
    }
    ui.wait(1.5);
    if (page == 2) {
        ui.tap(640, 400);
        ui.wait(2.9);
    }
    AppContext::singleton().help = nullptr;
}

TEST(Shots, SiegeHowToPlayWeapons) {
    shootSiege("siege-howtoplay-1", [](UiStage& ui, SiegeScreenStage& game) { howToPlay(ui, game, 1); });
}
TEST(Shots, SiegeHowToPlayShoot) {
    shootSiege("siege-howtoplay-2", [](UiStage& ui, SiegeScreenStage& game) { howToPlay(ui, game, 2); });
}

// Frames of the end screen from its first moment to its buttons, one picture each.
TEST(Shots, DISABLED_SiegeEndStrip) {
    const double times[] = {0.1, 0.6, 1.15, 1.25, 1.45, 2.45, 3.65, 4.6, 5.3, 6.0, 7.0};
    shootSiege("siege-end-strip-last", [&times](UiStage& ui, SiegeScreenStage& game) {
        game.open(GameMode::SINGLEPLAYER);
        game.winWith(1);
        double now = 0;
        int i = 0;
        for (double t : times) {
            ui.wait(t - now);
            now = t;
            const ShotSize size{static_cast<int>(ui.stage().stageWidth()),
                                static_cast<int>(ui.stage().stageHeight())};
            ui.savePicture(shotFile("siege-end-strip-" + std::to_string(i++), size));
        }
    });
}
