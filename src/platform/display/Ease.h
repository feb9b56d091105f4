#pragma once
// The easing curves of tweens. `linear` is the default.

enum class Ease {
    linear,
    in,
    out,
    inOut,
    outIn,
    inBack,
    outBack,
    inOutBack,
    outInBack,
    inElastic,
    outElastic,
    inOutElastic,
    outInElastic,
    inBounce,
    outBounce,
    inOutBounce,
    outInBounce,
};

// The eased ratio for a ratio of time from 0 to 1.
float applyEase(Ease ease, float ratio);
