#pragma once
// The tween presets with which panels, popups, buttons and rows appear, leave, pulse and float:
// the standard motion of the game. A panel pops in over 0.25 s from 80 % of its size; a staggered
// row enters one item every 0.1 s from 75 %. Without a scheduler the application's UI scheduler
// runs them, which advances on every rendered frame, also while a game is paused.

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"

class Animations {
public:
    Animations() = delete;

    using Callback = std::function<void()>;

    // Start values of `animate`; those given are set at once.
    struct Props {
        std::optional<float> x, y, scaleX, scaleY, rotation, alpha, width, height, pivotX, pivotY;
    };

    // Scale initScale times the base and alpha 0 at once, then back to the base, easing out with
    // overshoot. The base is the target's current scales and alpha with useCurrentPropsAsBase,
    // else 1. A target that the scheduler is already tweening is left alone, and onComplete never comes.
    static void animateIn(DisplayObject& target, double duration = 0.25, float initScale = 0.8f,
                          Juggler* juggler = nullptr, Callback onComplete = {}, double delay = 0,
                          bool useCurrentPropsAsBase = false);
    // To endScale times the current scale and alpha 0, replacing the target's tweens.
    static void animateOut(DisplayObject& target, double duration = 0.25, float endScale = 0.5f,
                           Juggler* juggler = nullptr, Callback onComplete = {}, double delay = 0);

    // Item i starts after i * period (+ extraDelay); only the last item carries onComplete, and
    // an empty list starts nothing and never completes.
    static void animateInProcedurally(const std::vector<DisplayObject*>& subjects, double period = 0.1,
                                      double duration = 0.25, Juggler* juggler = nullptr,
                                      Callback onComplete = {}, double extraDelay = 0,
                                      bool useCurrentPropsAsBase = false);
    static void animateOutProcedurally(const std::vector<DisplayObject*>& subjects, double period = 0.1,
                                       double duration = 0.25, Juggler* juggler = nullptr,
                                       Callback onComplete = {});
    static void animateChildrenInProcedurally(DisplayObjectContainer& container, double period = 0.1,
                                              double duration = 0.25, Juggler* juggler = nullptr,
                                              Callback onComplete = {}, double extraDelay = 0,
                                              bool useCurrentPropsAsBase = false);

    // Endless there-and-back tweens; they run until somebody removes the target's tweens.
    static void pulsate(DisplayObject& target, double time = 0.35, float scale = 1.2f,
                        Ease transition = Ease::in, Juggler* juggler = nullptr);
    // Between the current y and that y less amplitude, truncated to a whole number.
    static void levitate(DisplayObject& target, double time = 0.35, float amplitude = 20,
                         Ease transition = Ease::inOut, Juggler* juggler = nullptr);

    // The common step: sets the start values, removes the target's tweens on the scheduler and
    // returns a new tween of `time` seconds, for the caller to give its end values and the rest.
    static Tween& animate(DisplayObject& target, double time, const Props& start = {},
                          Juggler* juggler = nullptr);

    // The given scheduler, or the application's UI scheduler.
    static Juggler& scheduler(Juggler* juggler);
};
