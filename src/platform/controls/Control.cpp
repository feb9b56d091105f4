/*
 * Setters store a value and set bits in invalid_. validate() later moves those bits into drawing_
 * and calls draw(), which reads them through isInvalid() and records a size with
 * setSizeInternal(). Size queries, hit tests and rendering all validate first, so they work from
 * an up-to-date layout.
 */
#include "platform/controls/Control.h"

#include <algorithm>

namespace {
// A draw() that invalidates itself again gets a few more passes, never an endless loop.
constexpr int MAX_LAYOUT_PASSES = 4;
}  // namespace

void Control::setWidth(float w) {
    // An unset optional equals no number, so setWidth(0) on an unsized control still makes the
    // width explicit.
    if (explicitWidth_ == w) return;
    explicitWidth_ = w;
    invalidate(SIZE);
}

void Control::setHeight(float h) {
    if (explicitHeight_ == h) return;
    explicitHeight_ = h;
    invalidate(SIZE);
}

void Control::setSize(float w, float h) {
    setWidth(w);
    setHeight(h);
}

void Control::clearExplicitSize() {
    explicitWidth_.reset();
    explicitHeight_.reset();
    invalidate(SIZE);
}

void Control::setMinWidth(float v) {
    minWidth_ = v;
    invalidate(SIZE);
}

void Control::setMinHeight(float v) {
    minHeight_ = v;
    invalidate(SIZE);
}

// Measuring is reading, but a stale layout must not be read: validate on the way.
float Control::actualWidth() const {
    const_cast<Control*>(this)->validate();
    return actualWidth_;
}

float Control::actualHeight() const {
    const_cast<Control*>(this)->validate();
    return actualHeight_;
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    invalidate(STATE);
}

// Raised during draw(), a flag waits for one more pass.
void Control::invalidate(std::uint32_t flags) { invalid_ |= flags; }

// While validating, this answers from the bits the current pass was given, so a flag raised inside
// draw() stays unseen until the next pass.
bool Control::isInvalid(std::uint32_t flags) const {
    return ((validating_ ? drawing_ : invalid_) & flags) != 0;
}

void Control::validate() {
    // A size query made inside draw() or initialize() comes back here. It returns at once with the
    // last recorded size instead of recursing.
    if (validating_ || disposed()) return;
    if (!initialized_) {
        initialized_ = true;
        validating_ = true;
        initialize();
        validating_ = false;
        // The first draw() is asked for everything, whichever flags initialize() raised.
        invalid_ = ALL;
    }
    auto keep = self();  // draw() may hand the control to someone who disposes it
    // Flags still set after the last pass stay in invalid_ for the next validate().
    for (int pass = 0; pass < MAX_LAYOUT_PASSES && invalid_ && !disposed(); ++pass) {
        validating_ = true;
        drawing_ = invalid_;
        // Cleared before draw(), not after, so that flags raised while drawing survive.
        invalid_ = 0;
        draw();
        drawing_ = 0;
        validating_ = false;
    }
}

bool Control::setSizeInternal(float w, float h) {
    // The minimum bounds only the measured size: with a minimum of 50, a measured 30 gives 50, but
    // an explicit 30 stays 30.
    const float newW = explicitWidth_.value_or(std::max(minWidth_, w));
    const float newH = explicitHeight_.value_or(std::max(minHeight_, h));
    if (newW == actualWidth_ && newH == actualHeight_) return false;
    actualWidth_ = newW;
    actualHeight_ = newH;
    return true;
}

Rect Control::getBounds(const DisplayObject* targetSpace) const {
    const Rect own{0, 0, actualWidth(), actualHeight()};
    if (targetSpace == this) return own;
    return transformationMatrixTo(targetSpace).transformRect(own);
}

DisplayObject* Control::hitTest(Point local) {
    // Returning nothing here also keeps touches from the children of a disabled control.
    if (!visible() || !touchable() || !enabled_) return nullptr;
    validate();
    if (quickHitArea_) return Rect{0, 0, actualWidth_, actualHeight_}.contains(local) ? this : nullptr;
    return Sprite::hitTest(local);
}

void Control::render(Painter& painter, const Matrix& toStage, float worldAlpha) {
    validate();
    Sprite::render(painter, toStage, worldAlpha);
}
