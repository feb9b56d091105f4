#pragma once
// The screen "farmingScreen": the banana farm in its portrait frame. It loads the farm, shows the
// help before the first game unless the player turned it off, plays paid games with the lives and
// the score above the field, asks before the player leaves a game, and shows the end view with
// the hall of fame after every game. The back history never records it.

#include <memory>

#include "platform/core/Lifetime.h"
#include "ui/screen/BaseMenuScr.h"

class BackButton;
class CurrencyLabel;
class FarmingContext;
class FarmingEndGameView;
class FarmingGame;
class FarmingHelpView;
class FarmLifesView;
class LoadingAnimation;
class Sprite;

class FarmingScr : public BaseMenuScr {
public:
    static constexpr const char* EXIT_QUESTION = "Exit game ?";

    FarmingScr();
    ~FarmingScr() override;

    // The portrait frame's size, not the stage's.
    float width() const override;
    float height() const override;

    void onBackButton() override { onBackBtn(); }
    void dispose() override;

    // What a player sees of the visit, for those who look on.
    FarmingContext* farmingContext() const { return context_.get(); }
    FarmingGame* game() const { return game_.get(); }
    FarmingHelpView* helpView() const { return helpView_; }
    FarmingEndGameView* endView() const { return endView_; }
    BackButton* backButton() const { return backBtn_; }
    FarmLifesView* lifesView() const { return lifesView_; }
    CurrencyLabel* scoreLabel() const { return scoreLabel_; }
    Sprite* hudLayer() const { return hud_; }
    bool exitConfirVisible() const { return exitConfirVisible_; }

protected:
    void initialize() override;

private:
    void onLoadingProgress(float ratio);
    void setup();
    void addField();
    void addHud();
    void showScore(int score);
    void resetGame();
    void showEndGame();
    void onReplay();
    void onBackBtn();
    void closeExitConfirmation(bool leave);
    void onHelpEnd();

    std::unique_ptr<FarmingContext> context_;
    std::unique_ptr<FarmingGame> game_;
    LoadingAnimation* loading_ = nullptr;
    Sprite* field_ = nullptr;
    Sprite* hud_ = nullptr;
    BackButton* backBtn_ = nullptr;
    FarmLifesView* lifesView_ = nullptr;
    CurrencyLabel* scoreLabel_ = nullptr;
    FarmingHelpView* helpView_ = nullptr;
    FarmingEndGameView* endView_ = nullptr;
    Sprite* exitLayer_ = nullptr;
    bool exitConfirVisible_ = false;
    // The help ended while the exit question was up; the first game starts on its CANCEL.
    bool firstGameWaits_ = false;
    // Holds the stage turned for as long as the screen lives.
    Lifetime orientationLock_;
};

// For the screen table.
std::shared_ptr<BaseScr> makeFarmingScr();
