#pragma once
// The settings: check boxes for the music, the sounds, the help tips and, for a logged-in
// player, the notifications, on a pad at the left; the credits scrolling up at the right. Every
// box takes effect and is saved at once, so leaving needs no confirmation.

#include <functional>
#include <string>
#include <vector>

#include "ui/screen/BaseMenuScr.h"

class Check;
class Scale9Image;
class Sprite;
class TextField;

class OptionsScr : public BaseMenuScr {
public:
    static constexpr const char* CREDITS_FILE = "credits.txt";

    std::vector<Check*> checkBoxes() const { return checkBoxes_; }
    Scale9Image* pad() const { return pad_; }

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }
    void animateOut(bool hideBg, std::function<void()> completion) override;

private:
    void addCredits();
    void scrollCredits();
    void addPad();
    Check* addCheckBox(const std::string& label, bool selected, std::function<void(bool)> onChange);
    void arrangeCheckBoxes();
    void animateIn();

    void onMusic(bool on);
    void onSounds(bool on);
    void onTutorial(bool on);
    void onNotifications(bool on);

    Sprite* creditsClip_ = nullptr;
    TextField* credits_ = nullptr;
    Scale9Image* pad_ = nullptr;
    std::vector<Check*> checkBoxes_;
    std::vector<float> boxX_;
};
