#pragma once
// The two pages that teach the farm before the first game of a visit: the blue banana is pressed
// when its circle has shrunk, the orange one is held until it bursts. The second page offers to
// leave the help out from then on; its OK ends the view with END. Its motion runs on real time.

#include <string_view>

#include "platform/display/Sprite.h"

class Check;
class FarmingContext;
class Image;
class Juggler;
class Label;
class UIButton;

class FarmingHelpView : public Sprite {
public:
    static constexpr std::string_view END = "farmingHelpViewEnd";

    explicit FarmingHelpView(FarmingContext& context);

    // Whether the player ticked "Don't show help".
    bool dontShowStatus() const;
    int step() const { return step_; }
    UIButton* button() const { return button_; }
    Check* dontShowCheck() const { return check_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void onButton();
    void showPageTwo();
    void centreAt(DisplayObject& item, float x, float y);
    void placeButton();
    void fadeIn(DisplayObject& item, double delay);
    void pop(DisplayObject& item, double delay, float fromScale, float toScale = 1);
    void fadeOut(DisplayObject& item, double delay);
    Juggler& juggler() const;

    FarmingContext& context_;
    float s_;
    float frameW_ = 0, frameH_ = 0;
    int step_ = 1;
    bool built_ = false;
    Label* livesL_ = nullptr;
    Image* arrow_ = nullptr;
    Label* title_ = nullptr;
    Label* instruction_ = nullptr;
    Image* picture_ = nullptr;
    Label* description_ = nullptr;
    Image* holded_ = nullptr;
    Check* check_ = nullptr;
    UIButton* button_ = nullptr;
};
