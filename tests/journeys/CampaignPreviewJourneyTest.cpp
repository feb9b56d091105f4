// The build popup of a campaign level that was never rebuilt shows the picture shipped with the
// game, not the placeholder.

#include <gtest/gtest.h>

#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "journeys/SiegeVisit.h"
#include "platform/host/Files.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"
#include "ui/component/LevelPreview.h"

namespace {

// Reaches the build popup of level 4 with no rebuild saved and checks which picture its preview
// took; map() gives null while another screen is active, so the test asserts it before use.
LevelsListMenuScr* map() {
    return dynamic_cast<LevelsListMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
}

}  // namespace

TEST(CampaignPreviewJourney, ALevelNeverRebuiltShowsItsShippedPicture) {
    Game game;
    game.waitFor("play").wait(1);
    // Checked first, so that a picture absent from the application files is told apart from a
    // preview that fails to show it.
    ASSERT_TRUE(Files::exists(Files::Root::app, LevelFiles::getSingleplayerPreviewFile(4)))
        << "the campaign's pictures are shipped";
    // The wins are recorded directly, without playing: eight are needed for build mode, and level
    // 4 is among them.
    for (int n = 1; n <= 8; ++n) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        AppContext::singleton().userDataCtrl->campaignLevelFinished(n, won);
    }
    game.tap("play").waitFor("level1").wait(1.5);
    SiegeVisit::dismissPopups(game);
    ASSERT_TRUE(map());
    game.tap("buildButton").wait(0.3);
    const Point c = map()->rebuildingButton()->getBounds(nullptr).center();
    game.touch(c.x, c.y).wait(1);
    ASSERT_TRUE(map()->builderMode());
    SiegeVisit::dismissPopups(game);

    game.tap("level4").waitFor("Edit").wait(1);
    ASSERT_TRUE(map()->buildPopup());
    LevelPreview& preview = *map()->buildPopup()->preview();
    // With no rebuild on disk, the file the preview shows can't be a player's own.
    EXPECT_FALSE(LevelFiles::rebuildExists(4));
    EXPECT_TRUE(preview.showsFile());
    EXPECT_NE(preview.statusText(), LevelPreview::UNAVAILABLE);
    EXPECT_EQ(preview.photo()->width(), LevelPreview::PHOTO_W);
    EXPECT_EQ(preview.photo()->height(), LevelPreview::PHOTO_H);
}
