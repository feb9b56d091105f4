#include "FarmingScreenFixture.h"
#include "engine/display/particles/ParticlesManager.h"
#include "farming/screens/FarmHighscoreItem.h"
#include "farming/screens/FarmLifesView.h"
#include "farming/screens/FarmingEndGameView.h"
#include "farming/screens/FarmingHelpView.h"
#include "platform/controls/Check.h"
#include "support/DrawnText.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/CurrencyLabel.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Confirmo.h"

TEST_F(FarmingScreenTest, TheHelpComesFirstAndSpendsNothingUntilItEnds) {
    visit(true);
    ASSERT_NE(screen->helpView(), nullptr);
    EXPECT_EQ(music.currentTrackName(), "gameBg1");
    EXPECT_EQ(screen->lifesView()->numChildren(), 3);
    EXPECT_FALSE(game().gameRunning());
    EXPECT_EQ(user->userData().farmingGamesCount, 5);

    FarmingHelpView& help = *screen->helpView();
    ui->tap(*help.button());  // at once, before its fade-in has ended
    ui->tap(*help.button());  // a second tap during the fade-out does nothing
    EXPECT_EQ(help.step(), 2);
    ui->wait(1.5);
    ui->tap(*help.dontShowCheck());
    EXPECT_TRUE(help.dontShowStatus());
    ui->tap(*help.button());
    ui->wait(0.6);

    EXPECT_EQ(screen->helpView(), nullptr);
    EXPECT_TRUE(user->preferences().dontShowHelpFarming());
    EXPECT_TRUE(game().gameRunning());
    EXPECT_EQ(user->userData().farmingGamesCount, 4);
}

TEST_F(FarmingScreenTest, TheHelpEndingUnderTheExitQuestionStartsNoGameUntilCancelAndOkSpendsNothing) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "OK" : "CANCEL");
        visit(true);
        FarmingHelpView& help = *screen->helpView();
        ui->tap(*help.button());
        ui->wait(1.5);
        ui->tap(*help.button());  // OK: the help fades out for half a second
        ui->wait(0.2);
        ui->back();
        ASSERT_TRUE(screen->exitConfirVisible());
        ui->wait(1);
        EXPECT_EQ(screen->helpView(), nullptr) << "the help has ended under the question";
        EXPECT_FALSE(game().gameRunning());
        EXPECT_EQ(user->userData().farmingGamesCount, 5);

        Confirmo* question = find<Confirmo>(screen);
        ASSERT_NE(question, nullptr);
        if (leave) {
            ui->tap(*question->okButton());
        } else {
            ui->tap(*question->cancelButton());
        }
        ui->wait(0.5);
        if (leave) {
            EXPECT_EQ(table.activeScreenID(), ScreenIds::MAINMENU_SCREEN);
            EXPECT_EQ(user->userData().farmingGamesCount, 5);
        } else {
            EXPECT_TRUE(game().gameRunning());
            EXPECT_EQ(user->userData().farmingGamesCount, 4);
            user->offsetFarmingGames(1);
            table.showScreen(ScreenIds::MAINMENU_SCREEN);
        }
    }
}

