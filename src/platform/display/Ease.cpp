/*
 * Maps a ratio of time to a ratio of progress. applyEase() picks a curve by its enum value, and
 * combined() joins two of the single curves into a two-part one. The input is not clamped, and the
 * back and elastic curves leave the range 0 to 1 on the way.
 */
#include "platform/display/Ease.h"

#include <cmath>

namespace {

constexpr float PI = 3.14159265358979f;

float easeIn(float r) { return r * r * r; }
float easeOut(float r) {
    const float i = r - 1;
    return i * i * i + 1;
}
float inBack(float r) {
    const float s = 1.70158f;
    // Dips below 0 first: at r 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
    return r * r * ((s + 1) * r - s);
}
float outBack(float r) {
    const float i = r - 1, s = 1.70158f;
    return i * i * ((s + 1) * i + s) + 1;
}
float inElastic(float r) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (r == 0 || r == 1) return r;
    const float p = 0.3f, s = p / 4, i = r - 1;
    return -std::pow(2.0f, 10 * i) * std::sin((i - s) * (2 * PI) / p);
}
float outElastic(float r) {
    if (r == 0 || r == 1) return r;
    const float p = 0.3f, s = p / 4;
    return std::pow(2.0f, -10 * r) * std::sin((r - s) * (2 * PI) / p) + 1;
}
float outBounce(float r) {
    const float s = 7.5625f, p = 2.75f;
    // Four parabolas that meet at the value 1, with joints near r 0.364, 0.727 and 0.909.
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5f / p;
        return s * r * r + 0.75f;
    }
    if (r < 2.5f / p) {
        r -= 2.25f / p;
        return s * r * r + 0.9375f;
    }
    r -= 2.625f / p;
    return s * r * r + 0.984375f;
}
float inBounce(float r) { return 1 - outBounce(1 - r); }

template <float (*A)(float), float (*B)(float)>
float combined(float r) {
    // Each half runs a whole curve at half height: for inOut, r 0.25 gives 0.5 * 0.125 = 0.0625.
    return r < 0.5f ? 0.5f * A(r * 2) : 0.5f * B((r - 0.5f) * 2) + 0.5f;
}

}  // namespace

float applyEase(Ease ease, float r) {
    switch (ease) {
        case Ease::linear: return r;
        case Ease::in: return easeIn(r);
        case Ease::out: return easeOut(r);
        case Ease::inOut: return combined<easeIn, easeOut>(r);
        case Ease::outIn: return combined<easeOut, easeIn>(r);
        case Ease::inBack: return inBack(r);
        case Ease::outBack: return outBack(r);
        case Ease::inOutBack: return combined<inBack, outBack>(r);
        case Ease::outInBack: return combined<outBack, inBack>(r);
        case Ease::inElastic: return inElastic(r);
        case Ease::outElastic: return outElastic(r);
        case Ease::inOutElastic: return combined<inElastic, outElastic>(r);
        case Ease::outInElastic: return combined<outElastic, inElastic>(r);
        case Ease::inBounce: return inBounce(r);
        case Ease::outBounce: return outBounce(r);
        case Ease::inOutBounce: return combined<inBounce, outBounce>(r);
        case Ease::outInBounce: return combined<outBounce, inBounce>(r);
    }
    // Reached by a value outside the enum, which is treated as linear.
    return r;
}
