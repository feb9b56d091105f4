#pragma once
// The base of every UI control: a sprite with a size of its own (given, or measured from its
// content), minimum sizes, an enabled flag, and deferred layout. Setters only mark what changed;
// the control lays itself out once, in draw(), before it is rendered, measured or hit-tested, so
// that setting ten properties costs one layout.

#include <cstdint>
#include <optional>

#include "platform/display/Sprite.h"

class Theme;

class Control : public Sprite {
public:
    // What changed since the last layout; draw() asks with isInvalid().
    enum Invalidation : std::uint32_t {
        SIZE = 1 << 0,
        STATE = 1 << 1,
        DATA = 1 << 2,
        STYLES = 1 << 3,
        LAYOUT = 1 << 4,
        SCROLL = 1 << 5,
        SELECTED = 1 << 6,
        SKIN = 1 << 7,
        ALL = 0xFFFFFFFF,
    };

    // Setting a size makes it explicit; the measured size is used where none is given.
    void setWidth(float w) override;
    void setHeight(float h) override;
    void setSize(float w, float h);
    // Back to the measured size.
    void clearExplicitSize();
    std::optional<float> explicitWidth() const { return explicitWidth_; }
    std::optional<float> explicitHeight() const { return explicitHeight_; }
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    void setMinWidth(float v);
    void setMinHeight(float v);
    // The size the control has after layout, before its scale.
    float actualWidth() const;
    float actualHeight() const;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    // When on, a touch inside the control's rectangle hits the control itself and its children are
    // not asked; when off, only the children are tested, so an invisible child outside the
    // rectangle can take touches and empty space inside it does not.
    bool isQuickHitAreaEnabled() const { return quickHitArea_; }
    void setQuickHitAreaEnabled(bool v) { quickHitArea_ = v; }

    void invalidate(std::uint32_t flags = ALL);
    bool isInvalid(std::uint32_t flags = ALL) const;
    bool isInitialized() const { return initialized_; }
    // Runs initialize() the first time and draw() while anything is invalid.
    void validate();

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

protected:
    // Builds the children; runs once, on the first validation.
    virtual void initialize() {}
    // Lays out what is invalid; ends by calling setSizeInternal() with the measured size.
    virtual void draw() {}
    // Records the measured size; explicit and minimum sizes win. Returns whether the size changed.
    bool setSizeInternal(float w, float h);

private:
    friend class Theme;
    std::optional<float> explicitWidth_, explicitHeight_;
    float minWidth_ = 0, minHeight_ = 0;
    float actualWidth_ = 0, actualHeight_ = 0;
    bool enabled_ = true, quickHitArea_ = false;
    bool initialized_ = false, validating_ = false, styled_ = false;
    std::uint32_t invalid_ = ALL;  // waiting for the next layout
    std::uint32_t drawing_ = 0;    // what the running draw() is asked to redo
};
