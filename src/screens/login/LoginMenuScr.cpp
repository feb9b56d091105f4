/*
 * Runs the sign-in form and its server calls. A password login and a Facebook login end in the
 * same onLoginUserResult, which hands the record to afterSignIn and leaves for the campaign map.
 * When the Facebook login fails, the form becomes a registration that reads the profile data kept
 * in fbTempData_, and registrationForm_ then decides what the confirming button does. Callbacks
 * handed to the server and to push registration hold a guard and do nothing once the screen is
 * gone.
 */
#include "screens/login/LoginMenuScr.h"

#include "data/model/ErrorTexts.h"
#include "data/model/JsonRead.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/social/FacebookAPI.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "screens/login/AccountRules.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/ScreenController.h"

using nlohmann::json;

LoginMenuScr::LoginMenuScr() : form_(*this) {}

void LoginMenuScr::initialize() {
    BaseMenuScr::initialize();
    addBackground();
    addTitleBar("LOGIN", false, false, false);

    userNameInput = form_.addField("userNameInput", "Username", Const::MAX_CHAR_USERNAME, false);
    passwordInput = form_.addField("passwordInput", "Password", Const::MAX_CHAR_PASSWORD, true);
    using Place = AccountForm::Place;
    registerBtn = form_.addButton("registerBtn", "REGISTER", Place::left,
                                  [this] { leaveTo(ScreenIds::REGISTER_SCREEN); });
    facebookBtn = form_.addButton("facebookBtn", "login with Facebook", Place::middle,
                                  [this] { onFacebookLoginClick(); });
    // One button serves both forms: registrationForm_ is read at each press, so the handler need
    // not be exchanged when the form changes.
    loginBtn = form_.addButton("loginBtn", "LOGIN", Place::right, [this] {
        if (registrationForm_)
            onFacebookRegister();
        else
            onLoginClick();
    });
    // Comes after the rows and buttons have been added, since it arranges what the form holds by
    // then.
    form_.layout();
    titleBar->animateIn(true);
}

// Also takes the waiting overlay away, so it can end a step at any point, whether or not the
// overlay was shown.
void LoginMenuScr::showCode(int code) {
    hideWaitingOverlay();
    Alerto::addTo(this, ServerError::getMessageFromErrorCode(code), POPUP_WIDTH);
}

void LoginMenuScr::onLoginClick() {
    traceServerData("onLoginClick");
    const std::string userName = AccountRules::withoutSpaces(userNameInput->text());
    // The name is written back without its spaces, so the player sees exactly what is checked and
    // sent.
    userNameInput->setText(userName);
    const std::string password = passwordInput->text();
    if (auto code = AccountRules::checkUsername(userName)) return showCode(*code);
    if (auto code = AccountRules::checkPassword(password)) return showCode(*code);

    showWaitingOverlay();
    // Carries its own copies of name and password, so changes made to the fields in the meantime
    // do not reach the login.
    auto next = [this, alive = guard(), userName, password] {
        if (alive.alive()) login(userName, password);
    };
    // With a push id at hand the login starts at once; otherwise it is handed on as the
    // continuation of the push registration.
    if (context->userDataCtrl->getPushID())
        next();
    else
        context->pn_register(next);
}

void LoginMenuScr::login(const std::string& userName, const std::string& password) {
    traceServerData("login");
    context->serverDataCtrl->userLogin(
        userName, password,
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onLoginUserResult(data);
        },
        [this, alive = guard()](const ServerError& e) {
            if (alive.alive()) onLoginUserFail(e);
        });
}

// The record is taken by value, so the server's reply stays unchanged. Empty Facebook values are
// left out: after a plain password login with no Facebook connection made on this screen, only
// "token" is added.
json LoginMenuScr::withTokens(json record) const {
    record["token"] = context->serverDataCtrl->getToken();
    if (!fbTempData_.fbToken.empty()) record["facebookToken"] = fbTempData_.fbToken;
    if (!fbTempData_.fbId.empty()) record["facebookID"] = fbTempData_.fbId;
    return record;
}

void LoginMenuScr::onLoginUserResult(const json& data) {
    traceServerData("onLoginUserResult");
    // The local record is replaced only by one that names a player: a reply without one would
    // wipe the progress on this device and sign nobody in.
    if (!UserDataModel::namesAPlayer(data)) return onLoginUserFail(ServerError(ServerError::DATA_ERROR));
    afterSignIn(true, withTokens(data));
    leaveTo(ScreenIds::LEVELSLIST_SCREEN);
}

// Installs the record for all the ways of signing in. With reset the local data is cleared before
// the record is set; without it the record is set on top of what is there. Syncing comes last,
// when both the record and the push id are in place.
void LoginMenuScr::afterSignIn(bool reset, const json& record) {
    UserDataController& user = *context->userDataCtrl;
    // Read before the reset and the new record can touch it, and put back below, because the push
    // id belongs to this device and not to the record being installed.
    const auto pushID = user.getPushID();
    if (reset) user.resetUserData();
    user.setUserData(record);
    context->scrCtrl->clearBreadcrums();
    if (pushID) {
        user.setPushID(pushID);
        user.setPushEnabled(1);
        user.updatePushUnsynchedData();
    }
    context->syncUserData();
    hideWaitingOverlay();
}

void LoginMenuScr::onLoginUserFail(const ServerError& error) {
    traceServerData("onLoginUserFail");
    hideWaitingOverlay();
    Alerto::addTo(this, error.errorsToMessage(), POPUP_WIDTH);
}

