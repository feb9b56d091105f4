// Pictures of the multiplayer screens against a stand-in server: the public room with greyed
// rows and "Show More", a public game's panel, every kind of challenge panel over the challenge
// log, and the after-game screen after a won and a lost game, at both stage sizes.

#include <gtest/gtest.h>

#include "data/challenges/ChallengeModel.h"
#include "data/model/MapData.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/controls/List.h"
#include "platform/display/Stage.h"
#include "screens/multiplayer/ChallengeItemPopupForFinished.h"
#include "screens/multiplayer/ChallengeItemPopups.h"
#include "shots/Shots.h"
#include "support/Online.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"

namespace {

struct Players {
    int me, rival;
};

// Both players are added before the login, because logging in needs the id of one that exists. The
// wait for "play" makes sure the main menu is up first.
Players setUp(OnlineWorld& online, Game& game) {
    Players p{online.addPlayer("mira", 2000), online.addPlayer("Bartholomew_the_Long_Named", 3000)};
    game.waitFor("play").wait(1);
    online.logIn(game, p.me);
    return p;
}

// Builds a challenge sent by the rival to the logged-in player; tests that need the other
// direction change the sender and receiver afterwards. The id is 900 plus the status value, so two
// models with the same status share an id. No result is filled in, which leaves the challenge
// unplayed on both sides until a test sets one.
ChallengeModel model(const Players& p, ChallengeType type, ChallengeStatus status) {
    ChallengeModel c;
    c.id = 900 + static_cast<int>(status);
    c.type = type;
    c.status = status;
    c.bet = 500;
    c.targets = 4;
    c.expiry = 5;
    c.senderId = p.rival;
    c.senderName = "Bartholomew_the_Long_Named";
    c.receiverId = p.me;
    c.receiverName = "mira";
    c.setMapData(MapData::fromJSON(OnlineWorld::level(12).dump()));
    return c;
}

// Time is in milliseconds, so result(3, 41250) is three shots in 41.25 seconds.
ShootingGameResult result(std::uint32_t shots, std::int32_t ms, bool surrendered = false) {
    ShootingGameResult r;
    r.shotsCount = shots;
    r.time = ms;
    r.surrendered = surrendered;
    return r;
}

// Time for the animations, and for the server to answer the pictures' requests.
void settle(Game& game, double seconds) {
    // The first wait runs the game and the sleep passes real time, in which the server can answer.
    // The three frames after it let the game take up what has arrived, so the order matters.
    game.wait(seconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.frames(3);
}

// A panel over the active screen where the challenge log puts its own.
void showOnStage(Game& game, std::shared_ptr<ChallengeItemPopup> popup) {
    // The stage receives the pointer by move, which leaves `popup` empty, so the work goes on
    // through the raw pointer addChild returns. A caller that wants to remove the panel later must
    // keep its own shared_ptr. The panel sits 40 scaled units below the middle: at scale factor 1
    // on a stage 960 high, its y is 520.
    Stage* stage = AppContext::singleton().stage;
    ChallengeItemPopup* raw = stage->addChild(std::move(popup));
    raw->centreOn(static_cast<float>(stage->stageWidth()) / 2,
                  static_cast<float>(stage->stageHeight()) / 2 + 40 * AppContext::singleton().scaleFactor(),
                  0);
    raw->show();
    settle(game, 2.2);
}

}  // namespace

TEST(Shots, PublicRoom) {
    for (const ShotSize size : SHOT_SIZES) {
        OnlineWorld online;
        Game game(online.options(size.width, size.height));
        const Players p = setUp(online, game);
        // i % 10 is zero for 0, 10 and 20, so three of the thirty games belong to the player and
        // the other 27 to the rival. The amounts run from 300 to 3200 and the last argument from 3
        // to 11. The game with 600, tapped further down, is the one at i = 3, a game of the
        // rival's.
        for (int i = 0; i < 30; ++i) online.addPublicGame(i % 10 ? p.rival : p.me, 300 + 100 * i, 3 + i % 9);
        AppContext::singleton().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
        OnlineWorld::waitShown(game, "UPLOADER");
        game.wait(1).touch(640, 480).wait(1);
        game.savePicture(shotFile("public-room", size));
        auto* list = dynamic_cast<ListBase*>(game.find("publicGamesList"));
        // The list is dereferenced next, so a missing one ends the whole test here, including the
        // stage size still to come.
        ASSERT_TRUE(list);
        list->scrollToIndex(list->itemCount() - 1);
        game.wait(1);
        game.savePicture(shotFile("public-room-show-more", size));
        // The expectation is set before the tap, since opening the panel is what asks for the
        // preview.
        game.expectError("Could not download preview");
        game.tap("¼600");
        settle(game, 1.5);
        game.savePicture(shotFile("public-room-popup", size));
    }
}

TEST(Shots, ChallengePanels) {
    for (const ShotSize size : SHOT_SIZES) {
        OnlineWorld online;
        Game game(online.options(size.width, size.height));
        const Players p = setUp(online, game);
        AppContext& ctx = AppContext::singleton();
        ctx.scrCtrl->showScreen(ScreenIds::CHALLENGES_SCREEN);
        OnlineWorld::waitShown(
            game, "Single player was easy?\nBuild your own levels and compete against real players!");
        game.wait(1);
        game.savePicture(shotFile("challenge-log-empty", size));
        // No challenge of these has a picture on the server.
        for (int i = 0; i < 10; ++i) game.expectError("Could not download preview");

        // Shows one panel, takes its picture and removes it again, so that the next does not lie
        // over it. showOnStage gets a copy of the shared_ptr, and the one held here keeps the
        // panel alive for removeFromParent. The calls below number ten, matching the ten preview
        // errors expected above; a panel added here needs that count raised too.
        auto shoot = [&](const std::string& name, const std::shared_ptr<ChallengeItemPopup>& popup) {
            showOnStage(game, popup);
            game.savePicture(shotFile("challenge-popup-" + name, size));
            popup->removeFromParent(true);
            game.wait(0.2);
        };
        ChallengeModel c = model(p, ChallengeType::PRIVATE, ChallengeStatus::NEW);
        shoot("new", std::make_shared<ChallengeItemPopupForNew>(ctx, c, nullptr, nullptr));
        c = model(p, ChallengeType::PRIVATE, ChallengeStatus::WAITING);
        shoot("ready-to-play", std::make_shared<ChallengeItemPopupForReadyToPlay>(ctx, c, nullptr));
        // The same waiting challenge goes on, now with a result for the receiver, who is the
        // logged-in player. That leaves only the opponent still to play.
        c.receiverResultData = result(3, 41250);
        shoot("opponent-to-play", std::make_shared<ChallengeItemPopupForOpponentToPlay>(ctx, c));
        // A fresh model drops the result set above; expiry is a flag beside the status, which
        // stays NEW.
        c = model(p, ChallengeType::PRIVATE, ChallengeStatus::NEW);
        c.expired = true;
        shoot("expired", std::make_shared<ChallengeItemPopupForExpired>(ctx, c, nullptr));
        c = model(p, ChallengeType::PRIVATE, ChallengeStatus::DECLINED);
        // Ids and names are swapped together, so the logged-in player is now the sender and the
        // rival the one who declined.
        std::swap(c.senderId, c.receiverId);
        std::swap(c.senderName, c.receiverName);
        shoot("declined", std::make_shared<ChallengeItemPopupForDeclined>(ctx, c, nullptr));
        c = model(p, ChallengeType::PUBLIC, ChallengeStatus::WAITING);
        c.senderId = p.me;
        c.senderName = "mira";
        // A receiver id of 0 stands for nobody having beaten the public challenge yet.
        c.receiverId = 0;
        c.newPlayed = 3;
        c.timesPlayed = 7;
        c.totalReward = 2100;
        c.reward = 0;
        shoot("public-standing",
              std::make_shared<ChallengeItemPopupForPublic>(ctx, c, nullptr, nullptr, nullptr));
        // Only the receiver changes; the play counts and the rewards carry over from the standing
        // challenge.
        c.receiverId = p.rival;
        c.receiverName = "Bartholomew_the_Long_Named";
        shoot("public-defeated",
              std::make_shared<ChallengeItemPopupForPublic>(ctx, c, nullptr, nullptr, nullptr));
        c = model(p, ChallengeType::PRIVATE, ChallengeStatus::FINISHED);
        // The logged-in player is the receiver and wins with 2 shots in 31.875 seconds against 4
        // shots in 52 seconds.
        c.senderResultData = result(4, 52000);
        c.receiverResultData = result(2, 31875);
        shoot("finished-won", std::make_shared<ChallengeItemPopupForFinished>(ctx, c));
        // Giving up loses whatever the numbers say: the receiver's 0 shots would otherwise be
        // fewer than the sender's 1.
        c.senderResultData = result(1, 12000);
        c.receiverResultData = result(0, 0, true);
        shoot("finished-lost-surrendered", std::make_shared<ChallengeItemPopupForFinished>(ctx, c));
        c = model(p, ChallengeType::PRIVATE, ChallengeStatus::UNKNOWN);
        shoot("unknown", std::make_shared<ChallengeItemPopupForUnknown>(ctx, c));
    }
}

TEST(Shots, AfterGame) {
    for (const ShotSize size : SHOT_SIZES) {
        OnlineWorld online;
        Game game(online.options(size.width, size.height));
        const Players p = setUp(online, game);
        AppContext& ctx = AppContext::singleton();
        game.expectError("Could not download preview");
        ChallengeModel lost = model(p, ChallengeType::PUBLIC, ChallengeStatus::PLAYABLE);
        // The rival's 2 shots beat the player's 4, so the screen announces a loss.
        lost.senderResultData = result(2, 30500);
        lost.receiverResultData = result(4, 61002);
        // The end screen takes its challenge from the data shared between screens, so it must be
        // stored before showScreen.
        ctx.interscreenData->currentChallengeIncoming = lost;
        ctx.scrCtrl->showScreen(ScreenIds::CHALLENGE_END);
        OnlineWorld::waitShown(game, "Challenge lost!");
        game.wait(3);
        game.savePicture(shotFile("challenge-end-public-lost", size));

        // A private challenge that waits for the opponent, as the server has it.
        const int id = online.server.withWorld([&](devserver::DevWorld& w) {
            devserver::DevChallenge c;
            c.bet = 300;
            c.senderId = p.me;
            c.receiverId = p.rival;
            c.mapData = OnlineWorld::level(5);
            c.levelNum = 5;
            c.senderResult = OnlineWorld::result(3, 44100);
            return w.addChallenge(c);
        });
        game.expectError("Could not download preview");
        // Only the id and the type are replaced; the remaining fields still hold the lost public
        // game. The id therefore has to be the one the server just gave, whose record has a result
        // for the sender alone.
        ctx.interscreenData->currentChallengeIncoming.id = id;
        ctx.interscreenData->currentChallengeIncoming.type = ChallengeType::PRIVATE;
        ctx.scrCtrl->showScreen(ScreenIds::CHALLENGE_END);
        OnlineWorld::waitShown(game, "Waiting for your opponent");
        game.wait(2);
        game.savePicture(shotFile("challenge-end-waiting", size));
    }
}

// The opponent chooser and the challenge log with names no player could choose: far too long, in
// letters the font lacks, empty, and twenty of the widest letter.
TEST(Shots, OddNames) {
    // The first name is spelled in byte escapes, so it does not depend on the encoding of the
    // source file.
    const std::string odd[] = {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x8D\x8C" + std::string(60, 'W'),
                               "", std::string(20, 'W')};
    for (const ShotSize size : SHOT_SIZES) {
        OnlineWorld online;
        Game game(online.options(size.width, size.height));
        const Players p = setUp(online, game);
        for (const std::string& name : odd) {
            const int sender = online.server.withWorld(
                [&](devserver::DevWorld& w) { return w.addUser(name, "m", "o@x.invalid"); });
            // Each sender is given 1000 bananas before the challenge for 300 is added, enough to
            // cover it.
            online.server.withWorld([&](devserver::DevWorld& w) { return w.user(sender)->bananas = 1000; });
            online.addPrivateChallenge(sender, p.me, 300);
        }
        AppContext& ctx = AppContext::singleton();
        ctx.scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
        // The twenty-letter name is the one to wait for: the empty one cannot be searched for, and
        // the first is shown shortened.
        OnlineWorld::waitShown(game, odd[2]);
        settle(game, 1.5);
        game.savePicture(shotFile("choose-opponent-odd-names", size));
        ctx.scrCtrl->showScreen(ScreenIds::CHALLENGES_SCREEN);
        OnlineWorld::waitShown(game, "OPPONENT");
        settle(game, 1.5);
        game.savePicture(shotFile("challenge-log-odd-names", size));
        // The log's tip goes on a touch.
        for (int i = 0; i < 3 && game.find("(tap to continue)"); ++i) game.touch(640, 480).wait(1);
        game.expectError("Could not download preview");
        // The tap looks for the text as drawn, so the name is cut here with the same limit that
        // the log uses.
        game.tap(Strings::shortened(odd[0], Const::MAX_CHAR_USERNAME));
        settle(game, 1.5);
        game.savePicture(shotFile("challenge-popup-odd-name", size));
    }
}
