// Faults of the network under the challenge log: its list, at the start and on the refresh after
// an action, ends in the message and the multiplayer menu; a failed decline, cancel, reactivation
// or deletion shows its message with the popup still open and the balance the server's; a reply
// after the log was left shows nothing, and no bet moves twice; the fetch that follows an accept
// is waited for under the overlay.

#include "engine/utils/Strings.h"
#include "global/Const.h"
#include "journeys/MultiplayerFaults.h"
#include "screens/multiplayer/ChallengeItemRenderer.h"
#include "screens/multiplayer/ChallengesMenuScr.h"
#include "ui/screen/WaitingOverlay.h"

namespace {

struct LogAction;

class ChallengeLogFaults : public MultiplayerFaultsJourney {
public:
    void underEveryFault(const LogAction& action, int rival);
    devserver::DevChallenge onServer(int id) {
        return online.server.withWorld([&](devserver::DevWorld& w) {
            const devserver::DevChallenge* c = w.challenge(id);
            return c ? *c : devserver::DevChallenge{};
        });
    }
    bool exists(int id) {
        return online.server.withWorld([&](devserver::DevWorld& w) { return w.challenge(id) != nullptr; });
    }
};

TEST_F(ChallengeLogFaults, AListThatFailsShowsItsMessageThenTheMultiplayerMenu) {
    const int rival = addPlayer("bruno");
    for (const bool refresh : {false, true}) {
        for (const NetworkFault* fault : faultsAndLate()) {
            const std::string name = fault ? fault->name : "late";
            SCOPED_TRACE((refresh ? "refresh, " : "first list, ") + name);
            const int me = addPlayer("mira_" + name + (refresh ? "_r" : "_f"));
            online.addPrivateChallenge(rival, me, 300);
            play(me);
            if (refresh) {
                // A decline that succeeds asks for the list again.
                openLog();
                tapWhenShown("bruno");
                tapWhenShown("Decline");
                ASSERT_TRUE(shows("Yes"));
                game->wait(0.5);
                onSecondRequest(online.server, fault);
                game->tap("Yes");
                EXPECT_TRUE(shows("Challenge declined"));
            } else {
                onNextRequest(online.server, fault);
                ctx().scrCtrl->showScreen(ScreenIds::CHALLENGES_SCREEN);
            }
            if (!fault) {
                game->wait(0.3);
                leaveBeforeTheReply();
                continue;
            }
            expectMessageClosed();
            EXPECT_TRUE(waitScreen(ScreenIds::MULTIPLAYER_SCREEN));
            online.server.clearFaults();
        }
    }
}

// What each action of the log is, how it is reached and what it does on the server.
struct LogAction {
    const char* name;
    const char* path;
    // Makes the challenge that the action is for; returns its id.
    std::function<int(OnlineWorld&, int me, int rival)> make;
    const char* row;
    const char* popupTitle;
    // The buttons tapped in the popup, the last one sending the request.
    std::vector<const char*> taps;
    // The player's bananas on the server before, and once the action was made.
    int before, after;
    std::function<bool(ChallengeLogFaults&, int id)> madeOnTheServer;
};

bool gone(ChallengeLogFaults& t, int id) { return !t.exists(id); }

// The action under every fault and with a late reply: the message with the popup still open, or
// nothing once the log was left; the bet moved at most once, and the game knows the balance.
void ChallengeLogFaults::underEveryFault(const LogAction& action, int rival) {
    const std::string title = action.popupTitle;
    for (const NetworkFault* fault : faultsAndLate()) {
        const std::string name = std::string(action.name) + "_" + (fault ? fault->name : "late");
        SCOPED_TRACE(name);
        const int me = addPlayer("mira_" + name, 2000);
        const int id = action.make(online, me, rival);
        play(me);
        openLog();
        tapWhenShown(action.row);
        ASSERT_TRUE(shows(title));
        for (std::size_t i = 0; i + 1 < action.taps.size(); ++i) tapWhenShown(action.taps[i]);
        ASSERT_TRUE(shows(action.taps.back()));
        game->wait(0.5);
        online.server.clearRequests();
        onNextRequest(online.server, fault);
        game->tap(action.taps.back());
        if (!fault) {
            EXPECT_TRUE(OnlineWorld::pump(
                *game, [&] { return overlayUp(); }, 3));
            leaveBeforeTheReply();
            EXPECT_TRUE(action.madeOnTheServer(*this, id));
            EXPECT_EQ(online.bananasOf(me), action.after);
        } else {
            expectMessageClosed();
            EXPECT_EQ(screen(), ScreenIds::CHALLENGES_SCREEN);
            EXPECT_TRUE(game->find(title));
            EXPECT_EQ(action.madeOnTheServer(*this, id), fault->done);
            EXPECT_EQ(online.bananasOf(me), fault->done ? action.after : action.before);
        }
        EXPECT_EQ(online.server.requests(action.path).size(), 1u);
        expectBananasAgree(me);
        online.server.clearFaults();
    }
}

TEST_F(ChallengeLogFaults, DecliningOrCancellingThatFailsOrComesLateMovesNoBetTwice) {
    const int rival = addPlayer("bruno", 2000);
    underEveryFault({"decline",
                     "/challenge/decline",
                     [](OnlineWorld& o, int me, int rival) { return o.addPrivateChallenge(rival, me, 300); },
                     "bruno",
                     "bruno has sent you a challenge.",
                     {"Decline", "Yes"},
                     2000,
                     2000,
                     [](ChallengeLogFaults& t, int id) { return t.onServer(id).declined; }},
                    rival);
    underEveryFault(
        {"cancel",
         "/challenge/cancel",
         [](OnlineWorld& o, int me, int rival) {
             const int id = o.addPrivateChallenge(me, rival, 300);
             o.server.withWorld([&](devserver::DevWorld& w) { return w.challenge(id)->declined = true; });
             return id;
         },
         "bruno",
         "bruno declined your challenge",
         {"OK"},
         1700,
         2000,
         gone},
        rival);
}

TEST_F(ChallengeLogFaults, ReactivatingOrDeletingAPublicGameThatFailsOrComesLateMovesNoBetTwice) {
    const int rival = addPlayer("bruno", 2000);
    underEveryFault({"reactivate",
                     "/challenge/reactivate",
                     [](OnlineWorld& o, int me, int rival) {
                         const int id = o.addPublicGame(me, 300);
                         o.server.withWorld([&](devserver::DevWorld& w) {
                             w.challenge(id)->receiverId = rival;
                             w.challenge(id)->receiverResult = OnlineWorld::result(1, 9000);
                             return 0;
                         });
                         return id;
                     },
                     "¾ PUBLIC",
                     "bruno has defeated your level!",
                     {"Reactivate"},
                     2000,
                     1700,
                     [](ChallengeLogFaults& t, int id) { return t.onServer(id).receiverId == 0; }},
                    rival);
    underEveryFault({"delete",
                     "/challenge/cancel",
                     [](OnlineWorld& o, int me, int) { return o.addPublicGame(me, 300); },
                     "¾ PUBLIC",
                     "Your public level still stands.",
                     {"deletePublic", "OK"},
                     2000,
                     2300,
                     gone},
                    rival);
}

// An accepted challenge is fetched at once under the overlay that the accept put up: the popup's
// buttons and the back key wait for the game, which opens, and nothing is left for the next visit
// to the multiplayer menu to surrender.
TEST_F(ChallengeLogFaults, AnAcceptedChallengeIsFetchedUnderTheWaitingOverlay) {
    const int rival = addPlayer("bruno", 2000);
    const int me = addPlayer("mira", 2000);
    const int id = online.addPrivateChallenge(rival, me, 300);
    play(me);
    openLog();
    tapWhenShown("bruno");
    ASSERT_TRUE(shows("Accept"));
    game->wait(1);
    // The accept is answered at once, the fetch of the game late.
    onSecondRequest(online.server, nullptr);
    game->tap("Accept");
    ASSERT_TRUE(OnlineWorld::pump(*game, [&] { return !online.server.requests("/challenge/get").empty(); }));
    game->wait(0.3);
    for (const char* button : {"Accept", "Decline"}) {
        const DisplayObject* hit = ctx().stage->hitTest(game->find(button)->getBounds(nullptr).center());
        bool covered = false;
        for (; hit && !covered; hit = hit->parent()) covered = dynamic_cast<const WaitingOverlay*>(hit);
        EXPECT_TRUE(covered) << button;
    }
    game->pressBack();
    EXPECT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    EXPECT_EQ(ctx().userDataCtrl->userData().unfinishedChallengesIds, std::vector<int>{id});
}

// Names the server may hold that a player could not have chosen: too long, empty, or in letters
// the font lacks. Each row of the log keeps its name inside itself and opens its popup, whose
// title shows the same start of a long name.
TEST_F(ChallengeLogFaults, NamesLongEmptyOrOutsideTheFontStayInTheirRows) {
    const std::string longName =
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x8D\x8C" + std::string(60, 'W');
    const int me = addPlayer("mira", 2000);
    for (const std::string& odd : {longName, std::string(), std::string("WWWWWWWWWWWWWWWWWWWW")}) {
        const int sender = online.server.withWorld(
            [&](devserver::DevWorld& w) { return w.addUser(odd, "m", "o@x.invalid"); });
        online.server.withWorld([&](devserver::DevWorld& w) { return w.user(sender)->bananas = 1000; });
        online.addPrivateChallenge(sender, me, 300);
    }
    play(me);
    openLog();
    auto* log = dynamic_cast<ChallengesMenuScr*>(ctx().scrCtrl->activeScreen());
    ASSERT_TRUE(log);
    ASSERT_TRUE(OnlineWorld::pump(*game, [&] { return log->list()->itemCount() == 3; }));
    game->wait(1);
    expectTextsInsideRows(*log->list());
    // A name longer than a player may choose shows its start.
    const std::string shown = Strings::shortened(longName, Const::MAX_CHAR_USERNAME);
    game->tap(shown);
    EXPECT_TRUE(shows(shown + " has sent you a challenge."));
}

}  // namespace
