#pragma once
// The timing of one banana's lives: where and when it shows up, how fast it falls, how fast its
// circle closes, and how a press is rated by the circle's size. Each new life is drawn from the
// seeded generator and runs faster than the one before, down to a floor, so that a long game
// grows harder; a new game starts again at full length.

#include <string_view>

#include "global/Const.h"
#include "platform/display/Geometry.h"

// How a press or a lost banana is labelled; each word has a picture of that name.
enum class FarmRating { none, nice, great, perfect, miss, fail };

std::string_view farmRatingWord(FarmRating rating);

class FarmTiming {
public:
    static constexpr double DISC = Const::FARMING_BANANA_DIAMETER;
    static constexpr double CIRCLE = Const::FARMING_CIRCLE_DIAMETER;
    // The circle's scale at the moment its ring lies on the disc's edge.
    static constexpr double CIRCLE_TO_BACKGROUND_RATIO = DISC / CIRCLE;
    // A banana never stands closer to the field's side than half its disc.
    static constexpr int SIDE_MARGIN = static_cast<int>(DISC) / 2;
    // Below these percentages of the circle's remaining travel a press earns the word.
    static constexpr double PERFECT_BELOW = 5;
    static constexpr double GREAT_BELOW = 10;
    static constexpr double NICE_BELOW = 15;

    // A new life in the field; `toBirth` first takes the banana back to the speed of a new game.
    void respawn(const Rect& field, bool toBirth = false);

    // 100 while the circle is at full size, 0 when it lies on the disc.
    static double percentTiming(double circleScale);
    // 0 to 99: the closer the circle, the higher.
    static int scoreFor(double percent);
    static FarmRating ratingFor(double percent);
    static bool circleOnDisc(double circleScale) { return CIRCLE * circleScale <= DISC; }

    double timeScale() const { return timeScale_; }

    // Of the current life:
    float x = 0, y = 0;
    double startDelay = 0;    // seconds before it shows
    double fallTime = 0;      // seconds it would take to cross the whole field
    double speedFalling = 0;  // field units a second
    double circleTime = 0;    // circle scale lost a second

private:
    double timeScale_ = 1;
};
