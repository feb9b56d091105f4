#pragma once
// The come-back of the view to the slingshot once a shot has settled.

class ISiegeContext;
class Juggler;

class SiegeCameraAnimator {
public:
    SiegeCameraAnimator() = delete;
    static constexpr double COMEBACK_DELAY = 0.5;
    static constexpr double COMEBACK_TIME = 1.66;

    static void doComeback(ISiegeContext& context, Juggler& juggler);
};
