/*
 * Resets a game result and converts it to and from JSON, with one reader for both the wire form
 * and the stored form.
 */
#include "data/model/ShootingGameResult.h"

#include <limits>

#include "data/model/JsonRead.h"

using nlohmann::json;
using namespace JsonRead;

void ShootingGameResult::reset() {
    shotsCount = 0;
    stars = 0;
    time = 0;
    // A restarted level must not carry the weapons or the surrender of the game before.
    shotsList.clear();
    surrendered = false;
}

json ShootingGameResult::toVO() const {
    // The braces make a JSON object because each inner list is a pair that starts with a string.
    return {
        {"time", time}, {"shotsCount", shotsCount}, {"shotsList", shotsList}, {"surrendered", surrendered}};
}

std::string ShootingGameResult::toJson() const { return toVO().dump(); }

json ShootingGameResult::toStoredVO() const {
    json vo = toVO();
    vo["stars"] = stars;
    vo["collateral"] = 0;
    return vo;
}

std::optional<ShootingGameResult> ShootingGameResult::fromVO(const json& object) {
    if (!object.is_object()) return std::nullopt;
    ShootingGameResult result;
    // The count is read as stored and not derived from shotsList.
    result.shotsCount = readUInt32(object, "shotsCount", 0);
    result.surrendered = readBool(object, "surrendered", false);
    result.time = readInt(object, "time", 0);
    result.stars = static_cast<std::uint32_t>(readInt(object, "stars", 0, 0, 3));
    if (const json* list = find(object, "shotsList"); list && list->is_array()) {
        for (const json& shot : *list) {
            // An entry that is refused here is skipped, so the list can come out shorter while the
            // rest keeps its order.
            const auto id = toInt64(shot, 0, std::numeric_limits<std::uint32_t>::max());
            if (id) result.shotsList.push_back(static_cast<std::uint32_t>(*id));
        }
    }
    return result;
}
