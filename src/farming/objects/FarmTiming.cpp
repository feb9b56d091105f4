/*
 * Draws the random numbers of a life and turns a circle scale into a percentage, from which score
 * and word follow. Only `timeScale_` carries over from one life to the next.
 */
#include "farming/objects/FarmTiming.h"

#include "engine/utils/MathF.h"

std::string_view farmRatingWord(FarmRating rating) {
    switch (rating) {
        case FarmRating::nice: return "nice";
        case FarmRating::great: return "great";
        case FarmRating::perfect: return "perfect";
        case FarmRating::miss: return "miss";
        case FarmRating::fail: return "fail";
        case FarmRating::none: break;
    }
    return "";
}

void FarmTiming::respawn(const Rect& field, bool toBirth) {
    if (toBirth) timeScale_ = 1;
    x = static_cast<float>(MathF::random(field.x + SIDE_MARGIN, field.x + field.width - SIDE_MARGIN));
    y = field.y;
    startDelay = MathF::random(Const::FARMING_START_DELAY_BASE,
                               Const::FARMING_START_DELAY_BASE + Const::FARMING_START_DELAY_TOLERANCE) *
                 timeScale_;
    fallTime = MathF::random(Const::FARMING_FALLTIME_BASE,
                             Const::FARMING_FALLTIME_BASE + Const::FARMING_FALLTIME_TOLERANCE) *
               timeScale_;
    // The test comes before the product, so the floor ends one step below the minimum.
    if (timeScale_ > Const::FARMING_TIME_SCALE_MINIMUM) timeScale_ *= Const::FARMING_TIME_SCALE;
    speedFalling = field.height / fallTime;
    // The circle takes at most the full fall time, so it closes no later than the banana would
    // cross the field.
    const double circleSeconds =
        MathF::random(Const::FARMING_CIRCLE_TIME_MIN_PERCENT / 100.0 * fallTime, fallTime);
    // Scale to lose divided by seconds: with a ratio of 0.5 and 2 seconds, 0.25 a second.
    circleTime = (1 - CIRCLE_TO_BACKGROUND_RATIO) / circleSeconds;
}

double FarmTiming::percentTiming(double circleScale) {
    return (CIRCLE * circleScale - DISC) / (CIRCLE - DISC) * 100;
}

// The cast drops the fraction: 7.6 percent gives 92, and anything just above 0 gives 99.
int FarmTiming::scoreFor(double percent) { return static_cast<int>(100 - percent); }

FarmRating FarmTiming::ratingFor(double percent) {
    // The limits are exclusive and tested from the tightest up: 4.9 is perfect, 5 is great, 15
    // earns no word.
    if (percent < PERFECT_BELOW) return FarmRating::perfect;
    if (percent < GREAT_BELOW) return FarmRating::great;
    if (percent < NICE_BELOW) return FarmRating::nice;
    return FarmRating::none;
}
