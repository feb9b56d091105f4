// Public games against the stand-in server, by touches: the room's pages with "Show More", a
// game lost by another player, tried again and beaten, and the publisher reactivating and then
// deleting it, also while another player is on it. After each step the players' bananas are the
// server's.

#include "journeys/MultiplayerJourney.h"
#include "platform/controls/List.h"
#include "platform/display/TextField.h"
#include "screens/multiplayer/ChallengeItemPopups.h"
#include "screens/multiplayer/ChallengesMenuScr.h"
#include "screens/multiplayer/PublicChallengeItemRenderer.h"
#include "screens/multiplayer/PublicRoomMenuScr.h"

namespace {

// Drives the public room by touches and checks it from both ends: the room's list on the screen,
// and the requests and balances the server holds. The tests play one user at a time, so a call to
// play() decides whose game the helpers and ctx() act on.
class PublicGamesJourney : public MultiplayerJourney {
protected:
    // From the multiplayer menu into the public room, its first page shown.
    PublicRoomMenuScr* openRoom() {
        // Gives null when the room or its "UPLOADER" heading doesn't come up, or when another
        // screen is active, so a test asserts the result before it uses the room.
        ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
        game->wait(1);
        tapWhenShown("Public games");
        if (!waitScreen(ScreenIds::PUBLIC_ROOM_SCREEN) || !shows("UPLOADER")) return nullptr;
        game->wait(1);
        return dynamic_cast<PublicRoomMenuScr*>(ctx().scrCtrl->activeScreen());
    }
    // Counts the "Show More" row too, since it is an item of the list: a first page of 25 games
    // makes 26 rows.
    static int rows(const PublicRoomMenuScr& room) { return room.list()->itemCount(); }
    // The "Show More" row is a null item at the end of the list. An empty list has none, and is
    // tested first because back() needs an element.
    static bool endsWithShowMore(const PublicRoomMenuScr& room) {
        const auto& items = room.list()->items();
        return !items.empty() && !items.back();
    }
    void tapShowMore(PublicRoomMenuScr& room) {
        // The button is the last row, so the list is scrolled to its end before the tap. The list
        // must not be empty here, or the index would be -1.
        room.list()->scrollToIndex(room.list()->itemCount() - 1);
        game->wait(0.5);
        tapWhenShown("Show More");
    }
    // Offsets in the order the server recorded the requests, counted since the record was last
    // cleared. A request without the field makes at() throw, which fails the test.
    std::vector<int> offsetsAsked() {
        std::vector<int> offsets;
        for (const auto& seen : online.server.requests("/challenge/getPublicList"))
            offsets.push_back(std::stoi(seen.fields.at("offset")));
        return offsets;
    }
};

TEST_F(PublicGamesJourney, PagesOfTwentyFiveFollowOneAnotherUnderShowMore) {
    const int me = addPlayer("mira");
    const int rival = addPlayer("bruno");
    for (int i = 0; i < 30; ++i) online.addPublicGame(rival, 100 + i);
    play(me);
    PublicRoomMenuScr* room = openRoom();
    ASSERT_TRUE(room);
    // 25 of the 30 games and the button's row. The second page adds the other 5 and the button
    // goes, which leaves 30.
    EXPECT_EQ(rows(*room), 26);
    EXPECT_TRUE(endsWithShowMore(*room));

    tapShowMore(*room);
    EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return rows(*room) == 30; }));
    EXPECT_FALSE(endsWithShowMore(*room));
    // The second offset counts games and not rows: 25, although the list held 26 items.
    EXPECT_EQ(offsetsAsked(), (std::vector<int>{0, 25}));
    EXPECT_FALSE(room->hasWaitingOverlay());
}

TEST_F(PublicGamesJourney, AFullLastPageKeepsShowMoreWhichThenAddsNothing) {
    const int me = addPlayer("mira");
    const int rival = addPlayer("bruno");
    // Exactly one full page. The button still shows, and the next page comes back empty, so the
    // rows go from 26 to 25 as the button alone disappears.
    for (int i = 0; i < 25; ++i) online.addPublicGame(rival, 100 + i);
    play(me);
    PublicRoomMenuScr* room = openRoom();
    ASSERT_TRUE(room);
    ASSERT_TRUE(endsWithShowMore(*room));
    tapShowMore(*room);
    EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return rows(*room) == 25; }));
    EXPECT_FALSE(endsWithShowMore(*room));
    EXPECT_EQ(screen(), ScreenIds::PUBLIC_ROOM_SCREEN);
}

