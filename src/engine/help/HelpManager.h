#pragma once
// Remembers which help tips the player has seen, so that each shows once, and holds the tutorial
// switch. The list is the user record's help progress: every change is reported to the callback,
// which stores and saves it.

#include <functional>
#include <vector>

class HelpManager {
public:
    bool enabled = true;
    // A tip that may show is at once recorded as shown.
    bool autoForbid = true;
    std::function<void(const std::vector<int>&)> onUpdatedCallback;

    void init(std::vector<int> list) { shown_ = std::move(list); }
    // Whether the tip may show now; records it when it may.
    bool mustShow(int tipId);
    void forbid(int tipId);
    // Every tip shows once more.
    void reset();
    const std::vector<int>& shown() const { return shown_; }

private:
    bool listed(int tipId) const;
    std::vector<int> shown_;
};
