/*
 * Plays whole games on the field and checks lives, scores, payment, music and the reuse of
 * bananas. The game reports through four callbacks, which the fixture turns into lists and
 * counters, while the rest is read from the shared context, the user data and the music.
 * resetGame() begins a game and spends a farming game, stopGame() and startGame() pause and resume
 * it, and endGame() or the third miss finishes it, with the end view called for a second of game
 * time later.
 */
#include "farming/FarmingGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FarmFixture.h"

namespace {

// A whole game on the field, with what the screen would be told.
class Farm : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        // The base fixture is set up first because the game is built on its context and field. The
        // callbacks are positional: lives, score, end of game, end view.
        game = std::make_unique<FarmingGame>(*context, *field,
                                             FarmingGame::Callbacks{
                                                 [this](int l) { lifes.push_back(l); },
                                                 [this](int s) { scores.push_back(s); },
                                                 [this] { ++ended; },
                                                 [this] { ++endViews; },
                                             });
        game->addMusic();
    }
    void TearDown() override {
        // The reverse of the set-up: the music goes first, then the game, and the context and
        // field it was built on are left to the base fixture last.
        game->removeMusic();
        game.reset();
        FarmFixture::TearDown();
    }
    // Steps until the banana shows, at most the given game time.
    void untilShown(FarmObject& b) {
        for (int i = 0; i < 2000 && !b.visible(); ++i) frames(1);
        ASSERT_TRUE(b.visible());
    }
    // The banana's circle is a hair above the disc, so the next step loses it.
    void missNext(FarmObject& b) {
        untilShown(b);
        // The margin must outlast the conversion to float, whose steps near 0.55 are about 6e-8,
        // and still be lost in one frame. Even the slowest circle shrinks by about 0.011 a second,
        // so 1e-6 is gone in a fraction of a millisecond.
        b.circle().setScale(static_cast<float>(FarmTiming::CIRCLE_TO_BACKGROUND_RATIO + 1e-6));
        frames(1);
    }
    // No frame runs between setting the scale and the press, so the score is known beforehand:
    // 0.57 gives 95. Meant for touch bananas; a hold banana released at once would fail.
    void harvestAt(FarmObject& b, float circle) {
        untilShown(b);
        b.circle().setScale(circle);
        press(1, centre(b));
        release(1, centre(b));
    }

    std::unique_ptr<FarmingGame> game;
    std::vector<int> lifes, scores;
    int ended = 0, endViews = 0;
};

}  // namespace

