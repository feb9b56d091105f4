#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {
// Past an end, the content moves this fraction of the finger's way.
constexpr float ELASTICITY = 0.33f;
// Momentum keeps this share of its speed after a second (0.95 a frame at 60 frames a second).
constexpr float FRICTION_PER_SECOND = 0.046f;
// Past an end, momentum dies this much faster.
constexpr float EDGE_FRICTION_PER_SECOND = 1e-6f;
// Speed below which momentum stops, points per second.
constexpr float MIN_SPEED = 10;
// The finger's speed is measured over its last moments.
constexpr double VELOCITY_WINDOW_SECONDS = 0.1;
// Springing back covers this share of the rest each second...
constexpr float RETURN_RATE = 12;
// ...and ends when this close.
constexpr float SETTLED = 0.5f;
constexpr float RETURN_SECONDS_FOR_SNAP = 0.25f;
// A flick this fast turns the page even when the finger did not get half way.
constexpr float PAGE_FLICK_SPEED = 300;
}  // namespace

void ScrollAxis::setRange(float max) {
    max_ = std::max(0.0f, max);
    if (mode_ == Mode::idle && clamp(position_) != position_) position_ = clamp(position_);
}

float ScrollAxis::clamp(float p) const { return std::clamp(p, 0.0f, max_); }

void ScrollAxis::setPosition(float p) {
    mode_ = Mode::idle;
    position_ = clamp(p);
}

void ScrollAxis::stop() {
    if (mode_ != Mode::dragging) mode_ = Mode::idle;
    velocity_ = 0;
}

void ScrollAxis::animateTo(float target, float seconds) {
    target = clamp(target);
    if (seconds <= 0) {
        setPosition(target);
        return;
    }
    mode_ = Mode::gliding;
    glideFrom_ = position_;
    glideTo_ = target;
    glideTime_ = 0;
    glideDuration_ = seconds;
}

void ScrollAxis::scrollBy(float delta) {
    if (mode_ == Mode::dragging) return;
    setPosition(position_ + delta);
}

void ScrollAxis::beginDrag(float pointer, double seconds) {
    mode_ = Mode::dragging;
    velocity_ = 0;
    dragStartPointer_ = pointer;
    dragStartPosition_ = position_;
    samples_.clear();
    samples_.push_back({pointer, seconds});
}

void ScrollAxis::dragTo(float pointer, double seconds) {
    if (mode_ != Mode::dragging) return;
    const float raw = dragStartPosition_ - (pointer - dragStartPointer_);
    const float inside = clamp(raw);
    position_ = inside + (raw - inside) * ELASTICITY;
    samples_.push_back({pointer, seconds});
    while (samples_.size() > 2 && seconds - samples_.front().time > VELOCITY_WINDOW_SECONDS)
        samples_.pop_front();
}

void ScrollAxis::endDrag() {
    if (mode_ != Mode::dragging) return;
    velocity_ = 0;
    if (samples_.size() >= 2) {
        const Sample& a = samples_.front();
        const Sample& b = samples_.back();
        if (b.time > a.time) velocity_ = -static_cast<float>((b.pointer - a.pointer) / (b.time - a.time));
    }
    samples_.clear();
    if (page_ && *page_ > 0) {
        float page = std::round(position_ / *page_);
        if (velocity_ > PAGE_FLICK_SPEED) page = std::floor(position_ / *page_) + 1;
        if (velocity_ < -PAGE_FLICK_SPEED) page = std::ceil(position_ / *page_) - 1;
        mode_ = Mode::idle;
        animateTo(page * *page_, RETURN_SECONDS_FOR_SNAP);
        return;
    }
    if (clamp(position_) != position_) {
        startReturn();
    } else {
        mode_ = std::abs(velocity_) > MIN_SPEED ? Mode::momentum : Mode::idle;
    }
}

void ScrollAxis::startReturn() {
    mode_ = Mode::returning;
    velocity_ = 0;
}

bool ScrollAxis::advance(float dt) {
    if (dt <= 0) return isMoving();
    switch (mode_) {
        case Mode::idle:
        case Mode::dragging: return false;
        case Mode::momentum: {
            position_ += velocity_ * dt;
            const bool outside = clamp(position_) != position_;
            velocity_ *= std::pow(outside ? EDGE_FRICTION_PER_SECOND : FRICTION_PER_SECOND, dt);
            if (std::abs(velocity_) < MIN_SPEED) {
                if (outside) {
                    startReturn();
                } else {
                    mode_ = Mode::idle;
                }
            }
            break;
        }
        case Mode::returning: {
            const float edge = clamp(position_);
            position_ = edge + (position_ - edge) * std::exp(-RETURN_RATE * dt);
            if (std::abs(position_ - edge) < SETTLED) {
                position_ = edge;
                mode_ = Mode::idle;
            }
            break;
        }
        case Mode::gliding: {
            glideTime_ += dt;
            const float t = std::min(1.0f, glideTime_ / glideDuration_);
            const float eased = 1 - (1 - t) * (1 - t);  // slows down at the end
            position_ = glideFrom_ + (glideTo_ - glideFrom_) * eased;
            if (t >= 1) mode_ = Mode::idle;
            break;
        }
    }
    return isMoving();
}
