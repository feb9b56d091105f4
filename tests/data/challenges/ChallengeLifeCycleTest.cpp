// Challenges played through to the end by two players against the stand-in server: one client
// whose player changes by logging in, as on a shared device.

#include "data/challenges/ChallengeIntermediary.h"

#include "data/challenges/ChallengeModel.h"
#include "data/challenges/ChallengeScreen.h"
#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/server/ServerTest.h"
#include "platform/host/Base64.h"
#include "platform/host/Bitmap.h"

namespace {

using Fault = devserver::DevServer::Fault;

// A screen that only notes what it is asked.
class FakeScreen : public ChallengeScreen {
public:
    // Both overlay calls write one flag, so a test sees the state the screen was left in and not
    // how often it was asked.
    void showWaitingOverlay() override { overlay = true; }
    void hideWaitingOverlay() override { overlay = false; }
    bool isOnStage() const override { return true; }
    void popError(const std::string& text) override { shownErrors.push_back(text); }
    void setIncomingChallenge(const ChallengeModel& c) override { incoming = c; }
    // The mode stays empty until a game is opened, which makes it the sign that play() and the
    // tests wait for. A refused play leaves both values unset.
    void openSiegeGame(const MapData& level, GameMode m) override {
        openedLevel = level;
        mode = m;
    }
    // The guard is taken from a member, so it is tied to this very object. The last test destroys
    // its screen with a request still under way and depends on that.
    Guard screenLife() const override { return life.guard(); }

    bool overlay = false;
    std::vector<std::string> shownErrors;
    std::optional<ChallengeModel> incoming;
    std::optional<MapData> openedLevel;
    std::optional<GameMode> mode;
    Lifetime life;
};

// The list gets as many entries as the count says, so the two agree: result(3, 40000) holds a
// count of 3, the list 1, 1, 1 and a time of 40000 ms.
ShootingGameResult result(std::uint32_t shots, std::int32_t timeMs) {
    ShootingGameResult r;
    r.shotsCount = shots;
    r.time = timeMs;
    r.shotsList.assign(shots, 1);
    return r;
}

}  // namespace

// Fixture with two registered players who share one client and one user record. It starts each
// test as alice_a; loginAs() changes the player, and whatever is read from the user afterwards
// belongs to the new one.
class ChallengeLifeCycleTest : public ServerTest {
protected:
    // The base set-up comes first because the intermediary is built from its client and user. Each
    // id is read straight after its registration, since the next one replaces the user data.
    // Registering alice_a last makes her the creator in the tests below.
    void SetUp() override {
        ServerTest::SetUp();
        challenges = std::make_unique<ChallengeIntermediary>(*client, *user);
        registerPlayer("bobby_b");
        bobId = user->userData().userId;
        registerPlayer("alice_a");
        aliceId = user->userData().userId;
        // The tests lean on two details here: the single target, which is counted again when the
        // game opens, and level number 3, which picks the preview file that gets uploaded.
        level = MapData::fromJSON(R"({"blocks":[{"x":700,"y":20,"r":0,"mat":10,"mdl":2}],
                                      "targets":[{"x":700,"y":60,"r":0}],"levelNum":3})");
        ASSERT_TRUE(level);
    }

    // Becomes the other player on the same device, as the login screen does it.
    void loginAs(const std::string& name) {
        // The old record is reset before the new one is set, so that nothing of the previous
        // player, such as unfinished challenges, is mixed into it. A failed assertion leaves this
        // helper but not the test that called it.
        Outcome o;
        client->userLogin(name, "secret-pass", onResult(o), onFail(o));
        waitFor(o);
        ASSERT_TRUE(o.data);
        user->resetUserData();
        user->setUserData(*o.data);
    }
    // Turns a callback call into a plain one: the given function receives the success and failure
    // callbacks, and the reply's data is returned once one of them has run. A failure is reported
    // as a test failure and yields a null JSON value.
    nlohmann::json call(const std::function<void(ChallengeIntermediary::ResultCallback,
                                                 ChallengeIntermediary::FailCallback)>& what) {
        Outcome o;
        what(onResult(o), onFail(o));
        [&] { waitFor(o); }();
        EXPECT_TRUE(o.data) << (o.error ? o.error->toString() : "");
        return o.data.value_or(nlohmann::json());
    }
    // The sender is whoever is logged in at this moment, so log in first. The record is shared
    // because its id is filled in after creation, and the tests read it from this same object.
    std::shared_ptr<ChallengeModel> newChallenge(int bet) {
        auto c = std::make_shared<ChallengeModel>(
            ChallengeModel::generateDefaultChallengeModel(&user->userData()));
        c->bet = bet;
        c->setMapData(level);
        return c;
    }
    // The overlay is checked right after the call, so it has to go up before any reply arrives.
    // The wait ends on an opened game or on an error, which lets the refused play use this helper
    // too.
    void play(int id, FakeScreen& screen) {
        challenges->playChallenge(id, screen);
        EXPECT_TRUE(screen.overlay);
        ASSERT_TRUE(runUntil([&] { return screen.mode || !screen.shownErrors.empty(); }));
    }
    const std::vector<int>& unfinished() const { return user->userData().unfinishedChallengesIds; }

    std::unique_ptr<ChallengeIntermediary> challenges;
    std::uint32_t aliceId = 0, bobId = 0;
    std::optional<MapData> level;
};

