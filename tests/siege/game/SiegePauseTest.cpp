// The pause menu of the games against others, and the how-to-play overlay that follows the
// first tip of a game.

#include "siege/hud/pause/SiegePauseMenu.h"

#include "engine/help/Help.h"
#include "platform/display/Image.h"
#include "siege/SiegeScreenStage.h"
#include "siege/hud/pause/ShootingHelp.h"
#include "ui/component/UIButtonBase.h"
#include "ui/help/HelpPopup.h"

namespace {

class SiegePauseTest : public UiTest {
protected:
    UIButtonBase* button(const std::string& label) {
        for (UIButtonBase* b : game.screen->pauseMenu()->buttonList())
            if (b->label() == label) return b;
        return nullptr;
    }
    SiegePauseMenu& menu() { return *game.screen->pauseMenu(); }

    SiegeScreenStage game{*ui};
};

TEST_F(SiegePauseTest, TheBackKeyPausesAndResumeGameResumesAtOnce) {
    game.open(GameMode::PUBLIC);
    ui->back();
    EXPECT_FALSE(menu().hidden);
    EXPECT_TRUE(game.context().paused());
    ui->wait(0.5);
    ui->tap(*button(SiegePauseMenu::RESUME));
    EXPECT_TRUE(menu().hidden);
    EXPECT_FALSE(game.context().paused());

    // A second pause within the busy second after hiding changes nothing; after it, it shows.
    ui->wait(0.5);
    ui->back();
    EXPECT_TRUE(menu().hidden);
    EXPECT_FALSE(game.context().paused());
    ui->wait(0.6);
    ui->back();
    EXPECT_FALSE(menu().hidden);
    EXPECT_TRUE(game.context().paused());
    // A further back key while it is shown changes nothing.
    ui->back();
    EXPECT_FALSE(menu().hidden);
}

TEST_F(SiegePauseTest, SurrenderAsksAndCancelResumes) {
    game.open(GameMode::CHALLENGE);
    ui->back();
    ui->wait(1.2);
    ui->tap(*button(SiegePauseMenu::SURRENDER));
    EXPECT_TRUE(menu().hidden);
    ASSERT_NE(game.screen->currentPopup(), nullptr);
    EXPECT_TRUE(game.context().paused());
    ui->wait(0.5);
    EXPECT_TRUE(
        ui->shows("Don't give up! If you quit now you will surrender the current game and probably lose the "
                  "challenge!"));
    tapText(*ui, "CANCEL");
    ui->wait(0.5);
    EXPECT_EQ(game.screen->currentPopup(), nullptr);
    EXPECT_FALSE(game.context().paused());
    EXPECT_FALSE(game.shooting().gameResult.surrendered);
}

TEST_F(SiegePauseTest, SurrenderConfirmedGivesTheGameUp) {
    game.open(GameMode::PUBLIC);
    ui->back();
    ui->wait(1.2);
    ui->tap(*button(SiegePauseMenu::SURRENDER));
    ui->wait(0.5);
    tapText(*ui, "OK");
    ui->wait(0.5);
    EXPECT_TRUE(game.shooting().gameResult.surrendered);
    EXPECT_EQ(game.shooting().gameResult.shotsCount, 1000u);
    EXPECT_TRUE(game.shooting().gameOver);
}

TEST_F(SiegePauseTest, TheCampaignHasNoPauseMenu) {
    game.open(GameMode::SINGLEPLAYER);
    ui->back();
    EXPECT_TRUE(menu().hidden);
    EXPECT_NE(game.screen->currentPopup(), nullptr);  // the exit question instead
}

class HowToPlayTest : public UiTest {
protected:
    void SetUp() override {
        HelpPopup::installInto(help);
        help.stage = &ui->stage();
        AppContext::singleton().help = &help;
    }
    void TearDown() override {
        game.close();
        AppContext::singleton().help = nullptr;
        UiTest::TearDown();
    }
    // Taps through the tip's pages until it is gone and the overlay has come.
    void closeTip() {
        for (int i = 0; i < 6 && game.screen->currentPopup(); ++i) {
            ui->wait(0.6);
            ui->tap(5, 5);
            for (int f = 0; f < 40 && game.screen->currentPopup(); ++f) ui->wait(1.0 / 60);
        }
    }

    Help help;
    SiegeScreenStage game{*ui};
};

TEST_F(HowToPlayTest, FollowsTheFirstTipPageByPageAndLetsTheGameRunWhenDone) {
    game.open(GameMode::SINGLEPLAYER, smallSiegeLevel(1, 3));
    ASSERT_NE(game.screen->currentPopup(), nullptr);  // the first level's tip
    EXPECT_TRUE(game.context().paused());
    closeTip();
    ShootingHelp* overlay = game.screen->howToPlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(game.context().paused());
    EXPECT_TRUE(ui->shows(ShootingHelp::TITLE));

    // Touches are ignored until the first page, 0.8 s in.
    ui->wait(0.5);
    ui->tap(640, 400);
    EXPECT_EQ(overlay->page(), 0);
    ui->wait(0.4);
    EXPECT_EQ(overlay->page(), 1);
    EXPECT_TRUE(ui->shows(ShootingHelp::PAGE_WEAPONS));
    ui->tap(640, 400);
    EXPECT_FALSE(ui->shows(ShootingHelp::PAGE_WEAPONS));
    ui->tap(640, 400);  // between the pages: nothing
    ui->wait(0.55);
    ASSERT_EQ(overlay->page(), 2);
    EXPECT_TRUE(ui->shows(ShootingHelp::PAGE_SHOOT));

    // A crosshair over each banana, turning in 1.133 s after the page began and 0.5 s apart.
    ASSERT_EQ(overlay->crosshairs().size(), 3u);
    ui->wait(1.1);
    for (Image* c : overlay->crosshairs()) EXPECT_LT(c->alpha(), 0.05f);
    ui->wait(0.35);
    EXPECT_GT(overlay->crosshairs()[0]->alpha(), 0.9f);
    EXPECT_EQ(overlay->crosshairs()[1]->alpha(), 0);
    ui->wait(0.5);
    EXPECT_GT(overlay->crosshairs()[1]->alpha(), 0.9f);
    EXPECT_EQ(overlay->crosshairs()[2]->alpha(), 0);

    ui->tap(640, 400);
    EXPECT_EQ(game.screen->howToPlay(), nullptr);
    EXPECT_FALSE(game.context().paused());
}

TEST_F(HowToPlayTest, ATipSeenBeforeBringsNoOverlay) {
    help.manager.init({Help::SIEGE_TRAIN.tipId});
    game.open(GameMode::SINGLEPLAYER);
    EXPECT_EQ(game.screen->currentPopup(), nullptr);
    EXPECT_EQ(game.screen->howToPlay(), nullptr);
    EXPECT_FALSE(game.context().paused());
}

}  // namespace
