#pragma once
// "New multiplayer game": the level chosen on the campaign map with its preview and targets,
// the banana bet in steps of 100, and the two ways on: publish it as a public game after
// playing it, or send it to a chosen player.

#include <memory>

#include "screens/multiplayer/MultiplayerScr.h"

class AdvancedAssetsManager;
class Label;
class LevelPreview;
class LoadingAnimation;
class NumericStepper;
class Sprite;
class UIButton;

class NewChallengeScreen : public MultiplayerScr {
public:
    static constexpr int BET_STEP = 100;
    static constexpr const char* NO_LEVEL_PICTURE = "assets/NoLevelPreview.png";

    NewChallengeScreen();
    ~NewChallengeScreen() override;

    NumericStepper* stepper() const { return stepper_; }
    LevelPreview* preview() const { return preview_; }
    UIButton* publicBtn() const { return publicBtn_; }
    UIButton* opponentBtn() const { return opponentBtn_; }
    bool ready() const { return ready_; }
    int currentBetMin() const { return currentBetMin_; }
    int currentBetMax() const { return currentBetMax_; }

    void onUserDataUpdated() override;
    void dispose() override;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }

private:
    void buildContent();
    void updateLabels();
    int& bet() const;
    bool betLocked(bool increase);
    void increaseBet();
    void decreaseBet();
    // Refuses with a message when the outgoing record has no level or too few bananas.
    bool canStart();
    void onClickChooseOpponent();
    void onClickMakePublic();
    void startShootingMyPublic();

    std::unique_ptr<AdvancedAssetsManager> assets_;
    LoadingAnimation* loading_ = nullptr;
    Sprite* panel_ = nullptr;
    LevelPreview* preview_ = nullptr;
    Label* levelLabel_ = nullptr;
    NumericStepper* stepper_ = nullptr;
    UIButton* publicBtn_ = nullptr;
    UIButton* opponentBtn_ = nullptr;
    bool ready_ = false;
    int currentBetMin_ = 0;
    int currentBetMax_ = 0;
};
