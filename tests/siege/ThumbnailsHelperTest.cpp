// Preview pictures: a rebuilt level's picture is the level area at half scale in JPEG, the panel
// prefers it to the shipped one, and a challenge's picture is kept only from a successful answer.

#include "siege/preview/ThumbnailsHelper.h"

#include <chrono>
#include <thread>

#include "data/challenges/ChallengeModel.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/host/Http.h"
#include "platform/host/LoopbackServer.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeTestSupport.h"
#include "siege/world/LevelMapData.h"
#include "support/Gpu.h"

namespace {

using namespace siegetest;

// Checks preview pictures from three sides: rendered from a loaded world and saved to storage,
// rendered from a bare level record, and downloaded for a challenge from a loopback HTTP server.
// The two rendering tests run on the GPU fixture and decode the JPEG to check its size. The
// download test draws nothing, so it is a plain test that puts its own client into the application
// context.
class ThumbnailsHelperTest : public GpuTest {};

TEST_F(ThumbnailsHelperTest, ARebuildPreviewIsTheLevelAreaAtHalfScaleAndIsPreferred) {
    HeadlessSiegeContext game(shippedSettings());
    game.theWorld().loadLevel(tower());
    TempDir dir;
    // With nothing saved in the fresh directory the lookup falls back to the shipped picture, with
    // level 7 padded to 007. The same call after the save must answer with the storage path
    // instead.
    EXPECT_EQ(ThumbnailsHelper::getLevelPreviewPath(7), dir.app() / "data/maps/single/previews jpg/007.jpg");

    ASSERT_TRUE(ThumbnailsHelper::saveWorldScreenshot(game, "007", ThumbnailsHelper::PREVIEW_SCALE).ok());
    const auto bytes = Files::read(Files::Root::storage, "rebuilds/previews jpg/007.jpg");
    ASSERT_TRUE(bytes);
    const auto picture = Bitmap::decode(*bytes);
    ASSERT_TRUE(picture);
    // The level area is 700 by 540 world units, so half scale gives 350 by 270.
    EXPECT_EQ(picture->width, 350);
    EXPECT_EQ(picture->height, 270);
    EXPECT_EQ(ThumbnailsHelper::getLevelPreviewPath(7), dir.storage() / "rebuilds/previews jpg/007.jpg");
}

TEST_F(ThumbnailsHelperTest, APreviewIsMadeFromALevelRecordWithoutAScreen) {
    MapData level = LevelMapData::toMapData(tower());
    const auto jpeg = ThumbnailsHelper::renderLevelPreview(nullptr, level);
    ASSERT_TRUE(jpeg);
    const auto picture = Bitmap::decode(*jpeg);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 350);
    EXPECT_EQ(picture->height, 270);
}

TEST(ThumbnailsHelperDownload, OnlyASuccessfulAnswerIsKept) {
    TempDir dir;
    SecretStore::useFileBackend();
    UserDataController user;
    struct Case {
        int status;
        std::string body;
        bool kept;
    };
    const Case cases[] = {
        {200, "JPEGBYTES", true}, {404, "<html>not found</html>", false}, {500, "oops", false}};
    for (const Case& c : cases) {
        LoopbackServer server(LoopbackServer::Mode::answer, c.status, c.body);
        ServerDataController client(ServerSettings{server.url(""), 5}, user);
        AppContext::singleton().serverDataCtrl = &client;
        ChallengeModel challenge;
        challenge.id = 47;
        std::optional<bool> succeeded;
        // The 200 case leaves 47.jpg behind, which would make the 404 case look kept.
        Files::deleteFile("challenge previews/47.jpg");
        ThumbnailsHelper::downloadChallengePreviewFile(
            challenge, [&] { succeeded = true; }, [&] { succeeded = false; });
        // No frame loop runs here, so the network is pumped by hand, giving up after 500 rounds of
        // 5 ms, about 2.5 s.
        for (int i = 0; i < 500 && !succeeded; ++i) {
            Http::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The client dies with this round of the loop, so the global pointer is cleared before an
        // ASSERT can return early.
        AppContext::singleton().serverDataCtrl = nullptr;
        ASSERT_TRUE(succeeded) << c.status;
        EXPECT_EQ(*succeeded, c.kept) << c.status;
        EXPECT_EQ(Files::exists(Files::Root::storage, "challenge previews/47.jpg"), c.kept) << c.status;
        ASSERT_FALSE(server.seen().empty());
        EXPECT_NE(server.seen().front().head.find("GET /web/screenshots/47.jpg"), std::string::npos);
    }
}

}  // namespace