void LoginMenuScr::onFacebookLoginClick() {
    traceServerData("onFacebookLoginClick");
    // One connection at a time: a second tap while the first is open starts nothing.
    if (facebookPending_) return;
    // Set before the push registration rather than in fbLogin, so that taps made while that
    // registration runs are ignored too. Both callbacks in fbLogin clear it.
    facebookPending_ = true;
    auto next = [this, alive = guard()] {
        if (alive.alive()) fbLogin();
    };
    if (context->userDataCtrl->getPushID())
        next();
    else
        context->pn_register(next);
}

void LoginMenuScr::fbLogin() {
    traceServerData("fbLogin");
    // A token stored from an earlier connection is passed along; without one the text is empty.
    context->serverDataCtrl->userConnectWithFacebook(
        context->userDataCtrl->userData().facebookToken.value_or(""),
        [this, alive = guard()](const json& login) {
            if (!alive.alive()) return;
            // Cleared before the result is handled, so the Facebook button works again even if the
            // login is turned down below.
            facebookPending_ = false;
            onLoginFacebookResult(login);
        },
        [this, alive = guard()](const std::string& failure) {
            if (!alive.alive()) return;
            facebookPending_ = false;
            // A failed connection is only logged; the form stays as it was and the player can tap
            // again.
            Log::print("Facebook connection failed: " + failure, Log::CNF_FB);
        },
        static_cast<int>(titleBar->height()));
}

void LoginMenuScr::onLoginFacebookResult(const json& login) {
    traceServerData("onLoginFacebookResult");
    const json* user = JsonRead::find(login, "user");
    // The name, user name and address are read from this object, so without it there is no profile
    // to propose a user name from.
    if (!user || !user->is_object()) return showCode(ErrorTexts::GENERAL);
    showWaitingOverlay();
    // Kept before the request goes out: withTokens needs the id and token on success, the
    // registration form the rest on failure.
    fbTempData_.fbId = JsonRead::readString(login, "uid", "");
    fbTempData_.fbToken = JsonRead::readString(login, "accessToken", "");
    fbTempData_.name = JsonRead::readString(*user, "name", "");
    fbTempData_.userName = JsonRead::readString(*user, "username", "");
    fbTempData_.email = JsonRead::readString(*user, "email", "");
    context->serverDataCtrl->userFacebookLogin(
        fbTempData_.fbId,
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onLoginUserResult(data);
        },
        [this, alive = guard()](const ServerError&) {
            if (alive.alive()) onLoginFacebookFail();
        });
}

// Turns the login form into the registration form. The password row and the other two buttons go,
// the proposed name stands in the remaining field, and the player may still edit it before
// confirming.
void LoginMenuScr::onLoginFacebookFail() {
    traceServerData("onLoginFacebookFail");
    // Off the stage there is no form to rearrange.
    if (!stage()) return;
    userNameInput->setText(
        AccountRules::proposeUsername(fbTempData_.name, fbTempData_.userName, fbTempData_.fbId));
    form_.setFieldVisible(passwordInput, false);
    facebookBtn->setVisible(false);
    registerBtn->setVisible(false);
    loginBtn->setLabel("Confirm");
    form_.placeButton(loginBtn, AccountForm::Place::right);
    // From here on loginBtn leads to onFacebookRegister. Nothing on this screen sets the flag
    // back.
    registrationForm_ = true;
    hideWaitingOverlay();
}

void LoginMenuScr::onFacebookRegister() {
    traceServerData("onFacebookRegister");
    const std::string userName = userNameInput->text();
    // Checks what stands in the field now, be it the proposal or the player's edit. Spaces are not
    // removed here as in onLoginClick, so a name with a space fails the character rule.
    if (auto code = AccountRules::checkProposedUsername(userName)) return showCode(*code);
    showWaitingOverlay();
    // Without an address from Facebook the field goes empty: the server asks for none then.
    context->serverDataCtrl->userFacebookRegister(
        userName, fbTempData_.email, fbTempData_.fbId,
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onFacebookRegisterResult(data);
        },
        [this, alive = guard()](const ServerError& e) {
            if (alive.alive()) onLoginUserFail(e);
        });
}

void LoginMenuScr::onFacebookRegisterResult(const json& data) {
    traceServerData("onFacebookRegisterResult");
    if (!UserDataModel::namesAPlayer(data)) return onLoginUserFail(ServerError(ServerError::DATA_ERROR));
    // Passing false skips the reset, so what was played on this device before registering is not
    // cleared.
    afterSignIn(false, withTokens(data));
    if (fbTempData_.email.empty()) return leaveTo(ScreenIds::LEVELSLIST_SCREEN);
    const std::string text = "An E-mail has been sent to " + fbTempData_.email +
                             " containing a confirmation link.\n\nConfirm your E-mail to receive ½10.";
    // Input stops at once: the campaign map is the only way on.
    setInteractive(false);
    // The popup hangs on the stage and not on this screen, whose input has just stopped. The map
    // opens when the popup is gone.
    if (Alerto* popup = Alerto::addTo(stage(), text, EMAIL_SENT_WIDTH))
        popup->addDeathListener([this, alive = guard()] {
            if (alive.alive()) leaveTo(ScreenIds::LEVELSLIST_SCREEN);
        });
}

void LoginMenuScr::dispose() {
    BaseMenuScr::dispose();
    // FacebookAPI is a shared instance, yet it is disposed together with this screen.
    FacebookAPI::getInstance().dispose();
}
