// A private challenge between two players on their own devices against the stand-in server, by
// touches: sent from the new-game screen with its bet on a rebuilt level, played by the sender,
// accepted and won by the receiver, and both results seen with the bonus. The level's picture is
// the same on both sides, and after each step a player's bananas are the server's.

#include "data/Conf.h"
#include "data/model/LevelFiles.h"
#include "data/model/MapData.h"
#include "journeys/MultiplayerJourney.h"
#include "platform/host/Files.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "ui/screen/InterscreenData.h"

namespace {

constexpr int LEVEL = 14;

class PrivateChallengeJourney : public MultiplayerJourney {
protected:
    std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path inStorage(const std::string& file) { return game->storage() / file; }

    // The sender's rebuilt level, with its preview picture, is the game being prepared.
    void prepareRebuiltLevel() {
        const auto preview = inStorage(LevelFiles::getMyRebuildPreviewFile(LEVEL));
        std::filesystem::create_directories(preview.parent_path());
        const std::vector<std::uint8_t> png = OnlineWorld::skyOverGrass().encodePng();
        std::ofstream(preview, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        ctx().interscreenData->currentChallengeOutgoing.setMapData(
            MapData::fromJSON(OnlineWorld::level(LEVEL).dump()));
    }
    int onlyChallenge() {
        return online.server.withWorld([](devserver::DevWorld& w) {
            return w.challenges().size() == 1 ? w.challenges().begin()->first : 0;
        });
    }
};

TEST_F(PrivateChallengeJourney, FromTheBetToBothResultsAndTheBonus) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    // Ana bets on her rebuilt level and sends it to Bruno.
    play(ana);
    const int bonus = Conf::ig().REWARD_FOR_MULTI;
    prepareRebuiltLevel();
    ctx().scrCtrl->showScreen(ScreenIds::NEW_CHALLENGE_SCREEN);
    ASSERT_TRUE(shows("Banana bet"));
    const int bet = ctx().interscreenData->currentChallengeOutgoing.bet;
    for (int i = 0; i < 2; ++i) tapWhenShown("increaseBet");
    EXPECT_EQ(ctx().interscreenData->currentChallengeOutgoing.bet, bet + 200);
    tapWhenShown("send to opponent");
    ASSERT_TRUE(waitScreen(ScreenIds::CHOOSE_OPPONENT));
    tapWhenShown("bruno");
    tapWhenShown("OK");
    tapWhenShown("Yes");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    const int id = onlyChallenge();
    ASSERT_GT(id, 0);
    expectBananasAgree(ana);
    EXPECT_EQ(online.bananasOf(ana), 2000 - bet - 200);
    win(2);
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Waiting for your opponent"));
    tapWhenShown("closePopup");
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    EXPECT_TRUE(online.server.requests("/challenge/view").empty());
    const auto sentPicture = readFile(inStorage(LevelFiles::getChallengePreviewFile(id)));
    EXPECT_FALSE(sentPicture.empty());

    // Bruno accepts, plays it in one shot and wins.
    play(bruno);
    openLog();
    tapWhenShown("ana_banana");
    ASSERT_TRUE(shows("ana_banana has sent you a challenge."));
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return std::filesystem::exists(inStorage(LevelFiles::getChallengePreviewFile(id))); }));
    EXPECT_EQ(readFile(inStorage(LevelFiles::getChallengePreviewFile(id))), sentPicture);
    tapWhenShown("Accept");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    EXPECT_EQ(ctx().interscreenData->currentChallengeIncoming.levelNum(), LEVEL);
    expectBananasAgree(bruno);
    const int farmingBefore = ctx().userDataCtrl->userData().farmingGamesCount;
    win(1);
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Challenge won!"));
    game->wait(2);
    // Back twice: one report, one bonus.
    game->pressBack().pressBack();
    EXPECT_TRUE(shows(ChallengeViewReport::FARMING_GAME_WON));
    EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farmingBefore + 1);
    tapToContinue();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    EXPECT_EQ(online.server.requests("/challenge/view").size(), 1u);
    expectBananasAgree(bruno);
    EXPECT_EQ(online.bananasOf(bruno), 2000 + bet + 200 + bonus);

    // Ana sees her loss and takes her bonus, and no farming game.
    play(ana);
    openLog();
    tapWhenShown("bruno");
    EXPECT_TRUE(shows("Challenge lost!"));
    game->wait(2);
    tapWhenShown("closePopup");
    EXPECT_TRUE(
        OnlineWorld::pump(*game, [&] { return online.server.requests("/challenge/view").size() == 2; }));
    EXPECT_FALSE(game->find(ChallengeViewReport::FARMING_GAME_WON));
    // The log asks again, which carries the bonus to the server.
    OnlineWorld::pump(*game,
                      [&] { return online.server.requests("/challenge/getPersonalList").size() >= 4; });
    expectBananasAgree(ana);
    EXPECT_EQ(online.bananasOf(ana), 2000 - bet - 200 + bonus);
    expectLedgerHolds(ana);
}

}  // namespace