TEST_F(FarmingScreenTest, TouchesScoreAndTheThirdMissEndsOnTheEndViewThatPays) {
    visit();
    EXPECT_EQ(screen->helpView(), nullptr);
    ASSERT_TRUE(game().gameRunning());
    // Any score reaches the last row of the hall of fame.
    auto rows = user->userData().farmHighScore;
    rows.back().score = 1;
    user->farmingHallOfFame(std::move(rows));
    const int bananas = user->getBananas();

    harvestAt(*game().bananas()[0], 0.57f);
    const int score = screen->farmingContext()->scoresCurrentGame;
    EXPECT_GT(score, 0);
    EXPECT_EQ(screen->scoreLabel()->label()->text(), "\u00BC " + std::to_string(score));

    loseAllLifes();
    EXPECT_FALSE(screen->hudLayer()->visible());
    EXPECT_EQ(screen->endView(), nullptr);
    ui->back();  // nothing between the last miss and the end view
    EXPECT_FALSE(screen->exitConfirVisible());
    ui->wait(1.1);

    FarmingEndGameView* view = screen->endView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(user->getBananas(), bananas + score);
    EXPECT_EQ(user->userData().farmUserHighScore, score);
    EXPECT_TRUE(view->newBest());
    EXPECT_EQ(view->bestLabel()->text(), "NEW PERSONAL HIGHSCORE\n\u00BC" + std::to_string(score));
    const auto& hall = user->userData().farmHighScore;
    ASSERT_EQ(hall.size(), 6u);
    EXPECT_EQ(hall.back().userName, "YOU");
    EXPECT_TRUE(view->rows().back()->highlight);

    ui->back();  // nor while the end view shows
    EXPECT_FALSE(screen->exitConfirVisible());
    ui->wait(9);  // the whole show, with the counting
    EXPECT_EQ(view->bananasLabel()->valueVisible(), bananas + score);
    ASSERT_TRUE(view->replayButton()->isEnabled());

    ui->tap(*view->replayButton());
    ui->wait(0.1);
    EXPECT_NE(screen->endView(), view);
    EXPECT_TRUE(game().gameRunning());
    EXPECT_TRUE(screen->hudLayer()->visible());
    EXPECT_EQ(user->userData().farmingGamesCount, 3);
}

TEST_F(FarmingScreenTest, TheExitQuestionFreezesTheGameAndOkLeavesWithoutPay) {
    visit();
    ui->wait(2);
    FarmObject& first = *game().bananas()[0];
    const float y = first.y();
    ui->back();
    ASSERT_TRUE(screen->exitConfirVisible());
    EXPECT_FALSE(game().gameRunning());
    EXPECT_DOUBLE_EQ(music.volume(), 0.2);
    ui->wait(1);
    EXPECT_FLOAT_EQ(first.y(), y);
    ui->back();  // one question at a time

    Confirmo* question = find<Confirmo>(screen);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(ui->shows(FarmingScr::EXIT_QUESTION));
    // Laid out in the portrait frame, inside the stage, with its dimmer over the whole of it.
    const Rect onStage = question->getBounds(nullptr);
    const Stage& st = ui->stage();
    EXPECT_GE(onStage.x, 0);
    EXPECT_GE(onStage.y, 0);
    EXPECT_LE(onStage.x + onStage.width, st.stageWidth());
    EXPECT_LE(onStage.y + onStage.height, st.stageHeight());
    EXPECT_GT(onStage.height, onStage.width) << "turned with the frame: long along the stage's height";
    EXPECT_NEAR(onStage.y + onStage.height / 2, st.stageHeight() / 2.0, 2) << "centred across the frame";
    ui->tap(*question->cancelButton());
    ui->wait(0.5);
    EXPECT_FALSE(screen->exitConfirVisible());
    EXPECT_TRUE(game().gameRunning());
    EXPECT_DOUBLE_EQ(music.volume(), 1);

    ui->tap(*screen->backButton());
    question = find<Confirmo>(screen);
    ASSERT_NE(question, nullptr);
    const int bananas = user->getBananas();
    ui->tap(*question->okButton());
    ui->wait(0.5);
    EXPECT_EQ(table.activeScreenID(), ScreenIds::MAINMENU_SCREEN);
    EXPECT_EQ(user->getBananas(), bananas);
    EXPECT_EQ(user->userData().farmingGamesCount, 4);
}

TEST_F(FarmingScreenTest, WithNoFarmingGameLeftTheGameEndsAtOnceAndReplayStaysOff) {
    user->offsetFarmingGames(-user->userData().farmingGamesCount);
    visit();
    EXPECT_FALSE(game().gameRunning());
    ui->wait(1.1);
    ASSERT_NE(screen->endView(), nullptr);
    ui->wait(6.5);
    EXPECT_FALSE(screen->endView()->replayButton()->isEnabled());
    EXPECT_EQ(screen->endView()->gamesLabel()->text(), "0");
    ui->tap(*screen->endView()->closeButton());
    ui->wait(0.2);
    EXPECT_EQ(table.activeScreenID(), ScreenIds::MAINMENU_SCREEN);
}

