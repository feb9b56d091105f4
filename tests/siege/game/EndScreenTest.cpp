// The campaign end screen: stars land one after another with their sounds, the counter counts
// what was paid, a first win drops its badges, and the buttons wake only after they show.

#include "siege/hud/end/EndScreenPadSingleplayer.h"

#include "data/model/UserCampaignMapData.h"
#include "platform/display/TextField.h"
#include "siege/SiegeScreenStage.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "ui/component/AnimatedValueTextfield.h"
#include "ui/component/TextureButton.h"

namespace {

// Plays campaign games to their end on a staged siege screen and watches the end screen by the
// clock. A game is opened, won with a chosen number of shots, and then time is advanced in
// measured waits, so the checks depend on the order and length of those waits. The tests follow
// the stars and the counter, the badges of a first win, the replay, and the two ways out. Tests
// that need a second game build another stage on the same UI.
class EndScreenTest : public UiTest {
protected:
    // Null when the end screen is gone or is of another kind. The pointer does not keep the screen
    // alive, so ask again after a tap that may close it.
    EndScreenPadSingleplayer* endScreen() {
        return dynamic_cast<EndScreenPadSingleplayer*>(game.logic().endScreen.lock().get());
    }
    // True only when both badges are on the rewards layer.
    bool hasBadges() {
        EndScreenPadSingleplayer* e = endScreen();
        return e && e->rewardsLayer()->getChildByName("icon-farmgame") &&
               e->rewardsLayer()->getChildByName("icon-rebuild");
    }

    SiegeScreenStage game{*ui};
};

TEST_F(EndScreenTest, StarsLandOneAfterAnotherAndTheCounterCountsWhatWasPaid) {
    struct Case {
        unsigned shots;
        unsigned stars;
        const char* headline;
        const char* sound;
    };
    // Level 1: one shot is perfect, two are good, five still earn a star.
    const Case cases[] = {{1, 3, "You earn:", "game-over-win"},
                          {2, 2, "You earn:", "game-over-win"},
                          {5, 1, "You earn:", "game-over-win"},
                          {6, 0, "Try again.", "game-over-lose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shots);
        SiegeScreenStage fresh{*ui};
        fresh.open(GameMode::SINGLEPLAYER);
        fresh.winWith(c.shots);
        auto* end = dynamic_cast<EndScreenPadSingleplayer*>(fresh.logic().endScreen.lock().get());
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->result().stars, c.stars);
        EXPECT_TRUE(fresh.context().siegeSounds()->isPlaying(c.sound));
        const SiegeSingleplayerRewards& paid = end->paid();
        // The base is paid even for a loss without stars, while the farming game needs at least
        // one star.
        EXPECT_GT(paid.base_bananas, 0);
        EXPECT_EQ(paid.farmingGames, c.stars ? 1 : 0);

        ui->wait(0.5);
        EXPECT_TRUE(ui->shows(c.headline));
        EXPECT_EQ(end->landed(), 0);
        // The waits add up to 1.25 s, 2.45 s and 3.65 s, each 0.05 s after a landing, while the
        // star's sound still plays and the screen still shakes.
        for (unsigned n = 1; n <= c.stars; ++n) {
            // Landing at 1.2 s, 2.4 s and 3.6 s after the screen showed.
            ui->wait(n == 1 ? 0.75 : 1.2);
            EXPECT_EQ(end->landed(), static_cast<int>(n));
            EXPECT_TRUE(fresh.context().siegeSounds()->isPlaying("game-over-star-" + std::to_string(n)));
            EXPECT_GT(end->quake(), 0);
        }
        // Long enough for the counter to finish and the shaking to die down, and it shows that no
        // further star lands.
        ui->wait(3);
        EXPECT_EQ(end->landed(), static_cast<int>(c.stars));
        int expected = paid.base_bananas;
        for (unsigned n = 1; n <= c.stars; ++n) expected += paid.forStar(static_cast<int>(n));
        EXPECT_EQ(end->counter()->value(), expected);
        // Pins the price of each star: two stars add 100 + 200 = 300 to the base, three add 600.
        EXPECT_EQ(expected, paid.base_bananas + (c.stars >= 1 ? 100 : 0) + (c.stars >= 2 ? 200 : 0) +
                                (c.stars >= 3 ? 300 : 0));
        // The shaking must end with the screen back at its exact place, not shifted by the last
        // jolt.
        EXPECT_EQ(end->quake(), 0);
        EXPECT_EQ(end->x(), 0);
        EXPECT_TRUE(ui->errors.empty()) << ui->errors.front();
    }
}

TEST_F(EndScreenTest, AFirstWinDropsBothBadgesAndABeatenLevelPaysOnlyTheBase) {
    game.open(GameMode::SINGLEPLAYER);
    game.winWith(5);
    ui->wait(3.5);
    EXPECT_TRUE(hasBadges());
    EXPECT_TRUE(ui->shows("+1 Farming\nGame"));

    // The same level again, beaten before with three stars.
    game.close();
    MapData beaten = smallSiegeLevel();
    UserCampaignMapData record(true, 1);
    // Three stars are already on record, so a new perfect win still lands three stars but adds
    // nothing for them and drops no badge.
    record.records.stars = 3;
    beaten.campaignMeta->userCampaignMapData = record;
    SiegeScreenStage again{*ui};
    again.open(GameMode::SINGLEPLAYER, beaten);
    again.winWith(1);
    ui->wait(6);
    auto* end = dynamic_cast<EndScreenPadSingleplayer*>(again.logic().endScreen.lock().get());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->landed(), 3);
    EXPECT_EQ(end->counter()->value(), end->paid().base_bananas);
    EXPECT_EQ(end->rewardsLayer()->numChildren(), 0);
}

