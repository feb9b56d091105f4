// Accounts by touches and typing alone: registering, logging in on a second device, every
// message of the two forms, and Facebook's way in with its one-field registration.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/server/ServerError.h"
#include "engine/dev/Logge.h"
#include "journeys/AccountsJourney.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "screens/login/LoginMenuScr.h"
#include "screens/register/RegisterMenuScr.h"
#include "support/DrawnText.h"

namespace {

// Every file the game keeps, as one text.
std::string everythingStored(const std::filesystem::path& storage) {
    // Joins the files so that one search covers the whole storage directory. They are read as
    // binary, so the bytes are searched as they were stored.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(storage)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

}  // namespace

TEST_F(AccountsJourney, RegisterThenLogInOnASecondDeviceAndFindTheProgress) {
    const std::string password = "pass-word-93";
    {
        // The inner block ends this game before the tablet's begins. Both are reached through the
        // same AppContext singleton, so user() means whichever game is running.
        Game phone(device("phone"));
        // Progress made before there is an account travels with the registration.
        user().offsetBananas(250);
        // The gems are not checked against a fixed number; the tablet compares its own with the
        // server's later.
        user().offsetGems(5);
        openRegister(phone);
        fill(phone, "userNameInput", "mira_k");
        fill(phone, "emailInput", "mira@example.com");
        fill(phone, "passwordInput", password);
        fill(phone, "passwordConfirmInput", password);
        phone.tap("registerBtn").waitForReply(RegisterMenuScr::EMAIL_SENT);
        EXPECT_TRUE(user().isLoggedIn());
        EXPECT_EQ(user().userData().userName, "mira_k");
        phone.wait(0.5).tap(RegisterMenuScr::EMAIL_SENT).wait(1);
        EXPECT_FALSE(phone.find(RegisterMenuScr::EMAIL_SENT));
        EXPECT_EQ(user().getBananas(), serverUser("mira_k").bananas);
        // The 1000 of a new player plus the 250 won before registering.
        EXPECT_EQ(serverUser("mira_k").bananas, 1250);
        EXPECT_EQ(serverUser("mira_k").email, "mira@example.com");
        // The login and registration screens are gone from the history, so going back from here
        // does not lead into a finished form.
        EXPECT_EQ(AppContext::singleton().scrCtrl->breadcrums().history(),
                  std::vector<std::string>{"mainmenuScreen"});
        // The password may appear neither in the game's files nor in its log.
        EXPECT_EQ(everythingStored(phone.storage()).find(password), std::string::npos);
        EXPECT_EQ(Logge::r().text().find(password), std::string::npos);
    }
    {
        // Another storage directory makes this a different device, which knows nothing of the
        // phone's player; only the server connects the two.
        Game tablet(device("tablet"));
        EXPECT_EQ(user().getBananas(), 1000) << "a new player on this device";
        openLogin(tablet);
        // Spaces around and inside the name are dropped before it is sent.
        fill(tablet, "userNameInput", " mira _k ");
        fill(tablet, "passwordInput", password);
        tablet.tap("loginBtn");
        settle(tablet, [] { return user().isLoggedIn(); });
        EXPECT_EQ(AppContext::singleton().scrCtrl->breadcrums().history(),
                  std::vector<std::string>{"mainmenuScreen"});
        // Looks at what was really sent: " mira _k " was typed, "mira_k" went out.
        EXPECT_EQ(server.requests("/user/login").back().fields.at("userName"), "mira_k");
        EXPECT_EQ(user().userData().userName, "mira_k");
        // The account's balance replaces the 1000 of this device's new player; adding them would
        // give 2250.
        EXPECT_EQ(user().getBananas(), 1250);
        EXPECT_EQ(user().getGems(), serverUser("mira_k").gems);
        EXPECT_EQ(everythingStored(tablet.storage()).find(password), std::string::npos);
    }
}

TEST_F(AccountsJourney, EachMessageOfTheLoginFormAndNothingSent) {
    Game game(device("phone"));
    // The name is judged before the password, as the first row shows, where both are empty. Three
    // characters are too few for either, while the four of "abcd" are enough for a name.
    const struct {
        const char *name, *password, *message;
    } cases[] = {
        {"", "", "Username required!"},
        {"abc", "secret", "Username too short!"},
        {"ab-cd", "secret", "Username unsupported characters\n(use just letters, numbers and \"_\")"},
        {"abcd", "", "Password required!"},
        {"abcd", "abc", "Password too short!"},
    };
    for (const auto& c : cases) {
        // The form is opened anew for each row because fill does not clear a field.
        openLogin(game);
        fill(game, "userNameInput", c.name);
        fill(game, "passwordInput", c.password);
        game.tap("loginBtn").waitFor(c.message).wait(0.5).tap(c.message).wait(0.5);
        EXPECT_FALSE(game.find(c.message)) << "the message closes on a tap";
        // Waiting for "LOGIN" makes sure the main menu is back before the next round looks for it.
        game.pressBack().waitFor("LOGIN");
    }
    // The form turned down each row by itself, before any request went out.
    EXPECT_TRUE(server.requests("/user/login").empty());
}

TEST_F(AccountsJourney, EachMessageOfTheRegistrationFormAndNothingSent) {
    Game game(device("phone"));
    // The fields are judged from top to bottom: name, address, password, confirmation. A space
    // inside the name is refused here, although the login form drops it. Address endings of one
    // letter (".c") and of seven (".museums") are refused, while ".com" passes.
    const struct {
        const char *name, *email, *password, *confirmation, *message;
    } cases[] = {
        {"", "", "", "", "Username required!"},
        {"ab cd", "a@example.com", "secret", "secret",
         "Username unsupported characters\n(use just letters, numbers and \"_\")"},
        {"abcd", "", "secret", "secret", "E-mail required!"},
        {"abcd", "a@example.museums", "secret", "secret", "invalid E-mail!"},
        {"abcd", "a@example.c", "secret", "secret", "invalid E-mail!"},
        {"abcd", "a@example.com", "", "", "Password required!"},
        {"abcd", "a@example.com", "abc", "abc", "Password too short!"},
        {"abcd", "a@example.com", "abcde", "abcdf", "Passwords don't match!"},
    };
    for (const auto& c : cases) {
        openRegister(game);
        fill(game, "userNameInput", c.name);
        fill(game, "emailInput", c.email);
        fill(game, "passwordInput", c.password);
        fill(game, "passwordConfirmInput", c.confirmation);
        game.tap("registerBtn").waitFor(c.message).wait(0.5).tap(c.message).wait(0.5);
        // Two steps back: from the registration to the login form, then to the main menu where
        // openRegister starts.
        game.pressBack().waitFor("loginBtn").wait(0.5).pressBack().waitFor("LOGIN");
    }
    EXPECT_TRUE(server.requests("/user/register").empty());

    // An upper-case domain is an address; the server's refusal shows its own text.
    server.withWorld([](devserver::DevWorld& w) { return w.addUser("taken", "secret", "t@example.com"); });
    // These inputs pass the form's own checks, so the refusal can come only from the server, where
    // the name now exists.
    openRegister(game);
    fill(game, "userNameInput", "taken");
    fill(game, "emailInput", "Someone@EXAMPLE.COM");
    fill(game, "passwordInput", "secret");
    fill(game, "passwordConfirmInput", "secret");
    game.tap("registerBtn").waitForReply("Username already taken!");
    // The address goes out with its letter case unchanged.
    EXPECT_EQ(server.requests("/user/register").back().fields.at("userEmail"), "Someone@EXAMPLE.COM");
    game.wait(0.5).tap("Username already taken!").wait(0.5);
    EXPECT_FALSE(AppContext::singleton().scrCtrl->activeScreen()->hasWaitingOverlay());
    // The form keeps what was typed.
    auto* form = dynamic_cast<RegisterMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
    // The rest reads the form's fields, so the test stops if another screen is active.
    ASSERT_TRUE(form);
    EXPECT_EQ(form->userNameInput->text(), "taken");
    EXPECT_EQ(form->passwordConfirmInput->text(), "secret");
}

TEST_F(AccountsJourney, OnIOSThereIsNoEmailAndNoConfirmationMessage) {
    GameOptions options = device("ipad");
    options.iOS = true;
    Game game(options);
    // openRegister waits for the confirmation field, which iOS has too, so it works without an
    // e-mail field.
    openRegister(game);
    EXPECT_FALSE(game.find("emailInput"));
    fill(game, "userNameInput", "apple_user");
    fill(game, "passwordInput", "secret");
    fill(game, "passwordConfirmInput", "secret");
    game.tap("registerBtn");
    settle(game, [] { return user().isLoggedIn(); });
    // The field is still part of the request, but empty.
    EXPECT_EQ(server.requests("/user/register").back().fields.at("userEmail"), "");
    EXPECT_EQ(serverUser("apple_user").os, "iOS");
    // Gives a confirmation message the time to appear before its absence is checked.
    game.wait(1);
    EXPECT_FALSE(game.find(RegisterMenuScr::EMAIL_SENT));
}

namespace {

// Through the Facebook login page: the access token typed in, then "Log in".
void facebookLogin(Game& game, const std::string& accessToken) {
    game.tap("facebookBtn").waitForReply("Log in").type(accessToken).tap("Log in");
}

}  // namespace

TEST_F(AccountsJourney, TheFacebookPageWritesItsTextsInTheGamesFont) {
    Game phone(device("phone"));
    openLogin(phone);
    phone.tap("facebookBtn").waitForReply("Log in");
    // Compares with an empty list instead of checking for emptiness, so a failure prints the texts
    // concerned.
    EXPECT_EQ(DrawnText::undrawn(AppContext::singleton().stage), std::vector<std::string>{});
}

TEST_F(AccountsJourney, FacebookWithoutAnAccountRegistersFromTheSameScreen) {
    // The access token, the id and the name come first; the last value is the e-mail address, left
    // empty here.
    addFacebookUser({"fb-dora", "1004", "Dora Explorer", "dora.x", ""});
    {
        Game phone(device("phone"));
        openLogin(phone);
        facebookLogin(phone, "fb-dora");
        phone.waitForReply("Confirm").wait(0.5);
        // A login with the Facebook id is tried first. No account has this id yet, so the
        // registration form opens.
        EXPECT_EQ(server.requests("/user/login").back().fields.at("userFacebookId"), "1004");
        auto* form = dynamic_cast<LoginMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
        ASSERT_TRUE(form);
        // It is still the login screen, switched to a form with one field. That is why the button
        // tapped below is "loginBtn", although it sends a registration.
        EXPECT_TRUE(form->inRegistrationForm());
        // "Dora Explorer" without its space, which a user name may not contain.
        EXPECT_EQ(form->userNameInput->text(), "DoraExplorer") << "the name proposed from the profile";
        EXPECT_EQ(form->fbTempData().email, "");
        EXPECT_FALSE(phone.find("passwordInput"));
        EXPECT_FALSE(phone.find("facebookBtn"));
        EXPECT_FALSE(phone.find("registerBtn"));
        phone.tap("loginBtn");
        settle(phone, [] { return user().isLoggedIn(); });
        const auto sent = server.requests("/user/register").back().fields;
        EXPECT_EQ(sent.at("userName"), "DoraExplorer");
        EXPECT_EQ(sent.at("userEmail"), "") << "the profile gave no address";
        EXPECT_EQ(sent.at("userFacebookId"), "1004");
        // The token is kept with the user's data, but it must not show up in the log checked
        // below.
        EXPECT_EQ(user().userData().facebookToken, "fb-dora");
        EXPECT_EQ(user().userData().facebookID, "1004");
        phone.wait(1);
        for (const std::string& text : phone.visibleTexts())
            EXPECT_FALSE(text.starts_with("An E-mail")) << "no confirmation message without an address";
        EXPECT_EQ(Logge::r().text().find("fb-dora"), std::string::npos) << "the access token is never logged";
    }
    {
        // The account is known now: a second device signs straight in.
        Game tablet(device("tablet"));
        openLogin(tablet);
        facebookLogin(tablet, "fb-dora");
        // No "Confirm" step this time: the id 1004 now belongs to an account, so the login
        // succeeds directly.
        settle(tablet, [] { return user().isLoggedIn(); });
        EXPECT_EQ(user().userData().userName, "DoraExplorer");
        EXPECT_EQ(user().getBananas(), serverUser("DoraExplorer").bananas);
    }
}

TEST_F(AccountsJourney, FacebookRegistrationWithAnAddressSaysAMailWasSent) {
    addFacebookUser({"fb-jo", "100004321", "Jo", "j.a", "jo@example.com"});
    Game game(device("phone"));
    // Won before there is an account, to see whether registering through Facebook keeps it.
    user().offsetBananas(70);
    openLogin(game);
    facebookLogin(game, "fb-jo");
    game.waitForReply("Confirm").wait(0.5);
    auto* form = dynamic_cast<LoginMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
    ASSERT_TRUE(form);
    // "Jo" and "j.a" are both shorter than the four characters a name needs, and the proposal is
    // "user" followed by the Facebook id.
    EXPECT_EQ(form->userNameInput->text(), "user100004321");
    game.tap("loginBtn");
    // The message names the address from the profile, as the player typed none.
    const std::string sent =
        "An E-mail has been sent to jo@example.com containing a confirmation link.\n\nConfirm your E-mail to "
        "receive ½10.";
    game.waitForReply(sent);
    // Merged, not reset: what was won before stays.
    EXPECT_EQ(user().getBananas(), 1070);
    // 1000 plus the 70, on the server as well as on the device.
    EXPECT_EQ(serverUser("user100004321").bananas, 1070);
    game.wait(0.5).tap(sent).wait(1);
    EXPECT_FALSE(game.find(sent));
}