// Follows the money of a private game with a bet of 100. Each player starts with 1000: creating
// leaves alice_a 900, accepting leaves bobby_b 900, and the winner takes both bets, 900 + 200 =
// 1100.
TEST_F(ChallengeLifeCycleTest, PrivateChallengeIsSentAcceptedPlayedAndSettled) {
    // The picture has to lie at the preview path of level 3 before the challenge is created, as
    // the upload is read from there.
    const auto jpeg = Bitmap(8, 8).encodeJpeg(80);
    TempDir::write(dir.app() / LevelFiles::getSingleplayerPreviewFile(3),
                   std::string(jpeg.begin(), jpeg.end()));
    auto challenge = newChallenge(100);
    challenge->receiverId = static_cast<int>(bobId);
    // Starting at -1 tells a callback that never ran from one that saw the id still at 0.
    int idWhenAnswered = -1;
    call([&](auto r, auto f) {
        challenges->createPrivate(
            challenge,
            [&, r](const nlohmann::json& d) {
                idWhenAnswered = challenge->id;
                r(d);
            },
            f);
    });
    const int id = challenge->id;
    ASSERT_GT(id, 0);
    EXPECT_EQ(idWhenAnswered, 0) << "the caller hears of the creation before the record has its id";
    EXPECT_EQ(server.requests("/challenge/create")[0].fields.at("screenshot"), Base64::encode(jpeg));
    EXPECT_TRUE(
        anyErrorContains("Source screenshot for challenge #" + std::to_string(id) + " does not exist."))
        << "a campaign level leaves no local copy";
    Outcome picture;
    Http::get(server.url() + client->screenshotUrl(id).substr(client->baseUrl().size()),
              [&](const HttpResult& r) {
                  picture.data = nlohmann::json(r.status == 200 && r.body == jpeg);
                  ++picture.calls;
              });
    waitFor(picture);
    EXPECT_EQ(*picture.data, true) << "the preview is served from the screenshot path";
    // The sender's result alone settles nothing: her balance stays at 900 until the opponent has
    // played.
    call([&](auto r, auto f) { challenges->finish(id, result(3, 40000), r, f); });
    EXPECT_EQ(serverUser("alice_a").bananas, 900);

    loginAs("bobby_b");
    const auto accepted = call([&](auto r, auto f) { challenges->accept(id, r, f); });
    // The accept reply brings the changed record, and the test stores it itself before reading the
    // balance.
    user->setUserData(accepted["userData"]);
    EXPECT_EQ(user->getBananas(), 900);
    server.clearRequests();
    FakeScreen screen;
    play(id, screen);
    // The bet was paid on accepting, so playing needs the fetch and no play request.
    EXPECT_EQ(server.requests("/challenge/get").size(), 1u);
    EXPECT_TRUE(server.requests("/challenge/play").empty());
    EXPECT_EQ(screen.mode, GameMode::CHALLENGE);
    EXPECT_FALSE(screen.overlay);
    EXPECT_EQ(screen.incoming->id, id);
    EXPECT_EQ(screen.incoming->senderName, "alice_a");
    EXPECT_EQ(screen.openedLevel->targetsCount, 1u);
    EXPECT_EQ(unfinished(), std::vector<int>{id});

    // Shots decide before time: 2 shots in 50000 ms beat 3 shots in 40000 ms.
    call([&](auto r, auto f) { challenges->finish(id, result(2, 50000), r, f); });
    user->deregisterUnfinishedChallenge(id);
    EXPECT_EQ(serverUser("bobby_b").bananas, 1100) << "fewer shots win both bets";
    EXPECT_EQ(serverUser("alice_a").bananas, 900);
    const auto list = call([&](auto r, auto f) { challenges->getListPersonal(r, f); });
    ASSERT_EQ(list["challenges"].size(), 1u);
    const auto seen = ChallengeModel::fromVO(list["challenges"][0]);
    EXPECT_EQ(seen->status, ChallengeStatus::FINISHED);
    EXPECT_EQ(seen->getOpponentResult(bobId)->shotsCount, 3u);
    EXPECT_TRUE(screen.shownErrors.empty());
}

