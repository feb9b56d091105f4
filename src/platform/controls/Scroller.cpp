#include "platform/controls/Scroller.h"

#include <cmath>

#include "platform/controls/TouchClaims.h"
#include "platform/display/EnterFrameEvent.h"

namespace {
// A finger must move this far before it drags; less is a tap on what lies under it.
constexpr float DRAG_THRESHOLD = 12;
constexpr float DEFAULT_WHEEL_STEP = 60;
}  // namespace

Scroller::Scroller() : wheelStep_(DEFAULT_WHEEL_STEP) {
    viewport_ = add<Sprite>();
    content_ = viewport_->add<Sprite>();
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { handleTouch(e); }, guard());
    on<WheelEvent>(
        EventType::WHEEL,
        [this](WheelEvent& e) {
            if (!isEnabled() || axis_.isDragging()) return;
            e.stopPropagation();  // the stage would make a pinch of it
            axis_.scrollBy(-e.delta * wheelStep_);
            applyScroll();
        },
        guard());
}

void Scroller::setDirection(Direction d) {
    direction_ = d;
    invalidate(LAYOUT);
}

float Scroller::maxScrollPosition() const {
    const_cast<Scroller*>(this)->validate();
    return axis_.max();
}

void Scroller::setScrollPosition(float p) {
    validate();
    axis_.setPosition(p);
    applyScroll();
}

void Scroller::scrollTo(float p, float seconds) {
    validate();
    axis_.animateTo(p, seconds);
    if (axis_.isMoving()) keepMoving();
    applyScroll();
}

void Scroller::setSnapToPages(bool v) {
    snapToPages_ = v;
    invalidate(LAYOUT);
}

float Scroller::viewLength() const {
    return direction_ == Direction::vertical ? actualHeight() : actualWidth();
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!visible() || !touchable() || !isEnabled()) return nullptr;
    if (DisplayObject* hit = Control::hitTest(local)) return hit;
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

void Scroller::draw() {
    const Point contentSize = measureContent();
    setSizeInternal(contentSize.x, contentSize.y);
    const float w = actualWidth(), h = actualHeight();
    viewport_->setClipRect(Rect{0, 0, w, h});
    axis_.setRange(along(contentSize) - viewLength());
    axis_.setPageLength(snapToPages_ ? std::optional<float>(viewLength()) : std::nullopt);
    // Content that shrank leaves a resting position inside the new range.
    if (!isScrolling() && (axis_.position() < 0 || axis_.position() > axis_.max()))
        axis_.setPosition(axis_.position());
    placeContent();
}

void Scroller::placeContent() {
    // Whole points keep text and pictures sharp.
    const float p = std::round(axis_.position());
    content_->setPosition(direction_ == Direction::horizontal ? -p : 0,
                          direction_ == Direction::vertical ? -p : 0);
    layoutContent();
}

void Scroller::applyScroll() {
    placeContent();
    if (axis_.position() != lastAppliedPosition_) {
        lastAppliedPosition_ = axis_.position();
        dispatchEventWith(EventType::SCROLL);
    }
}

void Scroller::keepMoving() {
    if (frameListener_) return;
    frameListener_ = on<EnterFrameEvent>(
        EventType::ENTER_FRAME,
        [this](EnterFrameEvent& e) {
            const bool moving = axis_.advance(static_cast<float>(e.passedTime));
            applyScroll();
            if (!moving && frameListener_) {
                removeEventListener(frameListener_);
                frameListener_ = 0;
            }
        },
        guard());
}

void Scroller::handleTouch(TouchEvent& event) {
    if (!isEnabled()) return;
    if (touchId_ < 0) {
        const Touch* began = event.getTouch(this, TouchPhase::began);
        if (!began) return;
        validate();
        touchId_ = began->id;
        dragging_ = false;
        touchStart_ = along(began->getLocation(this));
        // A finger on moving content catches it; that touch is no tap on what lies under it.
        if (axis_.isMoving()) {
            axis_.stop();
            TouchClaims::claim(touchId_);
        }
        return;
    }
    const Touch* t = event.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    const float pointer = along(t->getLocation(this));
    if (!dragging_ && t->phase == TouchPhase::moved && std::abs(pointer - touchStart_) > DRAG_THRESHOLD) {
        dragging_ = true;
        TouchClaims::claim(touchId_);
        axis_.beginDrag(pointer, t->timestamp);
    }
    if (dragging_) axis_.dragTo(pointer, t->timestamp);
    if (t->phase == TouchPhase::ended) {
        // Buttons and rows under the finger have seen the end already; now they may tap again.
        TouchClaims::release(touchId_);
        touchId_ = -1;
        if (dragging_) axis_.endDrag();
        dragging_ = false;
        if (axis_.isMoving()) keepMoving();
        // A finger that caught the content past an end and let go without dragging: spring back.
        if (!axis_.isMoving() && (axis_.position() < 0 || axis_.position() > axis_.max())) {
            axis_.beginDrag(0, 0);
            axis_.endDrag();
            keepMoving();
        }
    }
    applyScroll();
}

void Scroller::onStageChanged(bool onStage) {
    if (onStage || touchId_ < 0) return;
    TouchClaims::release(touchId_);
    touchId_ = -1;
    if (dragging_) axis_.endDrag();
    dragging_ = false;
}
