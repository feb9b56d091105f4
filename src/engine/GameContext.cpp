#include "engine/GameContext.h"

#include <algorithm>

#include "global/Log.h"
#include "platform/core/Graveyard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"

GameContext::GameContext(DisplayObjectContainer& root, AppContext& appContext)
    : root_(root),
      stage_(root.stage()),
      appContext_(&appContext),
      assetsUI_(std::make_unique<AdvancedAssetsManager>()),
      assets_(std::make_unique<AdvancedAssetsManager>()),
      time_(std::make_unique<TimeManager>(onIOS ? IOS_MAX_DELTA : OTHER_MAX_DELTA, MIN_SPEED)),
      juggler_(std::make_unique<Juggler>()) {
    DisplayObject* source = stage_;
    if (!source) {
        // Off the stage no frame would come; the root at least gets them once it is put there.
        error("the root of a game context must be on the stage");
        source = &root;
    }
    frameSource_ = source->self();
    frameListener_ = source->on<EnterFrameEvent>(
        EventType::ENTER_FRAME, [this](EnterFrameEvent& e) { onEnterFrame(e); }, life_.guard());
}

GameContext::~GameContext() {
    if (!disposed_) GameContext::dispose();
}

void GameContext::onEnterFrame(EnterFrameEvent& event) {
    timeDelta = event.passedTime;
    updateContext();
}

void GameContext::updateContext() {
    if (disposed_) {
        warn("called updateContext on disposed GameContext");
        return;
    }
    // The scheduler moves by the step of the previous frame, before the clock is updated.
    if (!paused_) juggler_->advanceTime(time_->delta);
    if (disposed_) return;  // a tween's completion may end the game
    time_->update(timeDelta);
    enterFrameEvent.passedTime = time_->delta;
    dispatchEvent(enterFrameEvent);
}

void GameContext::addEventListener(std::string_view type, const void* key, Listener listener, Guard owner) {
    if (disposed_) return;
    removeEventListener(type, key);
    listeners.push_back(std::make_unique<Registration>(
        Registration{key, std::string(type), std::move(listener), std::move(owner)}));
}

void GameContext::removeEventListener(std::string_view, const void* key) {
    if (disposed_) return;
    for (auto& r : listeners) {
        if (r->key == key) r->removed = true;
    }
    compact();
}

bool GameContext::hasEventListener(const void* key) const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const auto& r) { return r->key == key && !r->removed && r->owner.alive(); });
}

void GameContext::dispatchEvent(Event& event) {
    if (disposed_) return;
    ++dispatching_;
    // Listeners registered meanwhile wait for the next dispatch; those removed meanwhile are skipped.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && !disposed_; ++i) {
        Registration& r = *listeners[i];
        if (r.removed || r.type != event.type()) continue;
        if (!r.owner.alive()) {
            r.removed = true;
            continue;
        }
        r.fn(event);
    }
    --dispatching_;
    compact();
}

void GameContext::compact() {
    if (dispatching_ > 0) return;
    if (disposed_) {
        listeners.clear();
        return;
    }
    std::erase_if(listeners, [](const auto& r) { return r->removed; });
}

void GameContext::dispose() {
    if (disposed_) return;
    life_.end();
    if (auto source = frameSource_.lock()) source->removeEventListener(frameListener_);
    for (auto& r : listeners) r->removed = true;
    disposed_ = true;
    compact();
    assets_->dispose();
    assets_.reset();
    assetsUI_->dispose();
    assetsUI_.reset();
    juggler_->purge();
    // A tween's completion may be what disposes the context, so the scheduler lives to the frame's end.
    Graveyard::bury(std::move(juggler_));
    time_.reset();
    appContext_ = nullptr;
}
