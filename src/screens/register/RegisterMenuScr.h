#pragma once
// Makes a new account on the game server with a user name, an e-mail address (not on iOS) and
// a password typed twice, and signs the player in with it. The new account's record is merged
// into the local one, so the progress made before registering stays; then the back history is
// cleared and the campaign map opens. The password goes out with the request and is kept
// nowhere else.

#include <nlohmann/json.hpp>

#include "screens/login/AccountForm.h"
#include "ui/screen/BaseMenuScr.h"

class ServerError;
class TextInput;
class UIButton;

class RegisterMenuScr : public BaseMenuScr {
public:
    static constexpr float POPUP_WIDTH = 70;
    static constexpr const char* EMAIL_SENT =
        "An E-mail has been sent to you containing a confirmation link.\n\nConfirm your E-mail to receive "
        "½10.";

    RegisterMenuScr();

    TextInput* userNameInput = nullptr;
    TextInput* emailInput = nullptr;  // none on iOS
    TextInput* passwordInput = nullptr;
    TextInput* passwordConfirmInput = nullptr;
    UIButton* registerBtn = nullptr;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }

private:
    void onRegisterClick();
    void registerUser(const std::string& userName, const std::string& password, const std::string& email);
    void onRegisterUserResult(const nlohmann::json& data);
    void onRegisterUserFail(const ServerError& error);
    void popMessage(const std::string& text);

    AccountForm form_;
};
