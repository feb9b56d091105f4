/*
 * Turns host input into events on display objects. A touch is hit-tested once, when it begins, and
 * its later phases go to that same target through touches_; wheel input is hit-tested each time,
 * while keys and text follow focus_. Targets and focus are held weakly, so the stage keeps no
 * object alive.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace {
constexpr double MULTI_TAP_SECONDS = 0.3;
constexpr float MULTI_TAP_DISTANCE = 25;
}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {}

void Stage::setStageSize(int width, int height) {
    width_ = width;
    height_ = height;
    dispatchEventWith(EventType::RESIZE);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
    // The stage itself is the fallback, so a touch on empty space still has a target unless the
    // stage is hidden or untouchable.
    return this;
}

void Stage::touch(int id, TouchPhase phase, float x, float y, double timestamp, bool ctrl, bool shift) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
    if (phase == TouchPhase::began) {
        // A second start under the same id replaces the old touch, which keeps ids unique in
        // touches_.
        if (it != touches_.end()) touches_.erase(it);
        Touch t;
        t.id = id;
        t.phase = TouchPhase::began;
        t.globalX = t.previousGlobalX = x;
        t.globalY = t.previousGlobalY = y;
        t.timestamp = timestamp;
        const bool nearLast = (Point{x, y} - lastTapPoint_).length() < MULTI_TAP_DISTANCE;
        // Time runs from the end of the last touch to the start of this one. After a first tap
        // ending at 1.0, a touch close by at 1.2 counts 2, and one at 1.4 counts 1 again.
        t.tapCount = (timestamp - lastTapTime_ < MULTI_TAP_SECONDS && nearLast) ? lastTapCount_ + 1 : 1;
        if (DisplayObject* hit = hitTest({x, y})) t.target = hit->self();
        touches_.push_back(t);
        dispatchTouch(touches_.back(), ctrl, shift);
        return;
    }
    if (it == touches_.end()) return;
    // Others that did not move this time are stationary.
    for (auto& other : touches_) {
        // An ended touch stays listed while its listeners run, and a nested call must not bring it
        // back to life.
        if (other.id != id && other.phase != TouchPhase::ended) other.phase = TouchPhase::stationary;
    }
    it->previousGlobalX = it->globalX;
    it->previousGlobalY = it->globalY;
    it->globalX = x;
    it->globalY = y;
    it->timestamp = timestamp;
    if (phase == TouchPhase::moved && it->previousGlobalX == x && it->previousGlobalY == y) return;
    it->phase = phase;
    // A copy, because listeners may call back into the stage and change touches_, leaving the
    // iterator invalid. For the same reason the touch is looked up by id again below.
    const Touch changed = *it;
    if (phase == TouchPhase::ended) {
        lastTapTime_ = timestamp;
        lastTapPoint_ = {x, y};
        lastTapCount_ = changed.tapCount;
    }
    dispatchTouch(changed, ctrl, shift);
    if (phase == TouchPhase::ended) {
        std::erase_if(touches_, [&](const Touch& t) { return t.id == id; });
    }
}

void Stage::dispatchTouch(const Touch& changed, bool ctrl, bool shift) {
    auto target = changed.target.lock();
    if (!target || target->disposed()) return;
    TouchEvent event(touches_, ctrl, shift);
    target->dispatchEvent(event);
}

void Stage::cancelTouches() {
    // Iterates over a copy, since ending a touch erases it from touches_.
    const auto active = touches_;
    for (const auto& t : active) touch(t.id, TouchPhase::ended, t.globalX, t.globalY, t.timestamp);
    touches_.clear();
}

bool Stage::wheel(float x, float y, float delta) {
    DisplayObject* hit = hitTest({x, y});
    if (!hit) return false;
    WheelEvent event(x, y, delta);
    return !hit->dispatchEvent(event);
}

void Stage::key(std::string_view type, Key key, bool ctrl, bool shift) {
    KeyboardEvent event(type, key, ctrl, shift);
    DisplayObject* f = focus();
    // A focused stage skips this part, or it would get the key twice.
    if (f && f != this) {
        if (!f->dispatchEvent(event)) return;
        if (event.propagationStopped()) return;
    }
    // The stage gets a fresh event, and only if the focused object neither stopped nor refused the
    // first one.
    KeyboardEvent onStage(type, key, ctrl, shift);
    dispatchEvent(onStage);
}

void Stage::text(const std::string& utf8) {
    DisplayObject* f = focus();
    if (!f) return;
    TextInputEvent event(utf8);
    f->dispatchEvent(event);
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* old = focus();
    if (old == object) return;
    // Stored before either event goes out, so listeners that ask for focus() see the new object.
    focus_ = object ? object->self() : nullptr;
    if (old) old->dispatchEventWith(EventType::FOCUS_OUT);
    if (object) object->dispatchEventWith(EventType::FOCUS_IN);
}

bool Stage::changeOrientation(StageOrientation target) {
    if (target == orientation_) return true;
    StageOrientationEvent event(orientation_, target);
    // Sent while orientation_ still holds the old value; a refusal leaves it untouched.
    dispatchEvent(event);
    if (event.isDefaultPrevented()) return false;
    orientation_ = target;
    return true;
}
