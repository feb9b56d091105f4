#pragma once
// The motion of a scrolling view along one axis: the position follows a dragging finger (with
// resistance past the ends), keeps going with the finger's speed when it lets go and slows down,
// springs back when it went past an end, and can glide to a position or snap to whole pages.
// It knows nothing of the display list; the scroller feeds it pointer positions and frame time.

#include <deque>
#include <optional>

class ScrollAxis {
public:
    // Positions from 0 to max are inside; the view's length sets the page for snapping.
    void setRange(float max);
    float max() const { return max_; }
    void setPageLength(std::optional<float> length) { page_ = length; }

    float position() const { return position_; }
    // Jumps there, inside the range, and stops any motion.
    void setPosition(float p);
    // Glides there over the time, inside the range; at once for 0 s.
    void animateTo(float target, float seconds);
    // A wheel step: moves at once, inside the range.
    void scrollBy(float delta);

    // A pointer along the axis, in the view's coordinates; the content moves with it.
    void beginDrag(float pointer, double seconds);
    void dragTo(float pointer, double seconds);
    void endDrag();
    bool isDragging() const { return mode_ == Mode::dragging; }

    // Advances the motion; returns whether it still moves.
    bool advance(float seconds);
    bool isMoving() const { return mode_ != Mode::idle && mode_ != Mode::dragging; }
    void stop();

private:
    enum class Mode { idle, dragging, momentum, returning, gliding };
    float clamp(float p) const;
    void startReturn();

    Mode mode_ = Mode::idle;
    float position_ = 0, max_ = 0;
    std::optional<float> page_;
    float dragStartPointer_ = 0, dragStartPosition_ = 0;
    float velocity_ = 0;  // points per second
    struct Sample {
        float pointer;
        double time;
    };
    std::deque<Sample> samples_;
    float glideFrom_ = 0, glideTo_ = 0, glideTime_ = 0, glideDuration_ = 0;
};