TEST_F(Farm, BananasShowOneAfterAnotherTouchBananasFirst) {
    game->resetGame();
    const auto& bananas = game->bananas();
    ASSERT_EQ(bananas.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(dynamic_cast<FarmObjectTouch*>(bananas[i]), nullptr);
    for (int i = 3; i < 5; ++i) EXPECT_NE(dynamic_cast<FarmObjectHold*>(bananas[i]), nullptr);
    double t = 0;
    // The bananas are due 4 s apart, at 1, 5, 9, 13 and 17 s. t runs on from one banana to the
    // next, and each is checked 0.05 s before and after its time.
    for (int i = 0; i < 5; ++i) {
        const double shows = 4.0 * i + 1;
        for (; t < shows - 0.05; t += FRAME) frames(1);
        EXPECT_FALSE(bananas[i]->visible()) << i;
        for (; t < shows + 0.05; t += FRAME) frames(1);
        EXPECT_TRUE(bananas[i]->visible()) << i;
    }
    EXPECT_EQ(user->userData().farmingGamesCount, 4) << "the game cost one farming game";
}

TEST_F(Farm, EachMissCostsALifeAndTheThirdEndsTheGame) {
    game->resetGame();
    EXPECT_EQ(lifes, std::vector<int>{3});
    missNext(*game->bananas()[0]);
    EXPECT_EQ(lifes.back(), 2);

    // A miss while the game is stopped, as behind the exit confirmation, costs nothing.
    game->stopGame();
    // Sent by hand because a stopped game does not step its bananas, so none would be missed by
    // itself.
    FarmObjectEvent lateMiss(FarmObjectEvent::MISSED, *game->bananas()[1], 0, FarmRating::fail);
    game->bananas()[1]->dispatchEvent(lateMiss);
    EXPECT_EQ(context->lifes, 2);
    // Resumes the same game; resetGame() here would give the three lives back.
    game->startGame();

    missNext(*game->bananas()[2]);
    EXPECT_EQ(ended, 0);
    // This one is a hold banana, so both kinds cost a life.
    missNext(*game->bananas()[3]);
    // The leading 3 is the report resetGame() makes; each counted miss then adds one entry, and
    // the late one added none.
    EXPECT_EQ(lifes, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(game->gameRunning());
    EXPECT_FALSE(music.currentTrackName().has_value());
    for (FarmObject* b : game->bananas()) EXPECT_TRUE(b->stopped());
    // The end view follows a second of game time later.
    seconds(0.95);
    EXPECT_EQ(endViews, 0);
    seconds(0.1);
    EXPECT_EQ(endViews, 1);
}

TEST_F(Farm, AHarvestScoresItsPressAndTwiceThatWithDoubleFarming) {
    struct Case {
        bool doubleFarming;
        int total;
    };
    for (const Case& c : {Case{false, 95}, Case{true, 190}}) {
        user->farmingDouble(c.doubleFarming);
        scores.clear();
        game->resetGame();
        harvestAt(*game->bananas()[0], 0.57f);
        // The reset reports 0 and the single harvest reports the new total once. With double
        // farming the banana still sends 95 and the game adds 190.
        EXPECT_EQ(scores, (std::vector<int>{0, c.total})) << c.doubleFarming;
        EXPECT_EQ(context->scoresCurrentGame, c.total);
        game->stopGame();
    }
}

TEST_F(Farm, TheEndPaysTheScoreAndKeepsOnlyAHigherBest) {
    struct Case {
        int bestBefore, score, bestAfter;
    };
    // Covers a higher score, an equal one and none at all; the bananas are paid out in all three,
    // while the best moves just in the first.
    for (const Case& c : {Case{100, 120, 120}, Case{100, 100, 100}, Case{100, 0, 100}}) {
        user->setUserData({{"farmUserHighScore", c.bestBefore}});
        const int bananas = user->getBananas();
        // Writes the result straight into the context, so saveResult() is tested without playing a
        // game.
        context->scoresCurrentGame = c.score;
        game->saveResult();
        EXPECT_EQ(user->getBananas(), bananas + c.score);
        EXPECT_EQ(user->userData().farmUserHighScore, c.bestAfter);
    }
}

TEST_F(Farm, WithNoFarmingGameLeftTheGameEndsAtOnce) {
    // Brings the count to exactly 0. The check at the end shows that the refused game does not
    // push it below that.
    user->offsetFarmingGames(-user->userData().farmingGamesCount);
    game->resetGame();
    EXPECT_FALSE(game->gameRunning());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(context->scoresCurrentGame, 0);
    seconds(1.05);
    EXPECT_EQ(endViews, 1);
    EXPECT_EQ(user->userData().farmingGamesCount, 0);
}

TEST_F(Farm, TheMusicQuickensWithPlayTimeAndStartsOverOnReplay) {
    EXPECT_EQ(music.currentTrackName(), "gameBg1");
    game->resetGame();
    for (const auto& [from, to] : std::vector<std::pair<double, std::string>>{
             {29.999, "gameBg1"}, {30.01, "gameBg2"}, {40.01, "gameBg3"}, {70.01, "gameBg4"}}) {
        // The frame adds its own length to the play time before the music looks at it, so starting
        // one frame early makes it see the listed time.
        context->gameElapsedTime = from - FRAME;
        frames(1);
        EXPECT_EQ(music.currentTrackName(), to) << from;
    }
    game->endGame();
    EXPECT_FALSE(music.currentTrackName().has_value());
    game->resetGame();
    // After a reset the first loop is chosen in the next frame, not by resetGame() itself.
    frames(1);
    EXPECT_EQ(music.currentTrackName(), "gameBg1");
}

TEST_F(Farm, ReplaysReuseTheSameFiveBananas) {
    const std::vector<FarmObject*> first = game->bananas();
    for (int round = 0; round < 3; ++round) {
        game->resetGame();
        harvestAt(*game->bananas()[0], 0.6f);
        missNext(*game->bananas()[1]);
        game->endGame();
        // Long enough for the end view's second to pass and for the bursts to land before the
        // field's children are counted.
        seconds(1.1);
    }
    // Compares pointers, so a banana that was freed and made anew, or handed out in another order,
    // would show.
    EXPECT_EQ(game->bananas(), first);
    EXPECT_EQ(game->touchPoolSize(), 3);
    EXPECT_EQ(game->holdPoolSize(), 2);
    EXPECT_EQ(field->numChildren(), 5) << "the bursts have landed and left the field";
    EXPECT_LE(context->particlesManager.used(), FarmingContext::PARTICLES);
    // Three resets cost three of the five farming games.
    EXPECT_EQ(user->userData().farmingGamesCount, 2);
}
