/*
 * Checks the registration form on the device, sends it and signs the new player in from the
 * answer. onRegisterClick stops at the first broken rule or goes on, through the push registration
 * if need be, to registerUser, whose answer ends in onRegisterUserResult or onRegisterUserFail.
 * The waiting overlay goes up once the form is accepted, and both endings take it down. The server
 * callbacks test a guard first, because the screen may be gone when they run.
 */
#include "screens/register/RegisterMenuScr.h"

#include <optional>

#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/GameContext.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "screens/login/AccountRules.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/ScreenController.h"

using nlohmann::json;

namespace {

// The first rule the form breaks, in the order the player reads the fields.
std::optional<std::string> firstFault(const std::string& userName, const std::optional<std::string>& email,
                                      const std::string& password, const std::string& confirmation) {
    // Each check gives an error code or nothing, and the next one runs only while there is no
    // code. An absent e-mail skips its check, an empty one does not. The confirmation is compared
    // last, so a password that breaks a rule is reported before a mismatch.
    std::optional<int> code = AccountRules::checkUsername(userName);
    if (!code && email) code = AccountRules::checkEmail(*email);
    if (!code) code = AccountRules::checkPassword(password);
    if (code) return ServerError::getMessageFromErrorCode(*code);
    if (password != confirmation) return std::string(AccountRules::PASSWORDS_DIFFER);
    return std::nullopt;
}

}  // namespace

RegisterMenuScr::RegisterMenuScr() : form_(*this) {}

void RegisterMenuScr::initialize() {
    BaseMenuScr::initialize();
    addBackground();
    addTitleBar("REGISTER", false, false, false);

    userNameInput = form_.addField("userNameInput", "Username", Const::MAX_CHAR_USERNAME, false);
    // On iOS the pointer stays null, which onRegisterClick turns into an absent e-mail and finally
    // into an empty string in the request.
    if (!GameContext::onIOS) emailInput = form_.addField("emailInput", "Email", 0, false);
    passwordInput = form_.addField("passwordInput", "Password", Const::MAX_CHAR_PASSWORD, true);
    passwordConfirmInput =
        form_.addField("passwordConfirmInput", "Confirm password", Const::MAX_CHAR_PASSWORD, true);
    registerBtn =
        form_.addButton("registerBtn", "REGISTER", AccountForm::Place::right, [this] { onRegisterClick(); });
    form_.layout();
    titleBar->animateIn(true);
}

void RegisterMenuScr::popMessage(const std::string& text) { Alerto::addTo(stage(), text, POPUP_WIDTH); }

void RegisterMenuScr::onRegisterClick() {
    traceServerData("onRegisterClick");
    const std::string userName = userNameInput->text(), password = passwordInput->text();
    const std::optional<std::string> email = emailInput ? std::optional(emailInput->text()) : std::nullopt;
    if (auto fault = firstFault(userName, email, password, passwordConfirmInput->text()))
        return popMessage(*fault);

    showWaitingOverlay();
    // Holds copies of the texts, since the push registration may call back later: what is sent is
    // what was checked, even if the fields have changed since.
    auto next = [this, alive = guard(), userName, password, email] {
        if (alive.alive()) registerUser(userName, password, email.value_or(""));
    };
    // With a push id at hand the registration goes out at once; otherwise it waits until
    // pn_register calls next.
    if (context->userDataCtrl->getPushID())
        next();
    else
        context->pn_register(next);
}

void RegisterMenuScr::registerUser(const std::string& userName, const std::string& password,
                                   const std::string& email) {
    traceServerData("register");
    // The device's system and push id travel with the registration.
    context->userDataCtrl->updatePushUnsynchedData();
    context->serverDataCtrl->userRegister(
        userName, password, email,
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onRegisterUserResult(data);
        },
        [this, alive = guard()](const ServerError& e) {
            if (alive.alive()) onRegisterUserFail(e);
        });
}

void RegisterMenuScr::onRegisterUserResult(const json& data) {
    traceServerData("onRegisterUserResult");
    // Only a record that names the new player signs anybody in.
    if (!UserDataModel::namesAPlayer(data)) return onRegisterUserFail(ServerError(ServerError::DATA_ERROR));
    // The answer is read-only, so the token held by the server controller is added to a copy,
    // before setUserData takes the record.
    json record = data;
    record["token"] = context->serverDataCtrl->getToken();
    context->userDataCtrl->setUserData(record);
    // Typed once, sent once: the password leaves no copy behind.
    passwordInput->setText("");
    passwordConfirmInput->setText("");
    context->scrCtrl->clearBreadcrums();
    hideWaitingOverlay();
    // No e-mail address was asked for on iOS, so the notice about the confirmation mail is
    // skipped.
    if (GameContext::onIOS) return leaveTo(ScreenIds::LEVELSLIST_SCREEN);
    // Keeps the form from being used again behind the notice; the level list opens when the popup
    // goes away.
    setInteractive(false);
    if (Alerto* popup = Alerto::addTo(stage(), EMAIL_SENT, POPUP_WIDTH))
        popup->addDeathListener([this, alive = guard()] {
            if (alive.alive()) leaveTo(ScreenIds::LEVELSLIST_SCREEN);
        });
}

void RegisterMenuScr::onRegisterUserFail(const ServerError& error) {
    traceServerData("onRegisterUserFail");
    // Also reached from onRegisterUserResult when the answer names no player. The fields keep
    // their texts, so the player can correct them and try again.
    hideWaitingOverlay();
    popMessage(error.errorsToMessage());
}
