/*
 * Builds the standard motions as tweens on a Juggler. The single-target presets go through
 * animate, which sets start values, clears the target's tweens and returns a new one, on which the
 * preset chains end values, easing and delay. The staggered versions call animateIn or animateOut
 * once per item with a growing delay. Entrances skip a target that is already being tweened, while
 * the other presets replace its tweens.
 */
#include "engine/display/Animations.h"

#include <cmath>
#include <utility>

#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"

namespace {
constexpr float PROCEDURAL_SCALE = 0.75f;
}

Juggler& Animations::scheduler(Juggler* juggler) {
    if (juggler) return *juggler;
    if (Juggler* ui = AppContext::singleton().uiJuggler) return *ui;
    // Before start-up has filled the service locator, the engine's own is the same scheduler.
    return DisplayEngine::current()->juggler();
}

// Start values are applied in the order written here, so a width or height given together with a
// scale is set after it.
Tween& Animations::animate(DisplayObject& target, double time, const Props& start, Juggler* juggler) {
    const auto set = [](const std::optional<float>& v, auto&& setter) {
        if (v) setter(*v);
    };
    set(start.x, [&](float v) { target.setX(v); });
    set(start.y, [&](float v) { target.setY(v); });
    set(start.scaleX, [&](float v) { target.setScaleX(v); });
    set(start.scaleY, [&](float v) { target.setScaleY(v); });
    set(start.rotation, [&](float v) { target.setRotation(v); });
    set(start.alpha, [&](float v) { target.setAlpha(v); });
    set(start.width, [&](float v) { target.setWidth(v); });
    set(start.height, [&](float v) { target.setHeight(v); });
    set(start.pivotX, [&](float v) { target.setPivotX(v); });
    set(start.pivotY, [&](float v) { target.setPivotY(v); });
    Juggler& j = scheduler(juggler);
    // Old tweens go before the new one is made, so that two do not pull at the same target. Only
    // the chosen scheduler is cleared; tweens on another one stay.
    j.removeTweens(&target);
    return j.tween(&target, time);
}

void Animations::animateIn(DisplayObject& target, double duration, float initScale, Juggler* juggler,
                           Callback onComplete, double delay, bool useCurrentPropsAsBase) {
    Juggler& j = scheduler(juggler);
    // This check has to precede the reading of the base. A target caught at scale 0.9 on its way
    // to 1 would otherwise take 0.9 as its final scale when useCurrentPropsAsBase is set.
    if (j.containsTweens(&target)) return;
    // The base is read before animate overwrites it. With a current scale of 0.5 and initScale
    // 0.8, the target starts at 0.4 and returns to 0.5.
    const float sx = useCurrentPropsAsBase ? target.scaleX() : 1;
    const float sy = useCurrentPropsAsBase ? target.scaleY() : 1;
    const float a = useCurrentPropsAsBase ? target.alpha() : 1;
    // Invisible from the call on, through any delay.
    Tween& t =
        animate(target, duration, {.scaleX = initScale * sx, .scaleY = initScale * sy, .alpha = 0}, &j);
    t.scaleX(sx).scaleY(sy).alpha(a).ease(Ease::outBack).delay(delay);
    if (onComplete) t.then(std::move(onComplete));
}

void Animations::animateOut(DisplayObject& target, double duration, float endScale, Juggler* juggler,
                            Callback onComplete, double delay) {
    Tween& t = animate(target, duration, {}, juggler);
    // The end scale is worked out at the call, not when the delay is over: a target at scale 2
    // with endScale 0.5 shrinks to 1. A mirrored target keeps its negative sign.
    t.scaleX(endScale * target.scaleX()).scaleY(endScale * target.scaleY()).alpha(0).ease(Ease::inBack);
    t.delay(delay);
    if (onComplete) t.then(std::move(onComplete));
}

void Animations::animateInProcedurally(const std::vector<DisplayObject*>& subjects, double period,
                                       double duration, Juggler* juggler, Callback onComplete,
                                       double extraDelay, bool useCurrentPropsAsBase) {
    // An empty list must leave here, because size() - 1 would wrap around to a huge index.
    if (subjects.empty()) return;
    // The last one to come in carries the completion.
    const std::size_t last = subjects.size() - 1;
    // With a period of 0.1 and an extraDelay of 0.5, three items start after 0.5, 0.6 and 0.7 s.
    // At a duration of 0.25 s the last one ends, and completes the row, at about 0.95 s.
    for (std::size_t i = 0; i < last; ++i)
        animateIn(*subjects[i], duration, PROCEDURAL_SCALE, juggler, {},
                  static_cast<double>(i) * period + extraDelay, useCurrentPropsAsBase);
    // If this last target is already being tweened, animateIn skips it and onComplete is dropped
    // for the whole row.
    animateIn(*subjects[last], duration, PROCEDURAL_SCALE, juggler, std::move(onComplete),
              static_cast<double>(last) * period + extraDelay, useCurrentPropsAsBase);
}

void Animations::animateOutProcedurally(const std::vector<DisplayObject*>& subjects, double period,
                                        double duration, Juggler* juggler, Callback onComplete) {
    if (subjects.empty()) return;
    // The last one to go out carries the completion.
    const std::size_t last = subjects.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        animateOut(*subjects[i], duration, PROCEDURAL_SCALE, juggler, {}, static_cast<double>(i) * period);
    animateOut(*subjects[last], duration, PROCEDURAL_SCALE, juggler, std::move(onComplete),
               static_cast<double>(last) * period);
}

void Animations::animateChildrenInProcedurally(DisplayObjectContainer& container, double period,
                                               double duration, Juggler* juggler, Callback onComplete,
                                               double extraDelay, bool useCurrentPropsAsBase) {
    // The row follows the container's child order. The pointers do not own the children; they
    // serve only to start the tweens.
    std::vector<DisplayObject*> children;
    for (const auto& c : container.children()) children.push_back(c.get());
    animateInProcedurally(children, period, duration, juggler, std::move(onComplete), extraDelay,
                          useCurrentPropsAsBase);
}

void Animations::pulsate(DisplayObject& target, double time, float scale, Ease transition, Juggler* juggler) {
    // Both ends come from the scale at the call: a target at 1.5 with scale 1.2 swings between 1.5
    // and 1.8. A repeat count of 0 stands for endless.
    animate(target, time, {}, juggler)
        .scaleX(target.scaleX() * scale)
        .scaleY(target.scaleY() * scale)
        .ease(transition)
        .repeat(0)
        .reverse();
}

void Animations::levitate(DisplayObject& target, double time, float amplitude, Ease transition,
                          Juggler* juggler) {
    // Truncation goes towards zero: y 100.5 less 20 gives 80, while y 5.5 less 20 gives -14.
    const float top = std::trunc(target.y() - amplitude);
    animate(target, time, {}, juggler).y(top).ease(transition).repeat(0).reverse();
}
