#pragma once
// Signs the player in to the game server, with a user name and password or with Facebook. A
// Facebook account the server does not know turns the form into a one-field registration with a
// user name proposed from the profile. Signing in replaces the local record with the server's;
// registering through Facebook merges the new account into the local one. Either way the back
// history is cleared and the campaign map opens.

#include <string>

#include <nlohmann/json.hpp>

#include "screens/login/AccountForm.h"
#include "ui/screen/BaseMenuScr.h"

class ServerError;
class TextInput;
class UIButton;

class LoginMenuScr : public BaseMenuScr {
public:
    static constexpr float POPUP_WIDTH = 50;
    static constexpr float EMAIL_SENT_WIDTH = 70;

    // What the Facebook connection gave, kept for the rest of the screen's life.
    struct FacebookData {
        std::string fbId, fbToken, name, userName;
        std::string email;  // empty when the profile gave none
    };

    LoginMenuScr();

    const FacebookData& fbTempData() const { return fbTempData_; }
    bool inRegistrationForm() const { return registrationForm_; }

    TextInput* userNameInput = nullptr;
    TextInput* passwordInput = nullptr;
    UIButton* loginBtn = nullptr;
    UIButton* facebookBtn = nullptr;
    UIButton* registerBtn = nullptr;

    void dispose() override;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }

private:
    void onLoginClick();
    void login(const std::string& userName, const std::string& password);
    void onLoginUserResult(const nlohmann::json& data);
    void onLoginUserFail(const ServerError& error);
    void onFacebookLoginClick();
    void fbLogin();
    void onLoginFacebookResult(const nlohmann::json& login);
    void onLoginFacebookFail();
    void onFacebookRegister();
    void onFacebookRegisterResult(const nlohmann::json& data);
    // The server token and the Facebook token and id, put into a record from the server.
    nlohmann::json withTokens(nlohmann::json record) const;
    void afterSignIn(bool reset, const nlohmann::json& record);
    void showCode(int code);

    AccountForm form_;
    FacebookData fbTempData_;
    bool registrationForm_ = false;
    bool facebookPending_ = false;
};
