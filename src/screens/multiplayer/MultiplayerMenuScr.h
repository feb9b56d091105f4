#pragma once
// The way into multiplayer: "Public games" and "My games". Each visit also reports, as given up,
// every challenge that the player started and never finished.

#include "screens/multiplayer/MultiplayerScr.h"

class UIButton;

class MultiplayerMenuScr : public MultiplayerScr {
public:
    UIButton* publicBtn = nullptr;
    UIButton* challengesBtn = nullptr;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }
    // Always to the campaign map, whatever the history holds.
    void goBack(std::optional<std::string> target = std::nullopt) override;
    void animateOut(bool hideBg, std::function<void()> completion) override;

private:
    UIButton* addButton(const std::string& label, std::function<void()> onTriggered);
    void animateIn();
    void sendLateSurrenders();
    void onClickPublicRoom();
    void onClickChallenges();
};
