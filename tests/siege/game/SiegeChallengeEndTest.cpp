// The end of a game that is sent to the game server: a challenge's result and a newly published
// public game, each behind the waiting overlay, against the stand-in server over real HTTP; and a
// refused send, which leaves the game by the way back.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "SiegeScrFixture.h"
#include "data/Conf.h"
#include "data/challenges/ChallengeIntermediary.h"
#include "data/challenges/ChallengeModel.h"
#include "data/server/ServerDataController.h"
#include "devserver/DevServer.h"
#include "platform/host/Http.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "ui/screen/ScreenIds.h"

namespace {

class SiegeChallengeEndTest : public SiegeScrFixture {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        SiegeScrFixture::SetUp();
        ASSERT_TRUE(server.start());
        client = std::make_unique<ServerDataController>(ServerSettings{server.url(), 15}, *user);
        challenges = std::make_unique<ChallengeIntermediary>(*client, *user);
        AppContext::singleton().serverDataCtrl = client.get();
        AppContext::singleton().challenges = challenges.get();
        bool done = false;
        client->userRegister(
            "mira_m", "secret-pass", "mira@example.invalid",
            [&](const nlohmann::json& data) {
                user->setUserData(data);
                done = true;
            },
            [&](const ServerError&) { done = true; });
        ASSERT_TRUE(runUntil([&] { return done; }));
        ASSERT_GT(user->userData().userId, 0u);
    }
    void TearDown() override {
        SiegeScrFixture::TearDown();
        Http::cancelAll();
        server.stop();
        AppContext::singleton().serverDataCtrl = nullptr;
        AppContext::singleton().challenges = nullptr;
    }

    // Frames of the game, with the network's replies, until the condition holds.
    template <class Condition>
    bool runUntil(Condition done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::update();
            ui->wait(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    devserver::DevServer server;
    std::unique_ptr<ServerDataController> client;
    std::unique_ptr<ChallengeIntermediary> challenges;
};

TEST_F(SiegeChallengeEndTest, APublishedGameWaitsForTheServerThenNamesTheChallengesScreen) {
    between.currentChallengeOutgoing = ChallengeModel::generateDefaultChallengeModel(&user->userData());
    between.currentChallengeOutgoing.setMapData(fixtureLevel());
    SiegeScr& s = open(GameMode::PUBLIC_CREATE);
    // The level was never rebuilt, so the player has no picture of it to keep.
    ui->expectError("Source screenshot for challenge #");
    s.context()->shooting()->logic->surrender();
    EXPECT_TRUE(s.hasWaitingOverlay());

    ASSERT_TRUE(runUntil([&] { return ui->shows(ShootingLogic::PUBLISHED); }));
    EXPECT_EQ(s.nextScrID, std::string(ScreenIds::CHALLENGES_SCREEN));
    EXPECT_EQ(between.currentChallengeOutgoing.type, ChallengeType::PUBLIC);
    const auto me = static_cast<int>(user->userData().userId);
    const bool published = server.withWorld([me](devserver::DevWorld& w) {
        for (const auto& [id, c] : w.challenges())
            if (c.type == devserver::DevChallenge::PUBLIC && c.senderId == me && !c.senderResult.is_null())
                return true;
        return false;
    });
    EXPECT_TRUE(published);
    ASSERT_TRUE(between.currentChallengeOutgoing.senderResultData);
    EXPECT_TRUE(between.currentChallengeOutgoing.senderResultData->surrendered);
    EXPECT_FALSE(s.leaving());
    ui->wait(1);
    // Publishing does not slow the world down behind the message.
    EXPECT_DOUBLE_EQ(s.context()->time().speed, 1);
    ui->tap(640, 480);
    ASSERT_TRUE(runUntil([&] { return s.leaving(); }));
}

TEST_F(SiegeChallengeEndTest, ARefusedResultIsShownAndTheGameLeavesByTheWayBack) {
    between.currentChallengeIncoming = ChallengeModel::generateDefaultChallengeModel(&user->userData());
    between.currentChallengeIncoming.id = 4242;  // the server knows no such challenge
    between.currentChallengeIncoming.setMapData(fixtureLevel());
    SiegeScr& s = open(GameMode::CHALLENGE);
    server.inject(devserver::DevServer::Fault::error500);
    s.context()->shooting()->logic->surrender();
    EXPECT_TRUE(s.hasWaitingOverlay());
    ASSERT_TRUE(runUntil([&] { return !s.hasWaitingOverlay() && s.currentPopup(); }));
    EXPECT_FALSE(s.nextScrID);
    ui->wait(1);
    ui->tap(640, 480);
    ASSERT_TRUE(runUntil([&] { return s.leaving(); }));
    EXPECT_FALSE(s.nextScrID);
}

}  // namespace
