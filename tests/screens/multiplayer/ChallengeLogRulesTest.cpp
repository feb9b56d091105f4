// What the challenge log decides from a challenge alone: the order of its rows, their status
// icons, and the story line of an own public game.

#include <gtest/gtest.h>

#include <climits>

#include "screens/multiplayer/ChallengeItemPopups.h"
#include "screens/multiplayer/ChallengeItemRenderer.h"
#include "screens/multiplayer/ChallengesMenuScr.h"

namespace {

// ME is the player whose log is being judged. A receiverId of 0 in the public cases stands for a
// game that nobody has defeated yet.
constexpr int ME = 7, OTHER = 9;

// Sets the shot count alone. Such a result on ME's side is the only thing that tells a played
// challenge from an unplayed one in these cases.
ShootingGameResult shots(unsigned n) {
    ShootingGameResult r;
    r.shotsCount = n;
    return r;
}

// ME always takes part, on the side that iSent picks, and iPlayed speaks of ME whichever side that
// is. With NEW, false, false the sender is 9, the receiver is 7 and neither side has a result.
ChallengeModel privateOne(ChallengeStatus status, bool iPlayed, bool iSent = true) {
    ChallengeModel c;
    c.type = ChallengeType::PRIVATE;
    c.status = status;
    c.senderId = iSent ? ME : OTHER;
    c.receiverId = iSent ? OTHER : ME;
    // The conditional yields the member itself, not a copy, so the result lands in the sender's or
    // the receiver's data of c.
    if (iPlayed) (iSent ? c.senderResultData : c.receiverResultData) = shots(2);
    return c;
}

ChallengeModel publicOne(int receiverId, int reward) {
    ChallengeModel c;
    c.type = ChallengeType::PUBLIC;
    c.senderId = ME;
    c.receiverId = receiverId;
    c.reward = reward;
    return c;
}

}  // namespace

// The order of the rules shows where two could apply. A sent and played NEW challenge gives
// priority 4 and icon 1, but once expired it gives 10 and 5, so expiry is asked before the status.
// For a live public game either a receiver or a waiting reward is enough to lift it from -1 to 20.
TEST(ChallengeLogRules, PriorityAndIconFollowTheFirstRuleThatApplies) {
    ChallengeModel expiredPublic = publicOne(0, 0);
    expiredPublic.expired = true;
    ChallengeModel expiredPrivate = privateOne(ChallengeStatus::NEW, true);
    expiredPrivate.expired = true;
    struct Case {
        const char* what;
        ChallengeModel challenge;
        int priority, icon;
    } cases[] = {
        {"public, defeated", publicOne(OTHER, 0), 20, 5},
        {"public, reward waits", publicOne(0, 250), 20, 5},
        {"public, no news", publicOne(0, 0), -1, 4},
        {"expired public", expiredPublic, 10, 4},
        {"expired private", expiredPrivate, 10, 5},
        {"waiting, not played by me", privateOne(ChallengeStatus::WAITING, false), 2, 3},
        {"waiting, played by me", privateOne(ChallengeStatus::WAITING, true), 0, 4},
        {"received new", privateOne(ChallengeStatus::NEW, false, false), 4, 3},
        {"sent new, played", privateOne(ChallengeStatus::NEW, true), 4, 1},
        {"declined", privateOne(ChallengeStatus::DECLINED, true), 9, 2},
        {"playable", privateOne(ChallengeStatus::PLAYABLE, false, false), 2, 3},
        {"finished", privateOne(ChallengeStatus::FINISHED, true), 9, 5},
        {"unknown", privateOne(ChallengeStatus::UNKNOWN, true), INT_MIN, 0},
    };
    // Failed expectations don't end the loop, so the text of the case is what tells which row of
    // the table went wrong.
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengesMenuScr::priorityOf(c.challenge, ME), c.priority) << c.what;
        EXPECT_EQ(ChallengeItemRenderer::statusIconState(c.challenge, ME), c.icon) << c.what;
    }
}

// The rows go in as INT_MIN, -1, 0, 20, 4 and must come out in descending order. INT_MIN is the
// hard one: a comparison that subtracted priorities would overflow on 20 - INT_MIN and could put
// that row first.
TEST(ChallengeLogRules, TheLowestPriorityAlwaysSortsLast) {
    std::vector<ChallengeModel> rows{privateOne(ChallengeStatus::UNKNOWN, true), publicOne(0, 0),
                                     privateOne(ChallengeStatus::WAITING, true), publicOne(OTHER, 0),
                                     privateOne(ChallengeStatus::NEW, false, false)};
    ChallengesMenuScr::sortChallenges(rows, ME);
    std::vector<int> order;
    for (const auto& c : rows) order.push_back(ChallengesMenuScr::priorityOf(c, ME));
    EXPECT_EQ(order, (std::vector<int>{20, 4, 0, -1, INT_MIN}));
}

// Without a receiver newPlayed counts victories alone. With one, the last of the new games is the
// defeat, so 4 new games make 3 victories, and 1 new game leaves none to tell of and gives an
// empty line.
TEST(ChallengeLogRules, TheStoryOfAnOwnPublicGame) {
    struct Case {
        int receiverId, newPlayed;
        const char* story;
    } cases[] = {
        {0, 0, "no new victories yet"},
        {0, 1, "1 new victory!"},
        {0, 4, "4 new victories!"},
        {OTHER, 1, ""},
        {OTHER, 2, "1 new victory before defeat"},
        {OTHER, 4, "3 new victories before defeat"},
    };
    for (const Case& c : cases) {
        ChallengeModel game = publicOne(c.receiverId, 0);
        game.newPlayed = c.newPlayed;
        EXPECT_EQ(ChallengeItemPopupForPublic::storyLine(game), c.story)
            << c.receiverId << " " << c.newPlayed;
    }
}
