// Banana gifts between two players on their own devices: one sends a gift through the opponent
// chooser, the other claims it by sharing a post on Facebook; a failed post leaves the gift to
// be claimed again; and a token the server has forgotten leads to the login screen.

#include <gtest/gtest.h>

#include "engine/help/Help.h"
#include "journeys/AccountsJourney.h"
#include "screens/gifts/GiftsScr.h"

namespace {

const char* const GIFTS_TIP = "Here you can send or receive bananas as a gift with just a few clicks.";

}  // namespace

class GiftsJourney : public AccountsJourney {
protected:
    void SetUp() override {
        AccountsJourney::SetUp();
        server.withWorld([](devserver::DevWorld& w) {
            w.addUser("sender", "monkey", "sender@example.com");
            return w.addUser("taker", "monkey", "taker@example.com", "2002");
        });
        addFacebookUser({"fb-taker", "2002", "Taker", "taker", "taker@example.com"});
    }

    // Signs in on the login form, then starts the device again on the main menu.
    void logInWithPassword(Game& game, const std::string& name) {
        openLogin(game);
        fill(game, "userNameInput", name);
        fill(game, "passwordInput", "monkey");
        game.tap("loginBtn");
        settle(game, [] { return user().isLoggedIn(); });
        game.restart();
    }
    void logInWithFacebook(Game& game, const std::string& accessToken) {
        openLogin(game);
        game.tap("facebookBtn").waitForReply("Log in").type(accessToken).tap("Log in");
        settle(game, [] { return user().isLoggedIn(); });
        game.restart();
    }
    // From the main menu, past the tip of the first visit.
    static void openGifts(Game& game, bool answered = true) {
        game.waitFor("gifts").wait(1).tap("gifts");
        game.waitForReply(GIFTS_TIP).wait(0.5).tap(GIFTS_TIP).wait(1);
        if (answered) untilAnswered(game);
    }
    static GiftsScr* giftsScreen() {
        return dynamic_cast<GiftsScr*>(AppContext::singleton().scrCtrl->activeScreen());
    }
    static void claim(Game& game, const std::string& sender) {
        game.tap(sender).waitFor(GiftsScr::SHARE_QUESTION).wait(0.5).tap("OK");
    }
};

TEST_F(GiftsJourney, AGiftSentThroughTheChooserAndClaimedWithAPost) {
    {
        Game phone(device("sender"));
        logInWithPassword(phone, "sender");
        openGifts(phone);
        phone.waitForReply("noGiftsPanel");
        EXPECT_TRUE(phone.find(GiftsScr::NO_GIFTS));
        EXPECT_FALSE(phone.find("giftsList"));
        phone.tap("amountPlus").wait(0.2);
        EXPECT_EQ(giftsScreen()->amount(), 200);
        phone.tap("selectUserBtn").waitForReply("taker").wait(1).tap("taker");
        phone.waitFor("Send ¼200 gift to taker ?").wait(0.5).tap("OK");
        phone.waitForReply("You have successfully sent the gift");
        EXPECT_EQ(serverUser("sender").bananas, 800);
        EXPECT_EQ(user().getBananas(), serverUser("sender").bananas);
    }
    {
        Game tablet(device("taker"));
        logInWithFacebook(tablet, "fb-taker");
        openGifts(tablet);
        tablet.waitForReply("giftsList").wait(1);
        ASSERT_EQ(giftsScreen()->giftsData().size(), 1u);
        claim(tablet, "sender");
        tablet.waitForReply("Congratulations!\nYou've got ¼200");
        EXPECT_EQ(serverUser("taker").bananas, 1200);
        EXPECT_EQ(user().getBananas(), serverUser("taker").bananas);
        const auto posts = server.withFacebook([](devserver::DevFacebook& fb) { return fb.posts(); });
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].fields.at("name"),
                  "I was gifted with 200 bananas from sender in the mobile game Tarvolin 2");
        EXPECT_EQ(posts[0].fields.at("message"), "Who dares to play against me?");
        tablet.wait(0.5).tap("Congratulations!\nYou've got ¼200").wait(0.5);
        EXPECT_TRUE(tablet.find(GiftsScr::NO_GIFTS)) << "the last gift claimed";
        EXPECT_EQ(server.requests("/gift/get").size(), 1u);
    }
}

TEST_F(GiftsJourney, AFailedPostLeavesTheGiftToBeClaimedAgain) {
    server.withWorld([](devserver::DevWorld& w) {
        return w.addGift(w.userByName("sender")->id, w.userByName("taker")->id, 300);
    });
    Game game(device("taker"));
    logInWithFacebook(game, "fb-taker");
    openGifts(game);
    game.waitForReply("giftsList").wait(1);
    // The token check answers; the post fails.
    server.inject(Fault::delay, 1);
    server.inject(Fault::error500, 1);
    claim(game, "sender");
    game.waitForReply("An error has occured. Please try again later");
    EXPECT_TRUE(server.requests("/gift/get").empty()) << "no claim without a post";
    EXPECT_EQ(giftsScreen()->giftsData().size(), 1u);
    game.wait(0.5).tap("An error has occured. Please try again later").wait(0.5);
    EXPECT_FALSE(giftsScreen()->hasWaitingOverlay());

    claim(game, "sender");
    game.waitForReply("Congratulations!\nYou've got ¼300");
    EXPECT_EQ(user().getBananas(), serverUser("taker").bananas);
    EXPECT_EQ(serverUser("taker").bananas, 1300);
}

TEST_F(GiftsJourney, ATokenTheServerForgotLeadsToTheLoginScreen) {
    Game game(device("taker"));
    // Once for the sync at start-up, once for the gift list.
    game.expectError("NOT LOGGED IN");
    game.expectError("NOT LOGGED IN");
    user().setUserData({{"userId", 4}, {"userName", "taker"}});
    user().setToken("forgotten-token");
    game.restart();
    // The list is never answered: the server no longer knows the player.
    openGifts(game, false);
    const char* notLoggedIn = "You are not logged in.\nYou will need to log in or register";
    game.waitForReply(notLoggedIn).wait(0.5).tap(notLoggedIn).wait(1);
    EXPECT_EQ(activeScreen(), "loginScreen");
    EXPECT_FALSE(user().isLoggedIn());
}
