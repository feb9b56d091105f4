#pragma once
// One row of the farming hall of fame: the name on the left, the score on the right, in orange
// for the row the player has just entered.

#include "data/model/FarmingHighscoreDataModel.h"
#include "platform/display/Sprite.h"

class Label;

class FarmHighscoreItem : public Sprite {
public:
    static constexpr std::uint32_t HIGHLIGHT = 0xF66600;

    explicit FarmHighscoreItem(float rowWidth) : rowWidth_(rowWidth) {}

    // Set before the row reaches the stage.
    FarmingHighscoreDataModel data;
    bool highlight = false;

    Label* nameLabel() const { return nameL_; }
    Label* scoreLabel() const { return scoreL_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    float rowWidth_;
    Label* nameL_ = nullptr;
    Label* scoreL_ = nullptr;
};
