#pragma once
// What the farm shows when a game is over: the score lands, then the best score, then the hall of
// fame with the player's new row; the score counts into the banana balance, the farming games
// left appear, and REPLAY and close come last. The screen calls init before the game pays, so the
// view sees the balance and the best score as they were.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/model/FarmingHighscoreDataModel.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

class AnimatedValueLabel;
class CloseButton;
class FarmHighscoreItem;
class FarmingContext;
class GameContextEvent;
class Image;
class Label;
class Quad;
class UIButton;

class FarmingEndGameView : public Sprite {
public:
    static constexpr std::string_view REPLAY = "replay";
    static constexpr double NEW_BEST_BURST_MS = 2000;

    explicit FarmingEndGameView(FarmingContext& context);

    // Fills the view from the record, enters the score into the hall of fame and starts the show.
    void init();
    void dispose() override;

    // Puts a row "YOU" before the first row the score reaches; the list keeps its length. The
    // index of the new row, if any.
    static std::optional<std::size_t> enterHallOfFame(std::vector<FarmingHighscoreDataModel>& list,
                                                      int score);

    AnimatedValueLabel* scoreLabel() const { return scoreL_; }
    Label* bestLabel() const { return bestL_; }
    AnimatedValueLabel* bananasLabel() const { return bananasL_; }
    Label* gamesLabel() const { return gamesL_; }
    UIButton* replayButton() const { return replayBtn_; }
    CloseButton* closeButton() const { return closeBtn_; }
    const std::vector<FarmHighscoreItem*>& rows() const { return rows_; }
    bool newBest() const { return newBestTimer_.running(); }

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void placeCounters(int gain);
    void quake();
    void burst(float x, float y, int count, float gravity, float lifetime);
    void stepOne();
    void stepTwo();
    void stepThree();
    void stepFour();
    void lastStep();
    void onEnterFrame(GameContextEvent& event);

    FarmingContext& context_;
    float s_, offset_;
    float frameW_ = 0, frameH_ = 0;
    bool built_ = false;
    double quakeValue_ = 0;
    Timer newBestTimer_{NEW_BEST_BURST_MS};
    Sprite* particles_ = nullptr;
    Sprite* content_ = nullptr;
    Image* rays_[2] = {nullptr, nullptr};
    Sprite* gamesLine_ = nullptr;
    Label* gamesL_ = nullptr;
    AnimatedValueLabel* scoreL_ = nullptr;
    Label* bestL_ = nullptr;
    Label* hallTitle_ = nullptr;
    Sprite* hall_ = nullptr;
    std::vector<FarmHighscoreItem*> rows_;
    AnimatedValueLabel* bananasL_ = nullptr;
    Label* gemsL_ = nullptr;
    UIButton* replayBtn_ = nullptr;
    CloseButton* closeBtn_ = nullptr;
    Quad* overlay_ = nullptr;
    int score_ = 0;
};
