/*
 * Keeps the list of seen tip ids and hands the whole list to the callback after forbid or reset
 * changes it.
 */
#include "engine/help/HelpManager.h"

#include <algorithm>
#include <string>

#include "global/Log.h"

bool HelpManager::listed(int tipId) const { return std::ranges::find(shown_, tipId) != shown_.end(); }

bool HelpManager::mustShow(int tipId) {
    if (!enabled || listed(tipId)) return false;
    // Recorded before the caller shows anything, so a second request for the same id gets false.
    if (autoForbid) forbid(tipId);
    return true;
}

void HelpManager::forbid(int tipId) {
    // A repeated id is logged without a second entry or a callback.
    if (listed(tipId)) {
        Log::warn("Help tip #" + std::to_string(tipId) + " already forbidden.");
        return;
    }
    shown_.push_back(tipId);
    if (onUpdatedCallback) onUpdatedCallback(shown_);
}

void HelpManager::reset() {
    shown_.clear();
    if (onUpdatedCallback) onUpdatedCallback(shown_);
}
