/*
 * Wraps a display object as a button: the content holds its position, touchability and fade, while
 * release() runs the stored callback.
 */
#include "siege/hud/TempButton.h"

#include <string>

#include "global/Log.h"

TempButton::TempButton(std::shared_ptr<DisplayObject> content, std::function<void()> callback, float x,
                       float y)
    : content_(std::move(content)) {
    content_->setPosition(x, y);
    content_->setTouchable(true);
    if (callback) setCallback(std::move(callback));
}

void TempButton::setCallback(std::function<void()> callback) {
    callback_ = std::move(callback);
    content_->setTouchable(true);
}

void TempButton::release() {
    if (!callback_) {
        error("Undefined callback for BUTTON " + content_->name());
        return;
    }
    // The callback may dispose the HUD and this button with it.
    auto callback = callback_;
    // The local copy keeps the function and what it captured alive until the call returns, even if
    // callback_ is destroyed meanwhile.
    callback();
}

void TempButton::setEnabled(bool value) {
    enabled_ = value;
    content_->setTouchable(value);
    content_->setAlpha(value ? 1.0f : DISABLED_ALPHA);
}
