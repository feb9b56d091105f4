/*
 * Enters scores into fresh default high-score lists and checks the row handed back, the "YOU"
 * entry and the six-row length.
 */
#include <gtest/gtest.h>

#include "data/user/UserDataModel.h"
#include "farming/screens/FarmingEndGameView.h"

TEST(HallOfFame, TheScoreGoesBeforeTheFirstRowItReachesAndTheListKeepsItsLength) {
    struct Case {
        int score;
        std::optional<std::size_t> row;
    };
    // 2999 reaches no entry, so there is no row to look at, yet the list must still hold six.
    for (const Case c : {Case{4000, 5}, Case{5000, 4}, Case{2999, std::nullopt}, Case{60000, 0}}) {
        auto list = UserDataModel::defaultHighscore();
        EXPECT_EQ(FarmingEndGameView::enterHallOfFame(list, c.score), c.row) << c.score;
        ASSERT_EQ(list.size(), 6u);
        if (c.row) {
            EXPECT_EQ(list[*c.row], (FarmingHighscoreDataModel{0, "YOU", c.score}));
        }
    }
    auto list = UserDataModel::defaultHighscore();
    FarmingEndGameView::enterHallOfFame(list, 4000);
    EXPECT_EQ(list[4].userName, "Gorilla Mamma");
    EXPECT_EQ(list[5].userName, "YOU") << "Snakey dropped out";
    // 6000 takes row 4 and moves Gorilla Mamma to row 5, where 5500 then pushes that entry out.
    FarmingEndGameView::enterHallOfFame(list, 6000);
    FarmingEndGameView::enterHallOfFame(list, 5500);
    EXPECT_EQ(list[4].userName, "YOU");
    EXPECT_EQ(list[5].userName, "YOU");
    EXPECT_EQ(list[5].score, 5500);
}
