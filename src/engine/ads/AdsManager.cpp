/*
 * Fetches a rewarded video ahead of need and passes the service's events on to whoever asked for
 * the video last. init picks up the current service, asks it for a video and subscribes; until
 * then showVideo only stores its callback. A completed video starts the next fetch and then runs
 * that callback.
 */
#include "engine/ads/AdsManager.h"

#include <stdexcept>

#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace {
// True only while singleton() builds its static object, which is how the public constructor tells
// that call from others.
bool constructionPermitted = false;

Rect stageViewport(const Stage& stage) {
    return {0, 0, static_cast<float>(stage.stageWidth()), static_cast<float>(stage.stageHeight())};
}
}  // namespace

AdsManager& AdsManager::singleton() {
    static AdsManager& instance = []() -> AdsManager& {
        constructionPermitted = true;
        static AdsManager made;
        constructionPermitted = false;
        return made;
    }();
    return instance;
}

AdsManager::AdsManager() {
    if (!constructionPermitted) throw std::logic_error(REFUSAL);
}

// A repeated call first drops the listeners from a service that is still alive, so one completed
// video is not answered twice.
void AdsManager::init() {
    if (video_ && videoLife_.alive()) {
        video_->removeEventListener(completedListener_);
        video_->removeEventListener(hiddenListener_);
    }
    video_ = &Services::video();
    videoLife_ = video_->guard();
    video_->setAppKey(Services::settings().videoAppKey);
    video_->fetch();
    completedListener_ = video_->on(
        RewardedVideo::COMPLETED, [this] { onCompleted(); }, life_.guard());
    hiddenListener_ = video_->on(
        RewardedVideo::HIDDEN, [this] { onHidden(); }, life_.guard());
}

void AdsManager::showVideo(std::function<void()> videoCompleteCallback) {
    videoCompleteCallback_ = std::move(videoCompleteCallback);
    Stage* stage = AppContext::singleton().stage;
    if (video_ && videoLife_.alive() && stage && video_->isReady())
        video_->show(*stage, stageViewport(*stage));
}

// The fetch comes first, so the next video is already requested when the callback runs.
void AdsManager::onCompleted() {
    video_->fetch();
    // A copy runs: the callback may ask for the next video and so replace itself.
    if (auto callback = videoCompleteCallback_) callback();
}

void AdsManager::onHidden() {
    if (Stage* stage = AppContext::singleton().stage)
        video_->toast(*stage, stageViewport(*stage), HIDDEN_TOAST);
}
