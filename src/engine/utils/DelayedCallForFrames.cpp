#include "engine/utils/DelayedCallForFrames.h"

#include <deque>

#include "global/Log.h"
#include "platform/display/DisplayEngine.h"

namespace {

// Advanced once a frame by the global scheduler; holds every waiting call in scheduling order.
class FrameCounter : public Animatable {
public:
    void advanceTime(double) override {
        // Calls scheduled by these calls start counting on the next frame. A deque keeps the
        // call that runs in place while others are appended.
        const std::size_t count = calls.size();
        for (std::size_t i = 0; i < count; ++i) calls[i].onFrame();
        std::erase_if(calls, [](const DelayedCallForFrames& c) { return c.done(); });
    }
    void attach() {
        DisplayEngine* engine = DisplayEngine::current();
        if (!engine) {
            error("no display engine runs, so no frame will come");
            return;
        }
        if (!engine->juggler().contains(this)) engine->juggler().add(this, {});
    }
    std::deque<DelayedCallForFrames> calls;
};

FrameCounter& counter() {
    static FrameCounter c;
    return c;
}

}  // namespace

DelayedCallForFrames::DelayedCallForFrames(std::function<void()> callback, unsigned framesCount, Guard owner)
    : callback_(std::move(callback)), framesCount_(static_cast<int>(framesCount)), owner_(std::move(owner)) {}

void DelayedCallForFrames::onFrame() {
    if (done_ || --framesCount_ > 0) return;
    done_ = true;
    // Everything is dropped before the call, which may schedule others and move this one.
    const bool ownerAlive = owner_.alive();
    auto callback = std::move(callback_);
    callback_ = nullptr;
    owner_ = {};
    if (callback && ownerAlive) callback();
}

void DelayedCallForFrames::schedule(std::function<void()> callback, unsigned framesCount, Guard owner) {
    counter().calls.emplace_back(std::move(callback), framesCount, std::move(owner));
    counter().attach();
}

std::size_t DelayedCallForFrames::pending() { return counter().calls.size(); }