// The score stands right-aligned, 20 units from the frame's right edge, from the start and after
// each harvest, however wide its pulse has made it at the moment it changes.
TEST_F(FarmingScreenTest, TheScoreStandsTwentyUnitsFromTheRightEdgeAfterEveryChange) {
    visit();
    const float edge = screen->width() - 20 * app.scaleFactor();
    const auto right = [this] { return screen->scoreLabel()->getBounds(screen->hudLayer()).right(); };
    ui->wait(0.3);
    EXPECT_NEAR(right(), edge, 0.5f) << "the score 0";
    for (int i = 0; i < 2; ++i) {
        harvestAt(*game().bananas()[i], 0.57f);
        ui->wait(0.3);  // the pulse is over
        EXPECT_NEAR(right(), edge, 0.5f) << "the score " << screen->farmingContext()->scoresCurrentGame;
    }
}

// The end view's bursts fly from the visit's ring of particles, which the next game's harvests use
// again. A replay while a burst flies ends those flights but leaves every particle whole.
TEST_F(FarmingScreenTest, AReplayDuringTheEndViewsBurstsLeavesTheParticlesWholeForTheNextGame) {
    visit();
    harvestAt(*game().bananas()[0], 0.57f);  // a new best: a burst every 2 s
    loseAllLifes();
    ui->wait(1.1);
    FarmingEndGameView* view = screen->endView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->newBest());
    ui->wait(9);  // until REPLAY takes touches

    ParticlesManager& ring = screen->farmingContext()->particlesManager;
    const auto flying = [&ring] {
        int n = 0;
        for (unsigned i = 0; i < ring.used(); ++i) n += ring.at(i).alive() && ring.at(i).parent();
        return n;
    };
    const auto disposed = [&ring] {
        int n = 0;
        for (unsigned i = 0; i < ring.maxCount(); ++i) n += ring.at(i).disposed();
        return n;
    };
    for (int i = 0; i < 180 && flying() == 0; ++i) ui->wait(UiStage::FRAME);
    ASSERT_GT(flying(), 0) << "a burst flies";
    ui->tap(*view->replayButton());
    ui->wait(0.1);
    ASSERT_EQ(screen->endView(), nullptr);
    ASSERT_TRUE(game().gameRunning());
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(disposed(), 0);

    harvestAt(*game().bananas()[0], 0.57f);
    ui->wait(UiStage::FRAME);
    EXPECT_EQ(flying(), 10) << "the harvest's burst";
    EXPECT_EQ(disposed(), 0);
}

// "4  farming games left": the words stand two blanks after the count.
TEST_F(FarmingScreenTest, TheEndViewsGamesLeftStandTwoBlanksAfterTheirCount) {
    user->offsetFarmingGames(-user->userData().farmingGamesCount);
    visit();
    ui->wait(1.1);
    ASSERT_NE(screen->endView(), nullptr);
    Label* count = screen->endView()->gamesLabel();
    Label* words = DrawnText::find(screen->endView(), "  farming games left");
    ASSERT_NE(words, nullptr);
    const float gap = DrawnText::firstGlyphX(*words, 0, *words->parent()) - (count->x() + count->width());
    EXPECT_NEAR(gap, 2 * DrawnText::blank(*words), DrawnText::blank(*words) / 2);
}

// The farm is played upright: the screen turns the stage and refuses to be turned the other way
// up for as long as it lives; once it has gone, nothing holds the stage any more.
TEST_F(FarmingScreenTest, TheScreenHoldsTheStageTurnedWhileItLives) {
    visit();
    Stage& stage = ui->stage();
    EXPECT_EQ(stage.orientation(), StageOrientation::ROTATED_RIGHT);
    EXPECT_FALSE(stage.changeOrientation(StageOrientation::ROTATED_LEFT));
    EXPECT_EQ(stage.orientation(), StageOrientation::ROTATED_RIGHT);
    EXPECT_TRUE(stage.hasEventListener(EventType::ORIENTATION_CHANGING));

    table.showScreen(ScreenIds::MAINMENU_SCREEN);
    ui->wait(1);
    EXPECT_FALSE(stage.hasEventListener(EventType::ORIENTATION_CHANGING));
    EXPECT_TRUE(stage.changeOrientation(StageOrientation::DEFAULT));
}
