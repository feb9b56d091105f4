#pragma once
// The base of the scrolling controls: a clipped view onto content that is longer than the view
// along one direction. A finger drags it (past a small threshold, so taps still reach what lies
// under the finger), it keeps going and slows down when let go, springs back past its ends, and
// the wheel scrolls it. It sends "scroll" whenever its position changes. Motion runs on the
// stage's real frame time.

#include "platform/controls/Control.h"
#include "platform/controls/ScrollAxis.h"
#include "platform/display/Touch.h"

class Scroller : public Control {
public:
    enum class Direction { vertical, horizontal };

    Scroller();

    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float scrollPosition() const { return axis_.position(); }
    float maxScrollPosition() const;
    void setScrollPosition(float p);
    // Glides there over the time, at once for 0 s.
    void scrollTo(float p, float seconds = 0);
    float horizontalScrollPosition() const {
        return direction_ == Direction::horizontal ? scrollPosition() : 0;
    }
    float verticalScrollPosition() const { return direction_ == Direction::vertical ? scrollPosition() : 0; }
    void setHorizontalScrollPosition(float p) {
        if (direction_ == Direction::horizontal) setScrollPosition(p);
    }
    void setVerticalScrollPosition(float p) {
        if (direction_ == Direction::vertical) setScrollPosition(p);
    }

    // Lets go only on whole view lengths.
    void setSnapToPages(bool v);
    // Points per notch of the wheel.
    void setWheelStep(float points) { wheelStep_ = points; }
    // Dragged past the threshold, or still moving after it.
    bool isScrolling() const { return axis_.isDragging() || axis_.isMoving(); }

    // What is under the point, or the scroller itself anywhere inside its rectangle.
    DisplayObject* hitTest(Point local) override;

protected:
    // The sprite that holds the content; it moves against the scroll position.
    Sprite& content() const { return *content_; }
    float viewLength() const;
    // The content's size, for the range and for the scroller's own measured size.
    virtual Point measureContent() = 0;
    // Lays out the content for the current position; called on layout and on every scroll.
    virtual void layoutContent() {}

    void draw() override;
    void onStageChanged(bool onStage) override;

private:
    void handleTouch(TouchEvent& event);
    void placeContent();
    void applyScroll();
    void keepMoving();
    float along(Point p) const { return direction_ == Direction::vertical ? p.y : p.x; }

    Sprite* viewport_;
    Sprite* content_;
    ScrollAxis axis_;
    Direction direction_ = Direction::vertical;
    bool snapToPages_ = false;
    float wheelStep_;
    int touchId_ = -1;
    bool dragging_ = false;
    float touchStart_ = 0;
    ListenerId frameListener_ = 0;
    float lastAppliedPosition_ = 0;
};
