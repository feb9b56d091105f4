#pragma once
// A visual with several states (images or frame animations) of which exactly one shows: blocks,
// banana targets, projectiles, the slingshot's monkey and snake, status icons. Size and pivot
// writes go to every state, so each state is sized and centred by itself; the sprite's own
// pivot stays at (0, 0).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

class SmartDisplayObject : public Sprite {
public:
    // Items in order: a text names the sprite, a display object becomes the next state, none is skipped.
    template <class... Items>
    explicit SmartDisplayObject(Items&&... items) {
        (take(std::forward<Items>(items)), ...);
        setState(0);
    }

    // Shows state n. With resetOnMovieEnd a frame animation plays from its start, and on
    // completion the object goes to the state that resetState holds at that moment.
    void setState(int n, bool resetOnMovieEnd = false);
    int currentStateN() const { return currentStateN_; }
    int statesCount() const { return static_cast<int>(states_.size()); }
    // State n (the current one for -1) when it is a frame animation.
    MovieClip* getStateAsMc(int n = -1) const;
    DisplayObject* getState(int n) const;

    // The state shown when a reset-on-end animation completes; callers set it directly.
    int resetState = 0;

    void setWidth(float w) override;
    void setHeight(float h) override;
    void setPivotX(float v) override;
    void setPivotY(float v) override;
    // The current state's tint, or 0 when it has none; writing tints every state that has one.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);

    // Each state's pivot to the integer halves of its own size.
    void centerPivots();
    void centerPivotX();
    void centerPivotY();
    void alignPivot(HAlign h = HAlign::center, VAlign v = VAlign::center);

    void dispose() override;
    std::string toString() const;

private:
    void take(std::string_view name) { setName(std::string(name)); }
    void take(std::nullptr_t) {}
    void take(std::shared_ptr<DisplayObject> state);
    template <class T>
    void take(std::shared_ptr<T> state) {
        take(std::static_pointer_cast<DisplayObject>(std::move(state)));
    }

    std::vector<DisplayObject*> states_;
    int currentStateN_ = 0;
    // Animations that already carry the reset listener; it stays on them for the object's life.
    std::vector<MovieClip*> resetting_;
};
