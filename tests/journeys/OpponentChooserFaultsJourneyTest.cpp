// Faults of the network under the opponent chooser: a list or a search that fails shows its
// message, hides the list and leaves the search working; a new private game that fails keeps the
// bet unless the server took it, and the game's record knows which; a reply after the chooser
// was left starts no game and takes no bet twice. Odd names from the server stay in their rows.

#include "data/model/ShopVOs.h"
#include "engine/utils/Strings.h"
#include "global/Const.h"
#include "journeys/MultiplayerFaults.h"
#include "platform/controls/TextInput.h"
#include "screens/multiplayer/ChooseOpponentMenuScr.h"

namespace {

class ChooserFaults : public MultiplayerFaultsJourney {
protected:
    ChooseOpponentMenuScr* chooser() const {
        return dynamic_cast<ChooseOpponentMenuScr*>(ctx().scrCtrl->activeScreen());
    }
    void searchFor(const std::string& text) {
        chooser()->searchInput()->setText("");
        game->wait(0.5).tap("search").type(text).pressKey(Key::enter);
    }
    // The list shown with this many rows.
    bool listed(int rows) {
        return OnlineWorld::pump(*game, [&] {
            ChooseOpponentMenuScr* c = chooser();
            return c && c->list()->visible() && c->list()->itemCount() == rows;
        });
    }
};

TEST_F(ChooserFaults, AListOrASearchThatFailsShowsItsMessageAndTheNextSearchShowsTheList) {
    addPlayer("bruno");
    for (const bool search : {false, true}) {
        for (const NetworkFault* fault : faultsAndLate()) {
            const std::string name = fault ? fault->name : "late";
            SCOPED_TRACE((search ? "search, " : "first list, ") + name);
            play(addPlayer("mira_" + name + (search ? "_s" : "_f")));
            if (search) {
                ctx().scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
                ASSERT_TRUE(shows("bruno"));
                game->wait(0.5);
                onNextRequest(online.server, fault);
                searchFor("bruno");
            } else {
                onNextRequest(online.server, fault);
                ctx().scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
            }
            if (!fault) {
                game->wait(0.3);
                leaveBeforeTheReply();
                continue;
            }
            expectMessageClosed();
            EXPECT_EQ(screen(), ScreenIds::CHOOSE_OPPONENT);
            ASSERT_TRUE(chooser());
            EXPECT_FALSE(chooser()->list()->visible());
            searchFor("bruno");
            EXPECT_TRUE(listed(1));
            online.server.clearFaults();
        }
    }
}

TEST_F(ChooserFaults, ANewGameThatFailsOrComesLateTakesTheBetOnce) {
    addPlayer("bruno", 2000);
    for (const NetworkFault* fault : faultsAndLate()) {
        const std::string name = fault ? fault->name : "late";
        SCOPED_TRACE(name);
        const int me = addPlayer("mira_" + name, 2000);
        play(me);
        prepareNewGame(300);
        ctx().scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
        tapWhenShown("bruno");
        ASSERT_TRUE(shows("Send new game to bruno ?"));
        game->wait(0.5);
        online.server.clearRequests();
        onNextRequest(online.server, fault);
        game->tap("OK");
        const bool made = !fault || fault->done;
        // The level played is no rebuilt one of this player's, so no preview of it is kept.
        if (!fault) game->expectError("Source screenshot for challenge #");
        if (!fault) {
            EXPECT_TRUE(OnlineWorld::pump(
                *game, [&] { return overlayUp(); }, 3));
            leaveBeforeTheReply();
            EXPECT_FALSE(game->find("Yes"));
        } else {
            expectMessageClosed();
            EXPECT_EQ(screen(), ScreenIds::CHOOSE_OPPONENT);
        }
        EXPECT_EQ(online.server.requests("/challenge/create").size(), 1u);
        EXPECT_EQ(sentBy(me), made ? 1 : 0);
        EXPECT_EQ(online.bananasOf(me), made ? 1700 : 2000);
        expectBananasAgree(me);
        EXPECT_NE(screen(), ScreenIds::SHOOTING_SCREEN);
        online.server.clearFaults();
    }
}

// A gift sent through the chooser pays its bananas once: a failure keeps them unless the server
// took them, and the game's record knows which; a reply after the chooser was left still leaves
// the record with the server's balance.
TEST_F(ChooserFaults, AGiftThatFailsOrComesLateIsPaidOnce) {
    addPlayer("bruno", 2000);
    for (const NetworkFault* fault : faultsAndLate()) {
        const std::string name = fault ? fault->name : "late";
        SCOPED_TRACE(name);
        const int me = addPlayer("gifter_" + name, 2000);
        play(me);
        ctx().scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
        GiftVO gift;
        gift.bananas = 200;
        chooser()->setGiftData(gift);
        tapWhenShown("bruno");
        ASSERT_TRUE(shows("Send \u00BC200 gift to bruno ?"));
        game->wait(0.5);
        online.server.clearRequests();
        onNextRequest(online.server, fault);
        game->tap("OK");
        const bool made = !fault || fault->done;
        if (!fault) {
            EXPECT_TRUE(OnlineWorld::pump(
                *game, [&] { return overlayUp(); }, 3));
            leaveBeforeTheReply();
        } else {
            expectMessageClosed();
            EXPECT_EQ(screen(), ScreenIds::CHOOSE_OPPONENT);
        }
        EXPECT_EQ(online.server.requests("/gift/create").size(), 1u);
        EXPECT_EQ(online.bananasOf(me), made ? 1800 : 2000);
        expectBananasAgree(me);
        online.server.clearFaults();
    }
}

// Names the server may hold that a player could not have chosen: too long, empty, or in letters
// the font lacks. Each row keeps its name inside itself, and the row still opens the question.
TEST_F(ChooserFaults, NamesLongEmptyOrOutsideTheFontStayInTheirRows) {
    const std::string longName =
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x8D\x8C" + std::string(60, 'W');
    for (const std::string& odd : {longName, std::string(), std::string("WWWWWWWWWWWWWWWWWWWW")})
        online.server.withWorld([&](devserver::DevWorld& w) { return w.addUser(odd, "m", "o@x.invalid"); });
    play(addPlayer("mira"));
    ctx().scrCtrl->showScreen(ScreenIds::CHOOSE_OPPONENT);
    ASSERT_TRUE(listed(3));
    game->wait(1);
    auto* list = chooser()->list();
    expectTextsInsideRows(*list);
    // A name longer than a player may choose shows its start.
    game->tap(Strings::shortened(longName, Const::MAX_CHAR_USERNAME));
    EXPECT_TRUE(shows("Send new game to " + longName + " ?"));
}

}  // namespace
