// The page the campaign map opens on, from the level just played, the page kept and the progress.

#include <gtest/gtest.h>

#include "screens/levelslist/LevelsListMenuScr.h"

TEST(LevelsListStartPage, FollowsTheFrontierUnlessAnOlderLevelWasPlayed) {
    struct Case {
        int played, kept, progress, page;
    };
    const Case cases[] = {
        {0, -1, 1, 0},     // from the main menu, a new player
        {0, -1, 57, 5},    // from the main menu, the frontier's page
        {20, 1, 21, 2},    // the frontier level 20 won
        {30, 2, 57, 3},    // an old level at a page's end: the page after it
        {35, 3, 57, 3},    // an old level: the page it was started from
        {0, 5, 60, 5},     // back from the editor: the page it was chosen on
        {99, 9, 100, 9},   // near the end
        {100, 9, 100, 9},  // the last level: no page after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelsListMenuScr::startPage(c.played, c.kept, c.progress), c.page)
            << c.played << " " << c.kept << " " << c.progress;
}
