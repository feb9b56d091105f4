// The network failing under the login, registration and gifts screens: a refusal, a garbled
// reply and a dropped connection each show their message and leave the screen usable; a reply
// that comes after the screen was left changes nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "journeys/AccountsJourney.h"
#include "platform/controls/TextInput.h"
#include "screens/gifts/GiftItemRenderer.h"
#include "screens/gifts/GiftsScr.h"
#include "screens/login/LoginMenuScr.h"

namespace {

// GENERAL answers a garbled reply; NO_CONNECTION answers both a dropped connection and an error
// 500.
const char* const GENERAL = "An error has occured. Please try again later";
const char* const NO_CONNECTION = "An error has occurred\nCheck your internet connection or try again later";

// A garbled reply is known for one only when the request's time is up.
constexpr double REPLY_SECONDS = 20;

bool waiting() { return AppContext::singleton().scrCtrl->activeScreen()->hasWaitingOverlay(); }

// Runs a frame about every 5 ms until the wall clock has moved on by that many seconds. The
// server's delays are in real time, so a late reply needs this to arrive while the game is still
// running.
void letRealTimePass(Game& game, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.frames(1);
    }
}

}  // namespace

TEST_F(AccountsJourney, LoginAndRegistrationSurviveEveryFaultOfTheNetwork) {
    server.withWorld([](devserver::DevWorld& w) { return w.addUser("known", "monkey", "k@example.com"); });
    Game game(device("phone"));
    // The first row has no fault: the server itself refuses the wrong password. The others send
    // the right password, so the injected fault is what makes them fail.
    const struct {
        std::optional<Fault> fault;
        const char *password, *message;
    } cases[] = {
        {std::nullopt, "wrong-one", "Login failed.\nTry again!"},
        {Fault::garble, "monkey", GENERAL},
        {Fault::drop, "monkey", NO_CONNECTION},
        {Fault::error500, "monkey", NO_CONNECTION},
    };
    openLogin(game);
    fill(game, "userNameInput", "known");
    // Each round expects to find the login form still active, which is why the name is typed just
    // once, before the loop.
    for (const auto& c : cases) {
        auto* form = dynamic_cast<LoginMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
        ASSERT_TRUE(form);
        // fill only taps and types, so whatever the last round left in the field is emptied first.
        form->passwordInput->setText("");
        fill(game, "passwordInput", c.password);
        if (c.fault) server.inject(*c.fault);
        game.tap("loginBtn").waitForReply(c.message, REPLY_SECONDS).wait(0.5);
        // A waiting overlay left behind would keep the form dimmed after the message.
        EXPECT_FALSE(waiting()) << c.message;
        EXPECT_FALSE(user().isLoggedIn()) << c.message;
        game.tap(c.message).wait(0.5);
    }
    // The form still works.
    auto* form = dynamic_cast<LoginMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
    // No fault is injected for this last try, so the same form must now sign in and take over the
    // server's balance.
    form->passwordInput->setText("");
    fill(game, "passwordInput", "monkey");
    game.tap("loginBtn");
    settle(game, [] { return user().isLoggedIn(); });
    EXPECT_EQ(user().getBananas(), serverUser("known").bananas);
}

TEST_F(AccountsJourney, RepliesAfterTheScreenWasLeftChangeNothing) {
    server.withWorld([](devserver::DevWorld& w) { return w.addUser("known", "monkey", "k@example.com"); });
    Game game(device("phone"));
    openLogin(game);
    fill(game, "userNameInput", "known");
    fill(game, "passwordInput", "monkey");
    // The reply is held for 600 ms. The overlay seen after the short wait shows that the request
    // is still open when the screen is left, and the 1.5 seconds afterwards outlast the delay.
    server.inject(Fault::delay, 1, std::chrono::milliseconds(600));
    game.tap("loginBtn").wait(0.1);
    ASSERT_TRUE(waiting());
    AppContext::singleton().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
    letRealTimePass(game, 1.5);
    EXPECT_FALSE(user().isLoggedIn()) << "the late sign-in reached no screen";
    EXPECT_EQ(activeScreen(), "mainmenuScreen");

    openRegister(game);
    fill(game, "userNameInput", "late_one");
    fill(game, "emailInput", "late@example.com");
    fill(game, "passwordInput", "secret");
    fill(game, "passwordConfirmInput", "secret");
    // The same again for registration: the screen is left while the reply is held back, and
    // neither a sign-in nor the confirmation message may follow.
    server.inject(Fault::delay, 1, std::chrono::milliseconds(600));
    game.tap("registerBtn").wait(0.1);
    AppContext::singleton().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
    letRealTimePass(game, 1.5);
    EXPECT_FALSE(user().isLoggedIn());
    for (const std::string& text : game.visibleTexts()) EXPECT_FALSE(text.starts_with("An E-mail")) << text;
}

