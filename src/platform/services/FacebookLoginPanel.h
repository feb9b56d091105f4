#pragma once
// The Facebook login page of a platform without a web view: a panel in the given viewport that
// names the permissions asked for and takes an access token, typed or pasted, with a button to
// log in and one to cancel. Enter logs in, the back key cancels.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class Quad;
class TextField;

class FacebookLoginPanel : public Sprite {
public:
    static constexpr std::size_t MAX_TOKEN = 1024;

    FacebookLoginPanel(Rect viewport, const std::vector<std::string>& permissions);

    std::function<void(const std::string& token)> onSubmit;
    std::function<void()> onCancel;

    const std::string& token() const { return token_; }
    const Rect& viewport() const { return viewport_; }
    // Keys and text go to the panel while it is shown.
    void takeFocus();
    void releaseFocus();
    // What a tap on the two buttons does, also for the keys.
    void submit();
    void cancel();
    Quad* loginButton() const { return loginButton_; }
    Quad* cancelButton() const { return cancelButton_; }

private:
    void typed(const std::string& text);
    void erase();
    void showToken();
    Quad* addButton(const std::string& label, float x, float y, std::function<void()> action);
    TextField* addText(const std::string& text, float x, float y, float w, float h, float size);

    Rect viewport_;
    std::string token_;
    TextField* tokenText_ = nullptr;
    Quad* loginButton_ = nullptr;
    Quad* cancelButton_ = nullptr;
};
