#pragma once
// The first screen of the game: the logo over turning rays, a big play button, the settings
// button, and along the bottom either a "LOGIN" button or a greeting with the gifts button and
// the free video. The back key and the quit button ask whether to leave the game. After its
// entry animation it grants the daily farming games when they are due.

#include <memory>
#include <string>

#include "ui/screen/BaseMenuScr.h"

class CloseButton;
class Confirmo;
class Label;
class ShiningRays;
class TextureButton;
class UIButton;

class MainMenuScr : public BaseMenuScr {
public:
    static constexpr int VIDEO_GEMS = 5;

    // What a watched video pays, bound to nothing on screen: it pays also when the menu has gone.
    static void payVideoReward();

    void dispose() override;

protected:
    void initialize() override;
    void onBackButton() override;
    void animateOut(bool hideBg, std::function<void()> completion) override;

private:
    void addLogoAndRays();
    void addBottomRow();
    void addLoggedInRow();
    void animateIn();
    void checkDailyReward();
    void bounceGifts();
    void askToExit();
    void offerVideo();
    void leave(std::string_view screenID);
    std::shared_ptr<TextureButton> leavingButton(const std::string& picture, std::string_view target);

    ShiningRays* rays = nullptr;
    DisplayObject* logo = nullptr;
    TextureButton* playBtn = nullptr;
    TextureButton* settingsBtn = nullptr;
    CloseButton* quitBtn = nullptr;
    UIButton* loginBtn = nullptr;
    Label* greeting = nullptr;
    TextureButton* giftsBtn = nullptr;
    TextureButton* videoBtn = nullptr;
    Confirmo* exitQuestion = nullptr;
    float giftsRestY = 0;
};
