/*
 * Runs one video at a time: fetch() makes it ready, show() uses that readiness up and opens a
 * view, and the view's onDone leads to finished(), which removes the view and sends the event.
 */
#include "platform/services/RewardedVideo.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/services/RewardedVideoView.h"

RewardedVideo::~RewardedVideo() {
    if (view_) view_->removeFromParent(true);
}

void RewardedVideo::fetch() {
    // The stand-in has its one video at hand at once.
    if (enabled_) ready_ = true;
}

void RewardedVideo::show(DisplayObjectContainer& parent, Rect viewport) {
    if (!ready_ || view_) return;
    ready_ = false;
    view_ = std::make_shared<RewardedVideoView>(viewport, seconds_);
    view_->onDone = [this](bool watched) { finished(watched); };
    parent.addChild(view_);
}

void RewardedVideo::close() {
    if (view_) view_->closeEarly();
}

void RewardedVideo::finished(bool watched) {
    // Emptying view_ before the event goes out lets a listener fetch and show the next video
    // straight away.
    auto view = std::move(view_);
    view->onDone = nullptr;
    view->removeFromParent(true);
    dispatchEventWith(watched ? COMPLETED : HIDDEN);
}

void RewardedVideo::toast(DisplayObjectContainer& parent, Rect viewport, const std::string& text) {
    parent.addChild(std::make_shared<Toast>(text, viewport, TOAST_SECONDS));
}