TEST_F(PublicGamesJourney, AGameTooDearIsGreyedAndItsPlayRefusedWithoutAsking) {
    // The balance sits on the boundary: a bet of 700 can just be paid and its row stays active,
    // while 701 is one banana too many.
    const int me = addPlayer("mira", 700);
    const int rival = addPlayer("bruno");
    online.addPublicGame(rival, 700);
    online.addPublicGame(rival, 701);
    play(me);
    PublicRoomMenuScr* room = openRoom();
    ASSERT_TRUE(room);
    // Finds a row by the text of its bet, whose parent is the row's renderer. Null if the text
    // isn't shown or sits in something else.
    auto rowOf = [&](std::string_view bet) {
        DisplayObject* text = game->find(bet);
        return text ? dynamic_cast<PublicChallengeItemRenderer*>(text->parent()) : nullptr;
    };
    ASSERT_TRUE(rowOf("¼700") && rowOf("¼701"));
    EXPECT_TRUE(rowOf("¼700")->active());
    EXPECT_FALSE(rowOf("¼701")->active());
    // A greyed row still takes the tap, and the refusal comes at "Play". That no play request
    // reached the server shows the game itself refused.
    tapWhenShown("¼701");
    game->wait(1);
    tapWhenShown(" Play ");
    EXPECT_TRUE(shows(MultiplayerScr::NOT_ENOUGH_BANANAS));
    EXPECT_TRUE(online.server.requests("/challenge/play").empty());
    EXPECT_EQ(screen(), ScreenIds::PUBLIC_ROOM_SCREEN);
    expectBananasAgree(me);
}

TEST_F(PublicGamesJourney, LostTriedAgainBeatenThenReactivatedAndDeletedByItsPublisher) {
    const int me = addPlayer("mira", 1000);
    const int ana = addPlayer("ana_banana", 1000);
    // The level stands at three shots, so the win in one shot further down beats it.
    online.addPublicGame(ana, 200, 3, /*shots*/ 3);
    play(me);
    ASSERT_TRUE(openRoom());
    tapWhenShown("ana_banana");
    game->wait(1);
    tapWhenShown(" Play ");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    expectBananasAgree(me);
    EXPECT_EQ(online.bananasOf(me), 800);

    surrenderByTouches();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Challenge lost!"));
    game->wait(2.5);
    tapWhenShown("Try again");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    expectBananasAgree(me);
    // Each try pays the bet anew: 1000 - 200 for the first, and another 200 for the second.
    EXPECT_EQ(online.bananasOf(me), 600);

    win(1);
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Challenge won!"));
    game->wait(2.5);
    // After a victory the end screen offers no further try, unlike after the defeat above.
    EXPECT_FALSE(game->find("Try again"));
    game->tap("closePopup");
    EXPECT_TRUE(waitScreen(ScreenIds::PUBLIC_ROOM_SCREEN));
    expectBananasAgree(me);
    // No view is reported after another player's public game.
    EXPECT_TRUE(online.server.requests("/challenge/view").empty());
    expectLedgerHolds(me);

    // From here the game is the publisher's, while the server keeps the record of requests from
    // both players. The view list was empty just above, so the one view counted below is hers.
    play(ana);
    ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
    game->wait(1);
    tapWhenShown("My games");
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    game->wait(1);
    tapWhenShown("¾ PUBLIC");
    EXPECT_TRUE(shows("mira has defeated your level!"));
    // Mira's lost try came before her victory, and the news is written out once the panel stands.
    auto* log = dynamic_cast<ChallengesMenuScr*>(ctx().scrCtrl->activeScreen());
    auto* panel = log ? dynamic_cast<ChallengeItemPopupForPublic*>(log->popup()) : nullptr;
    ASSERT_TRUE(panel);
    const std::string story = "1 new victory before defeat";
    // Must run before the wait below: it catches the text while it is still shorter than the whole
    // story, which proves that it is written out gradually.
    EXPECT_LT(panel->story()->text().size(), story.size());
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return panel->story()->text() == story; }, 3));
    // The bet of the lost try waited for her: opening the panel reported it viewed.
    EXPECT_EQ(online.server.requests("/challenge/view").size(), 1u);
    tapWhenShown("Reactivate");
    EXPECT_TRUE(shows("Your public challenge was successfully reactivated"));
    EXPECT_EQ(online.server.requests("/challenge/reactivate").size(), 1u);
    expectBananasAgree(ana);
    // The message has to be closed before the log's row can be tapped again.
    tapToContinue();

    tapWhenShown("¾ PUBLIC");
    EXPECT_TRUE(shows("Your public level still stands."));
    tapWhenShown("deletePublic");
    tapWhenShown("OK");
    EXPECT_TRUE(shows("The ¼200 you bet\nand all used weapons\nhave been returned to you!"));
    expectBananasAgree(ana);
    tapToContinue();
    // The deleted game was her only one, so the log falls back to its empty text.
    EXPECT_TRUE(shows(ChallengesMenuScr::EMPTY_TEXT));
    expectLedgerHolds(ana);
}

