/*
 * Turns a set of journalled changes into JSON and back, and subtracts one set from another. The
 * methods share one idea of an unset field: 0 for sums, -1 for pushEnabled, no value for the
 * texts, no entries for the lists. toVO() leaves unset fields out, and updateFromVO() leaves a
 * field alone when its key is missing. minus() starts from an unset object and fills in only what
 * remains, and remove() rests on it.
 */
#include "data/user/JournalContent.h"

#include <algorithm>

#include "data/model/JsonRead.h"

using nlohmann::json;
using namespace JsonRead;

bool JournalContent::unset() const {
    // A list counts as set once it has entries, even if they are zeros: supply sums that have come
    // back to 0 still make this false. minus() leaves no zeros at the end, so a remainder that
    // cancels out is unset.
    return bananas == 0 && gems == 0 && !pushID && pushEnabled == -1 && !os && farmingGamesCount == 0 &&
           campaignResults.empty() && unlockedProjectiles.empty() && projectileSupplyCount.empty();
}

json JournalContent::toVO() const {
    json vo = json::object();
    // The position in the array is the weapon id: {0, 0, 5} means 5 more shots for weapon 2.
    if (!projectileSupplyCount.empty()) vo["projectileSupplyCount"] = projectileSupplyCount;
    if (bananas != 0) vo["bananas"] = bananas;
    if (gems != 0) vo["gems"] = gems;
    if (farmingGamesCount != 0) vo["farmingGamesCount"] = farmingGamesCount;
    if (!campaignResults.empty()) {
        json list = json::array();
        for (const auto& [i, r] : campaignResults) list.push_back({{"i", i}, {"r", r}});
        vo["campaignResults"] = list;
    }
    if (!unlockedProjectiles.empty()) vo["unlockedProjectiles"] = unlockedProjectiles;
    if (pushID) vo["pushID"] = *pushID;
    if (os) vo["os"] = *os;
    if (pushEnabled != -1) vo["pushEnabled"] = pushEnabled;
    return vo;
}

// Merges into what is already held. A list that is present replaces the old one whole; nothing is
// appended or summed.
void JournalContent::updateFromVO(const json& o) {
    if (!o.is_object()) return;
    const auto exactInt = [&](std::string_view key, int& into) {
        if (const json* v = find(o, key)) {
            if (const auto n = toExactInt(*v, INT32_MIN, INT32_MAX)) into = static_cast<int>(*n);
        }
    };
    exactInt("bananas", bananas);
    exactInt("gems", gems);
    exactInt("farmingGamesCount", farmingGamesCount);
    if (auto list = readIntList(o, "unlockedProjectiles")) unlockedProjectiles = std::move(*list);
    if (const json* list = find(o, "projectileSupplyCount"); list && list->is_array()) {
        projectileSupplyCount.clear();
        for (const json& n : *list) {
            // Tested before the push, so the list stops at 101 entries, ids 0 to 100.
            if (projectileSupplyCount.size() > MAX_SUPPLY_ID) break;
            // An entry that gives no number becomes 0 instead of being skipped; skipping it would
            // move the later sums to the wrong weapon ids.
            projectileSupplyCount.push_back(toInt(n).value_or(0));
        }
        // Ids 0 and 1 never carry a change.
        for (std::size_t id = 0; id < std::min<std::size_t>(MIN_SUPPLY_ID, projectileSupplyCount.size());
             ++id)
            projectileSupplyCount[id] = 0;
    }
    if (const json* list = find(o, "campaignResults"); list && list->is_array()) {
        campaignResults.clear();
        for (const json& e : *list) {
            const json* i = find(e, "i");
            const json* r = find(e, "r");
            const auto index = i ? toExactInt(*i, 0, 99) : std::nullopt;
            const auto stars = r ? toInt64(*r, 0, 3) : std::nullopt;
            // An entry counts only with both a level index from 0 to 99 and readable stars; the
            // others are dropped one by one and the rest of the list is kept.
            if (index && stars)
                campaignResults.push_back({static_cast<int>(*index), static_cast<int>(*stars)});
        }
    }
    if (auto v = readOptionalString(o, "pushID")) pushID = std::move(v);
    if (auto v = readOptionalString(o, "os")) os = std::move(v);
    if (has(o, "pushEnabled")) pushEnabled = readBool(o, "pushEnabled", false) ? 1 : 0;
}

JournalContent JournalContent::minus(const JournalContent& carried) const {
    JournalContent rest;
    // Widened before the sign is turned, because the opposite of the lowest int does not fit an
    // int. With 120 held and 100 carried 20 remain; with 80 held, -20.
    rest.bananas = addClamped(bananas, -static_cast<std::int64_t>(carried.bananas));
    rest.gems = addClamped(gems, -static_cast<std::int64_t>(carried.gems));
    rest.farmingGamesCount =
        addClamped(farmingGamesCount, -static_cast<std::int64_t>(carried.farmingGamesCount));
    // Either list may be the longer one: an entry missing from one counts as 0 there, so a change
    // carried for a weapon whose sum has since come back to 0 leaves its opposite behind.
    const auto at = [](const std::vector<int>& list, std::size_t id) {
        return id < list.size() ? list[id] : 0;
    };
    const std::size_t ids = std::max(projectileSupplyCount.size(), carried.projectileSupplyCount.size());
    for (std::size_t id = 0; id < ids; ++id) {
        const int left = addClamped(at(projectileSupplyCount, id),
                                    -static_cast<std::int64_t>(at(carried.projectileSupplyCount, id)));
        if (left != 0) {
            // Grows only for a sum that is not 0, so the list ends at its last real change. {0, 0,
            // 5, 3} less {0, 0, 5} gives {0, 0, 0, 3}.
            rest.projectileSupplyCount.resize(id + 1, 0);
            rest.projectileSupplyCount[id] = left;
        }
    }
    // Index and stars must both match for a result to be dropped. If 2 stars were carried and the
    // level has 3 by now, the entry stays with its 3.
    for (const CampaignResult& result : campaignResults)
        if (std::find(carried.campaignResults.begin(), carried.campaignResults.end(), result) ==
            carried.campaignResults.end())
            rest.campaignResults.push_back(result);
    // An id unlocked twice goes twice; each carried one answers for one of them.
    std::vector<int> sentUnlocks = carried.unlockedProjectiles;
    for (int id : unlockedProjectiles) {
        const auto found = std::find(sentUnlocks.begin(), sentUnlocks.end(), id);
        if (found != sentUnlocks.end()) {
            sentUnlocks.erase(found);
        } else {
            rest.unlockedProjectiles.push_back(id);
        }
    }
    if (pushID != carried.pushID) rest.pushID = pushID;
    if (os != carried.os) rest.os = os;
    if (pushEnabled != carried.pushEnabled) rest.pushEnabled = pushEnabled;
    return rest;
}

// The remainder is complete before it is assigned, so nothing is read from a half-changed object.
void JournalContent::remove(const JournalContent& confirmed) { *this = minus(confirmed); }