TEST_F(AccountsJourney, GiftsSurviveEveryFaultOfTheNetwork) {
    server.withWorld([](devserver::DevWorld& w) {
        // The getter has three gifts waiting: 100 from giver, 400 from other and 250 from the long
        // name. The checks on the balance below follow from these amounts.
        const int a = w.addUser("giver", "monkey", "g@example.com");
        const int b = w.addUser("getter", "monkey", "t@example.com", "3003");
        w.addGift(a, b, 100);
        w.addGift(w.addUser("other", "monkey", "o@example.com"), b, 400);
        // A name from elsewhere: long, and in letters the font may not have.
        const int c = w.addUser("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x8D\x8C" + std::string(60, 'x'),
                                "m", "c@x.com");
        return w.addGift(c, b, 250);
    });
    // The Facebook id 3003 is the one given to the getter's account above, so this login finds
    // that account and asks for no registration.
    addFacebookUser({"fb-getter", "3003", "Getter", "getter", ""});
    Game game(device("getter"));
    openLogin(game);
    game.tap("facebookBtn").waitForReply("Log in").type("fb-getter").tap("Log in");
    settle(game, [] { return user().isLoggedIn(); });
    game.restart();
    // The sync of the start goes first.
    const auto syncs = server.requests("/user/get").size();
    // Waits for one more request than before. A fault injected while the sync was still to come
    // could be spent on it instead of on the gifts list.
    settle(game, [&] { return server.requests("/user/get").size() > syncs; });
    letRealTimePass(game, 0.5);

    // The list: garbled, dropped, then late after the screen was left; each failure goes back.
    for (const Fault fault : {Fault::garble, Fault::drop}) {
        server.inject(fault);
        game.waitFor("gifts").wait(1).tap("gifts");
        const char* message = fault == Fault::drop ? NO_CONNECTION : GENERAL;
        game.waitForReply(message, REPLY_SECONDS).wait(0.5);
        // The tip of the first visit lies over the message.
        if (game.find("Here you can send or receive bananas as a gift with just a few clicks."))
            game.tap("Here you can send or receive bananas as a gift with just a few clicks.").wait(1);
        // Closing the message leads back to the main menu, from where the next round opens the
        // gifts again.
        game.tap(message).wait(1);
        EXPECT_EQ(activeScreen(), "mainmenuScreen");
    }
    // The third case has no message: the list is still on its way when the main menu is shown, and
    // its arrival must not change the screen.
    server.inject(Fault::delay, 1, std::chrono::milliseconds(600));
    game.waitFor("gifts").wait(1).tap("gifts").wait(0.2);
    AppContext::singleton().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
    letRealTimePass(game, 1.5);
    EXPECT_EQ(activeScreen(), "mainmenuScreen");

    // A claim garbled and dropped: the server may have made it, so the balance and the list
    // are asked again; nothing is counted twice.
    game.waitFor("gifts").wait(1).tap("gifts").waitForReply("giftsList").wait(1);
    untilAnswered(game);
    auto* gifts = dynamic_cast<GiftsScr*>(AppContext::singleton().scrCtrl->activeScreen());
    ASSERT_TRUE(gifts);
    ASSERT_EQ(gifts->giftsData().size(), 3u);
    // With a garbled reply the server has carried out the claim, so the gift is gone; with a
    // dropped connection it has not, so the gift stays. The expected count therefore goes from 3
    // to 2 and then stays at 2.
    const struct {
        Fault fault;
        const char *sender, *message;
        bool madeOnTheServer;
    } claims[] = {{Fault::garble, "giver", GENERAL, true}, {Fault::drop, "other", NO_CONNECTION, false}};
    std::size_t left = 3;
    for (const auto& c : claims) {
        // The token check and the post pass; the claim's reply is spoilt.
        server.inject(Fault::delay, 2);
        // Injected after the two delays, so it falls on the third request, the claim.
        server.inject(c.fault);
        game.tap(c.sender).waitFor(GiftsScr::SHARE_QUESTION).wait(0.5).tap("OK");
        game.waitForReply(c.message, REPLY_SECONDS).wait(0.5).tap(c.message);
        if (c.madeOnTheServer) --left;
        // After the dropped claim the count is already right and this returns at once;
        // untilAnswered then holds the checks back until the overlay is gone.
        settle(game, [&] { return gifts->giftsData().size() == left; });
        untilAnswered(game);
        EXPECT_FALSE(gifts->hasWaitingOverlay());
        EXPECT_EQ(user().getBananas(), serverUser("getter").bananas) << c.sender;
    }
    // 1000 to begin with plus giver's 100. The 400 from other was not claimed, and the garbled
    // claim counted once.
    EXPECT_EQ(user().getBananas(), 1100);

    ASSERT_EQ(gifts->giftsData().size(), 2u);
    // The list shows a shortened name, so the tap has to look for that text and not for the full
    // name.
    const std::string longName = GiftItemRenderer::shownName(gifts->giftsData()[1].senderName);
    EXPECT_TRUE(longName.ends_with("...")) << longName;
    game.tap(longName).waitFor(GiftsScr::SHARE_QUESTION).wait(0.5).tap("OK");
    game.waitForReply("Congratulations!\nYou've got ¼250");
    EXPECT_EQ(user().getBananas(), 1350);
    EXPECT_EQ(user().getBananas(), serverUser("getter").bananas);
    // The gift of 400, whose claim was dropped, is the one left.
    EXPECT_EQ(gifts->giftsData().size(), 1u);
}
