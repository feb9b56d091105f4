#pragma once
// A stand-in for a rewarded-video advertisement: once fetched, a video is ready; shown, it is
// a full-screen picture with a countdown. Watched to the end it sends COMPLETED and closes;
// closed early it sends HIDDEN only, and pays nothing. Off, no video is ever ready.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"

class DisplayObjectContainer;
class RewardedVideoView;

class RewardedVideo : public EventDispatcher {
public:
    static constexpr std::string_view COMPLETED = "rewardedVideoCompleted";
    static constexpr std::string_view HIDDEN = "rewardedVideoHidden";
    static constexpr double TOAST_SECONDS = 2;

    RewardedVideo() = default;
    RewardedVideo(bool enabled, double seconds) : enabled_(enabled), seconds_(seconds) {}
    ~RewardedVideo() override;

    bool enabled() const { return enabled_; }
    // The application key of the advertising service; kept, never sent anywhere.
    void setAppKey(std::string key) { appKey_ = std::move(key); }
    void fetch();
    bool isReady() const { return ready_; }
    // Shows the ready video over parent in the viewport; nothing when none is ready.
    void show(DisplayObjectContainer& parent, Rect viewport);
    // Closes the video on display before its end.
    void close();
    RewardedVideoView* view() const { return view_.get(); }
    // Ends with this video service, for whoever listens to it.
    Guard guard() const { return life_.guard(); }
    // A short line over parent that goes by itself, as a phone's toast.
    void toast(DisplayObjectContainer& parent, Rect viewport, const std::string& text);

private:
    void finished(bool watched);

    bool enabled_ = false, ready_ = false;
    double seconds_ = 15;
    std::string appKey_;
    std::shared_ptr<RewardedVideoView> view_;
    Lifetime life_;
};
