/*
 * Keeps the claimed touch ids in one process-wide list, each at most once, so one release frees a
 * touch however often it was claimed.
 */
#include "platform/controls/TouchClaims.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<int>& claimed() {
    static std::vector<int> ids;
    return ids;
}
}  // namespace

void TouchClaims::claim(int touchId) {
    if (!isClaimed(touchId)) claimed().push_back(touchId);
}

void TouchClaims::release(int touchId) { std::erase(claimed(), touchId); }

bool TouchClaims::isClaimed(int touchId) {
    return std::find(claimed().begin(), claimed().end(), touchId) != claimed().end();
}