TEST_F(EndScreenTest, TheButtonsWakeASecondAfterTheyShowAndReplayStartsAFreshGame) {
    game.open(GameMode::SINGLEPLAYER);
    game.winWith(6);  // no star: the buttons show at 2.33 s
    EndScreenPadSingleplayer* end = endScreen();
    ASSERT_NE(end, nullptr);
    EXPECT_DOUBLE_EQ(end->buttonsDelay(), 2.33);
    EXPECT_FALSE(hasBadges());
    // At 2.5 s the buttons have been visible for only 0.17 s, so the first tap must be ignored.
    ui->wait(2.5);
    ASSERT_TRUE(end->replayButton()->visible());
    ui->tap(*end->replayButton());
    EXPECT_TRUE(endScreen());
    ui->wait(1);
    EXPECT_LT(game.context().time().speed, 0.5);  // the game behind slows down
    // Now 3.5 s in, 1.17 s after the buttons showed, the same tap counts. It destroys the end
    // screen, so the old pointer is not used from here on.
    ui->tap(*end->replayButton());
    ui->wait(0.1);
    EXPECT_FALSE(endScreen());
    // Replay has to undo the slowdown as well as the result, or the fresh game would run in slow
    // motion.
    EXPECT_DOUBLE_EQ(game.context().time().speed, 1);
    EXPECT_FALSE(game.shooting().gameOver);
    EXPECT_EQ(game.shooting().gameResult.shotsCount, 0u);
    EXPECT_TRUE(game.shooting().shootingAllowed());
    EXPECT_FALSE(game.screen->leaving());

    // After the replay the back key asks the campaign's exit question again.
    ui->wait(1.2);
    ui->back();
    EXPECT_NE(game.screen->currentPopup(), nullptr);
}

TEST_F(EndScreenTest, ContinueAndTheBackKeyLeaveTheGame) {
    game.open(GameMode::SINGLEPLAYER);
    game.winWith(1);
    EndScreenPadSingleplayer* end = endScreen();
    ASSERT_NE(end, nullptr);
    // By now the three stars have landed and the buttons are awake, so a single tap is enough.
    ui->wait(6.94);
    ui->tap(*end->continueButton());
    EXPECT_FALSE(endScreen());
    EXPECT_TRUE(game.screen->leaving());

    // The back key leaves at once, long before the buttons show.
    game.close();
    SiegeScreenStage other{*ui};
    other.open(GameMode::SINGLEPLAYER);
    other.winWith(1);
    // Well before the first star lands at 1.2 s, so leaving does not wait for the show.
    ui->wait(0.3);
    ui->back();
    EXPECT_TRUE(other.screen->leaving());
}

}  // namespace
