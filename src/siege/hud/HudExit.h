#pragma once
// The exit animation of a mode HUD and what waits for its end. The completions ride on the
// animation, so a second exit asked for while one runs starts nothing: its completion runs after
// the first one's, in the order asked.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

class HudExit {
public:
    bool running() const { return running_; }
    // Queues then; true when no exit runs yet and the caller must start the animation.
    bool begin(std::function<void()> then) {
        if (then) waiting_.push_back(std::move(then));
        if (running_) return false;
        running_ = true;
        return true;
    }
    // The animation has ended: runs what waited, for as long as its owner lives.
    void end(const Guard& owner) {
        running_ = false;
        const auto waiting = std::move(waiting_);
        waiting_.clear();
        for (const auto& then : waiting) {
            if (!owner.alive()) return;
            then();
        }
    }

private:
    std::vector<std::function<void()>> waiting_;
    bool running_ = false;
};