TEST_F(ChallengeLifeCycleTest, PublicGameIsPaidForUnderTheOverlayAndItsRewardCollected) {
    // A preview that is no picture must not stop the creation; the field is then sent as the text
    // "null" and the failure is logged.
    TempDir::write(dir.app() / LevelFiles::getSingleplayerPreviewFile(3), "not a picture");
    auto challenge = newChallenge(200);
    // A public game takes the sender's result along when it is created, where the private one
    // above sends it afterwards through finish().
    challenge->senderResultData = result(3, 40000);
    call([&](auto r, auto f) { challenges->createPublic(challenge, r, f); });
    const int id = challenge->id;
    EXPECT_EQ(server.requests("/challenge/create")[0].fields.at("screenshot"), "null");
    EXPECT_TRUE(anyErrorContains("Could not send preview for new challenge"));

    loginAs("bobby_b");
    server.clearRequests();
    FakeScreen screen;
    server.inject(Fault::delay);  // the fetch goes at once
    // Faults are used up in order, one per request, so this one meets the play request. Its 300 ms
    // leave time to look at the overlay and to tap again.
    server.inject(Fault::delay, 1, std::chrono::milliseconds(300));
    challenges->playChallenge(id, screen);
    ASSERT_TRUE(runUntil([&] { return server.requests("/challenge/play").size() == 1; }));
    EXPECT_TRUE(screen.overlay) << "the overlay stays up while the bet is paid";
    challenges->playChallenge(id, screen);  // a second tap on its way is ignored
    ASSERT_TRUE(runUntil([&] { return screen.mode.has_value(); }));
    EXPECT_EQ(server.requests("/challenge/get").size(), 1u);
    EXPECT_EQ(server.requests("/challenge/play").size(), 1u) << "the bet is paid once";
    EXPECT_EQ(screen.mode, GameMode::PUBLIC);
    EXPECT_FALSE(screen.overlay);
    EXPECT_EQ(user->getBananas(), 800) << "the play reply's record is merged before the game opens";
    EXPECT_EQ(unfinished(), std::vector<int>{id});

    // With 4 shots against 3 bobby_b loses although he was faster, so his balance stays at 1000 -
    // 200 = 800.
    call([&](auto r, auto f) { challenges->finish(id, result(4, 30000), r, f); });
    EXPECT_EQ(serverUser("bobby_b").bananas, 800) << "a loser leaves the bet";

    loginAs("alice_a");
    const auto viewed = call([&](auto r, auto f) { challenges->viewPublic(id, r, f); });
    EXPECT_EQ(viewed["userData"]["bananas"], 1000) << "the creator collects the reward";
}

TEST_F(ChallengeLifeCycleTest, RefusedPlayShowsItsTextAndOpensNothing) {
    auto challenge = newChallenge(50);
    challenge->senderResultData = result(3, 40000);
    call([&](auto r, auto f) { challenges->createPublic(challenge, r, f); });
    server.withWorld([&](devserver::DevWorld& w) {
        // Setting a receiver directly in the server's world makes the public game count as taken,
        // so the play request is refused.
        w.challenge(challenge->id)->receiverId = 99;
        return 0;
    });
    loginAs("bobby_b");
    FakeScreen screen;
    play(challenge->id, screen);
    EXPECT_EQ(screen.shownErrors,
              std::vector<std::string>{"This public challenge has already been defeated!"});
    EXPECT_FALSE(screen.overlay);
    EXPECT_FALSE(screen.mode);
    EXPECT_TRUE(unfinished().empty());

    // A screen that has gone is left alone; the reply of a paid game still registers it.
    errors.clear();
    // A receiver of 0 opens the game to everyone again, so this time the play succeeds.
    server.withWorld([&](devserver::DevWorld& w) {
        w.challenge(challenge->id)->receiverId = 0;
        return 0;
    });
    auto gone = std::make_unique<FakeScreen>();
    challenges->playChallenge(challenge->id, *gone);
    // The screen goes before the reply can be handled, so the list of unfinished games is what the
    // test has left to wait for.
    gone.reset();
    ASSERT_TRUE(runUntil([&] { return !unfinished().empty(); }));
    EXPECT_EQ(unfinished(), std::vector<int>{challenge->id});
}
