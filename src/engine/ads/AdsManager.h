#pragma once
// Drives the rewarded video that the main menu offers: fetches one, shows it when one is
// ready, and calls back when a video has been watched to its end. What a watched video is
// worth is the caller's affair.

#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Lifetime.h"

class RewardedVideo;

class AdsManager {
public:
    static constexpr const char* REFUSAL = "Only one instance of Singleton Class allowed.";
    static constexpr const char* HIDDEN_TOAST = "VIDEO HIDDEN";

    // The one instance, made on first use.
    static AdsManager& singleton();
    // Any construction but the singleton's own raises REFUSAL.
    AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Once, at the end of start-up: the key to the service, the first fetch, the two events.
    void init();
    // Shows a ready video; either way the callback is the one kept for completed videos.
    void showVideo(std::function<void()> videoCompleteCallback);

private:
    void onCompleted();
    void onHidden();

    std::function<void()> videoCompleteCallback_;
    RewardedVideo* video_ = nullptr;
    Guard videoLife_;  // the service is replaced when the settings change
    ListenerId completedListener_ = 0, hiddenListener_ = 0;
    Lifetime life_;
};
