// Pictures of the login form, its Facebook registration form and a message over it, the
// registration form, and the gifts screen with gifts, without gifts and while a gift is claimed,
// at both stage sizes, against a stand-in server.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "global/AppContext.h"
#include "platform/host/Http.h"
#include "shots/Shots.h"

namespace {

// Each test gets its own server with the same users, while the game inside it talks to that server
// over real connections. Time spent waiting for an answer is therefore real time, not only game
// frames.
class AccountShots : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // Nothing below makes sense without a running server, and its address is asked for only
        // after this.
        ASSERT_TRUE(server.start());
        server.withWorld([](devserver::DevWorld& w) {
            w.addUser("mira_k", "monkey", "m@example.com", "4004");
            w.addUser("bruno", "monkey", "b@example.com");
            w.addUser("carla_banana_queen_1", "monkey", "c@example.com");
            return w.addUser("dora", "monkey", "d@example.com");
        });
        // The second value links a Facebook account to a player: 4004 is also given to mira_k
        // above, so fb-mira logs in as that player. 5005 belongs to nobody, so fb-new ends up at
        // the registration form.
        server.withFacebook([](devserver::DevFacebook& fb) {
            fb.addUser({"fb-new", "5005", "Jorge Alvarez-Nunez", "jorge", ""});
            fb.addUser({"fb-mira", "4004", "Mira K", "mira.k", "m@example.com"});
            return 0;
        });
    }
    // Requests still under way are cancelled first, so that none is left talking to a server that
    // is shutting down.
    void TearDown() override {
        Http::cancelAll();
        server.stop();
    }
    // Points both the game's own server and the Facebook graph address at the local one. Needed
    // for each Game, since the options are handed over when it is made.
    GameOptions options(ShotSize size) {
        GameOptions o = shotOptions(size);
        o.serverUrl = server.url();
        o.services.facebookGraphUrl = server.graphUrl();
        o.services.facebookAppId = "shots";
        return o;
    }
    // Runs frames for a stretch of real time. The sleep of 5 ms lets the server and the connection
    // get on with their work, and the frame after it lets the game take in what has arrived. One
    // second makes at most 200 frames.
    static void replies(Game& game, double seconds = 1) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game.frames(1);
        }
    }

    devserver::DevServer server;
};

}  // namespace

// Walks through the forms in one go for each stage size. Steps depend on the one before: a message
// or page left open would cover the button that is tapped next.
TEST_F(AccountShots, LoginAndRegistration) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(options(size));
        game.waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(1);
        game.tap("userNameInput").type("mira_k").tap("passwordInput").type("monkey");
        game.savePicture(shotFile("login", size));
        // A short wait and not waitForReply, so that the picture catches the form while its
        // request is still unanswered.
        game.tap("loginBtn").wait(0.3);
        game.savePicture(shotFile("login-waiting", size));
        // Throws away the login just sent and begins again from the start screen, with an empty
        // form.
        game.restart();
        game.waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(1);
        // This name and a password left empty bring up a message over the form. It has to be
        // tapped away before the Facebook button can be reached.
        game.tap("userNameInput").type("ab-cd").tap("loginBtn").wait(1);
        game.savePicture(shotFile("login-message", size));
        game.tap("(tap to continue)").wait(1);
        // The page comes from the server, so waiting for game frames alone would not be enough.
        game.tap("facebookBtn").waitForReply("Log in").type("fb-new").wait(0.5);
        game.savePicture(shotFile("login-facebook-page", size));
        game.tap("Log in").waitForReply("Confirm").wait(1);
        game.savePicture(shotFile("login-facebook-registration", size));
        // Back leads out of the Facebook registration to the start screen, so the login form is
        // opened anew to get to the ordinary registration.
        game.pressBack().waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(1);
        game.tap("registerBtn").waitFor("passwordConfirmInput").wait(1);
        game.tap("userNameInput").type("new_player").tap("emailInput").type("new@example.com");
        game.tap("passwordInput").type("secret").tap("passwordConfirmInput").type("secret");
        game.savePicture(shotFile("register", size));
        game.tap("registerBtn").waitForReply("(tap to continue)").wait(1);
        game.savePicture(shotFile("register-email-sent", size));
    }
}

TEST_F(AccountShots, RegistrationOnIOS) {
    for (const ShotSize size : SHOT_SIZES) {
        GameOptions o = options(size);
        // The platform is set before the game is made from these options.
        o.iOS = true;
        Game game(o);
        game.waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(1);
        game.tap("registerBtn").waitFor("passwordConfirmInput").wait(1);
        game.savePicture(shotFile("register-ios", size));
    }
}

TEST_F(AccountShots, Gifts) {
    for (const ShotSize size : SHOT_SIZES) {
        // Added inside the loop, because the pass for the first size claims the gifts and leaves
        // none for the second.
        server.withWorld([](devserver::DevWorld& w) {
            const int me = w.userByName("mira_k")->id;
            w.addGift(w.userByName("bruno")->id, me, 300);
            w.addGift(w.userByName("carla_banana_queen_1")->id, me, 1500);
            return w.addGift(w.userByName("dora")->id, me, 100);
        });
        Game game(options(size));
        game.waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(1);
        // fb-mira is linked to an existing player, so this login needs no registration form.
        game.tap("facebookBtn").waitForReply("Log in").type("fb-mira").tap("Log in");
        // Gives the login time to be answered before the restart. The game then comes up with the
        // player logged in, which the gifts button needs.
        replies(game, 1.5);
        game.restart();
        replies(game, 0.5);
        // Caught after 0.4 seconds, while the list is still being fetched.
        game.waitFor("gifts").wait(1).tap("gifts").wait(0.4);
        game.savePicture(shotFile("gifts-loading", size));
        // A tip lies over the screen on this visit and must be tapped away before the list can be
        // used.
        game.waitForReply("(tap to continue)").wait(1);
        game.savePicture(shotFile("gifts-tip", size));
        game.tap("(tap to continue)").wait(1);
        game.waitForReply("giftsList").wait(1);
        game.savePicture(shotFile("gifts", size));
        // Tapping a sender first brings up a question, and the claim goes out with its OK. The 300
        // in the message is the amount of bruno's gift above.
        game.tap("bruno").wait(1);
        game.savePicture(shotFile("gifts-share-question", size));
        game.tap("OK").waitForReply("Congratulations!\nYou've got ¼300").wait(1);
        game.savePicture(shotFile("gifts-claimed", size));
        game.tap("(tap to continue)").wait(0.5);
        // The two gifts left are claimed without pictures, so that the next one shows the list
        // empty.
        for (const char* sender : {"carla_banana_queen_1", "dora"}) {
            game.tap(sender).waitFor("OK").wait(0.5).tap("OK").waitForReply("(tap to continue)").wait(0.5);
            game.tap("(tap to continue)").wait(0.5);
        }
        game.wait(1);
        game.savePicture(shotFile("gifts-none", size));
        // One step down and then forty up, so the picture shows the amount after long tapping
        // rather than as it first appears.
        game.tap("amountMinus").wait(0.2);
        for (int i = 0; i < 40; ++i) game.tap("amountPlus");
        game.wait(0.5);
        game.savePicture(shotFile("gifts-amount", size));
    }
}