// The publisher deletes the game, on another device, while players are still on it: each gets
// the bet back, and the result that follows is refused as for a game the server no longer has.
TEST_F(PublicGamesJourney, APublicGameDeletedWhilePlayedGivesItsPlayersTheirBetsBack) {
    for (const bool defeated : {false, true}) {
        SCOPED_TRACE(defeated ? "defeated meanwhile" : "standing");
        // Both rounds share one server, so the suffix keeps the players' names apart, such as
        // "ana_s" and "ana_d".
        const std::string suffix = defeated ? "_d" : "_s";
        const int me = addPlayer("mira" + suffix, 1000);
        const int ana = addPlayer("ana" + suffix, 1000);
        const int carla = addPlayer("carla" + suffix);
        const int id = online.addPublicGame(ana, 200);
        // Takes the publisher's bet by hand, as adding the game leaves her balance alone: 1000 -
        // 200 = 800 before the deletion.
        online.server.withWorld([&](devserver::DevWorld& w) { return w.user(ana)->bananas -= 200; });
        play(me);
        ASSERT_TRUE(openRoom());
        tapWhenShown("ana" + suffix);
        game->wait(1);
        tapWhenShown(" Play ");
        ASSERT_TRUE(startedGame());
        EXPECT_EQ(online.bananasOf(me), 800);

        const std::string anaName = online.nameOf(ana);
        const bool refused = online.server.withWorld([&](devserver::DevWorld& w) {
            // A receiver on the record marks the game as beaten by a third player, so its deletion
            // no longer returns the publisher's bet.
            if (defeated) w.challenge(id)->receiverId = carla;
            // Plays the publisher's other device by direct calls, without touching the running
            // game. The order matters: the login ties the fresh token to her, and the cancel is
            // then made under that token.
            const std::string token = w.handle("/auth/token", {})->data.at("token").get<std::string>();
            w.handle("/user/login",
                     {{"token", token}, {"userName", anaName}, {"userPassword", OnlineWorld::PASSWORD}});
            return w.handle("/challenge/cancel", {{"token", token}, {"challengeId", std::to_string(id)}})
                ->refused();
        });
        ASSERT_FALSE(refused) << "the publisher deleted the game";
        // The player on the level has the bet back at once, 800 + 200. The publisher gets hers
        // only if the level still stood: 1000, or else 800.
        EXPECT_EQ(online.bananasOf(me), 1000);
        EXPECT_EQ(online.bananasOf(ana), defeated ? 800 : 1000);

        // Announced before the surrender, because the refused result is what logs this error.
        game->expectError("ServerError #");
        surrender();
        EXPECT_TRUE(shows("(tap to continue)"));
        EXPECT_EQ(online.server.requests("/challenge/finish").size(), 1u);
        // The refused result moves no bananas: the bet is neither taken again nor returned a
        // second time.
        EXPECT_EQ(online.bananasOf(me), 1000);
        // The game learns of the refund with the next user record it asks for.
        ctx().syncUserData();
        expectBananasAgree(me);
        expectLedgerHolds(me);
        // Lets the next round count its own finish request from zero.
        online.server.clearRequests();
    }
}

}  // namespace
