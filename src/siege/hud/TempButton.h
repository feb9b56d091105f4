#pragma once
// An image button of the siege HUD. It is not pressed by its own touch handling: the siege input
// handler releases it when a touch that began on it ends, wherever the finger is then.

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"

class TempButton {
public:
    static constexpr float DISABLED_ALPHA = 0.3f;

    explicit TempButton(std::shared_ptr<DisplayObject> content, std::function<void()> callback = {},
                        float x = 0, float y = 0);

    // The callback carries its arguments with it; a button with one can be touched.
    void setCallback(std::function<void()> callback);
    // Runs the callback; without one, logs the error and does nothing else.
    void release();

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);

    DisplayObject& content() const { return *content_; }
    const std::shared_ptr<DisplayObject>& contentPtr() const { return content_; }

private:
    std::shared_ptr<DisplayObject> content_;
    std::function<void()> callback_;
    bool enabled_ = true;
};
