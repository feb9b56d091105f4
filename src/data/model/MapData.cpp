#include "data/model/MapData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "data/model/ErrorTexts.h"
#include "data/model/JsonRead.h"
#include "global/Log.h"
#include "platform/host/Files.h"

using nlohmann::json;
using namespace JsonRead;

namespace {

// More objects than any level holds would only stall the world that builds them.
constexpr std::size_t MAX_OBJECTS = 2000;
constexpr std::string_view ENTRY_PROPERTY = "undefined siege object vo property";

// Cut toward zero, inside the range where doubles hold every whole number.
std::int64_t wholePart(double value) {
    constexpr double LIMIT = 9007199254740992.0;  // 2^53
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -LIMIT, LIMIT)));
}

struct Reader {
    bool useMultiplier;
    std::string reason;

    bool readList(const json& data, std::string_view key, bool blocks, std::vector<SiegeObjectEntry>& into) {
        const json* list = find(data, key);
        if (!list || !list->is_array()) return true;
        for (const json& e : *list) {
            SiegeObjectEntry entry;
            const auto x = e.is_object() ? toFiniteDouble(e.value("x", json())) : std::nullopt;
            const auto y = e.is_object() ? toFiniteDouble(e.value("y", json())) : std::nullopt;
            const auto r = e.is_object() ? toFiniteDouble(e.value("r", json())) : std::nullopt;
            if (!x || !y || !r) return refuse(std::string(ENTRY_PROPERTY));
            entry.x = *x;
            entry.y = *y;
            entry.r = useMultiplier ? *r / MapData::MINUTES_PER_RADIAN : *r;
            if (blocks) {
                const json* mat = find(e, "mat");
                const json* mdl = find(e, "mdl");
                const auto matId = mat ? toExactInt(*mat, 0, 1000) : std::nullopt;
                const auto mdlId = mdl ? toExactInt(*mdl, 0, 1000) : std::nullopt;
                if (!matId || !MapData::knownMaterial(static_cast<int>(*matId)))
                    return refuse("unknown block material in " + std::string(key));
                if (!mdlId || !MapData::knownModel(static_cast<int>(*mdlId)))
                    return refuse("unknown block model in " + std::string(key));
                entry.mat = static_cast<int>(*matId);
                entry.mdl = static_cast<int>(*mdlId);
            }
            into.push_back(entry);
        }
        return true;
    }

    bool refuse(std::string why) {
        reason = std::move(why);
        return false;
    }
};

json entryVO(const SiegeObjectEntry& e, bool serverForm) {
    json vo;
    if (serverForm) {
        vo = {{"x", wholePart(e.x)},
              {"y", wholePart(e.y)},
              {"r", wholePart(e.r * MapData::MINUTES_PER_RADIAN)}};
    } else {
        vo = {{"x", e.x}, {"y", e.y}, {"r", e.r}};
    }
    if (e.mat) vo["mat"] = *e.mat;
    if (e.mdl) vo["mdl"] = *e.mdl;
    return vo;
}

json listVO(const std::vector<SiegeObjectEntry>& list, bool serverForm) {
    json out = json::array();
    for (const auto& e : list) out.push_back(entryVO(e, serverForm));
    return out;
}

int levelFromFileName(std::string_view file) {
    const auto slash = file.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : 0;
}

}  // namespace

bool MapData::knownMaterial(int id) {
    constexpr int MATERIALS[] = {1, 5, 6, 8, 9, 10, 11};
    return std::find(std::begin(MATERIALS), std::end(MATERIALS), id) != std::end(MATERIALS);
}

bool MapData::knownModel(int id) { return id >= 1 && id <= 10; }

void MapData::updateStats() {
    if (!targets.empty()) targetsCount = static_cast<std::uint32_t>(targets.size());
    objectsCount = static_cast<std::uint32_t>(targets.size() + blocks.size());
}

json MapData::toVO() const {
    return {{"blocks", listVO(blocks, true)},
            {"targets", listVO(targets, true)},
            {"objectsCount", objectsCount},
            {"targetCount", targetsCount},
            {"levelNum", levelNum}};
}

json MapData::toFileVO() const {
    return {{"name", name ? json(*name) : json()},
            {"levelNum", levelNum},
            {"campaignMeta", nullptr},
            {"blocks", listVO(blocks, false)},
            {"targets", listVO(targets, false)},
            {"objectsCount", objectsCount},
            {"targetsCount", targetsCount}};
}

std::string MapData::toFileJson() const {
    return toFileVO().dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<MapData> MapData::fromVO(const json& data, bool useMultiplier, MapDataRefusal* refusal) {
    if (data.is_null() || (data.is_string() && data.get_ref<const std::string&>().empty()))
        return std::nullopt;
    Reader reader{useMultiplier, {}};
    MapData map;
    bool ok = data.is_object() || reader.refuse("a level is no object");
    if (ok) {
        map.name = readOptionalString(data, "name");
        ok = reader.readList(data, "blocks", true, map.blocks) &&
             reader.readList(data, "targets", false, map.targets);
    }
    if (ok && map.blocks.size() + map.targets.size() > MAX_OBJECTS) ok = reader.refuse("too many objects");
    if (!ok) {
        error("Level refused: " + reader.reason);
        if (refusal) *refusal = {reader.reason, std::string(ErrorTexts::message(ErrorTexts::GENERAL))};
        return std::nullopt;
    }
    map.levelNum = readInt(data, "levelNum", 0);
    const auto count = [&](std::string_view key) -> const json* {
        const auto it = data.find(key);
        return it == data.end() ? nullptr : &*it;
    };
    const json* stored = count("targetCount") ? count("targetCount") : count("targetsCount");
    if (stored) map.targetsCount = static_cast<std::uint32_t>(toInt64(*stored, 0, UINT32_MAX).value_or(0));
    map.updateStats();
    return map;
}

std::optional<MapData> MapData::fromJSON(std::string_view text, bool useMultiplier, MapDataRefusal* refusal) {
    const auto parsed = parse(text);
    if (!parsed) {
        error("Level refused: not JSON text");
        if (refusal) *refusal = {"not JSON text", std::string(ErrorTexts::message(ErrorTexts::GENERAL))};
        return std::nullopt;
    }
    return fromVO(*parsed, useMultiplier, refusal);
}

std::optional<MapData> MapData::fromFile(bool inStorage, std::string_view file, MapDataRefusal* refusal) {
    const auto text = Files::readText(inStorage ? Files::Root::storage : Files::Root::app, file);
    if (!text) {
        error("Level refused: cannot read " + std::string(file));
        if (refusal)
            *refusal = {"cannot read the file", std::string(ErrorTexts::message(ErrorTexts::GENERAL))};
        return std::nullopt;
    }
    MapDataRefusal why;
    auto map = fromJSON(*text, false, &why);
    // A file that reads as nothing at all is no level either.
    if (!map && why.message.empty()) {
        error("Level refused: " + std::string(file) + " holds no level");
        why = {"no level", std::string(ErrorTexts::message(ErrorTexts::GENERAL))};
    }
    if (!map && refusal) *refusal = why;
    if (map) {
        map->levelNum = levelFromFileName(file);
        map->campaignMeta.reset();
    }
    return map;
}

std::optional<MapData> MapData::fromFileCampaign(bool inStorage, std::string_view file, int levelNum,
                                                 bool multiplayerUnlocked, MapDataRefusal* refusal) {
    auto map = fromFile(inStorage, file, refusal);
    if (map) map->campaignMeta = CampaignMapMetas::generate(levelNum, multiplayerUnlocked);
    return map;
}

bool MapData::operator==(const MapData& other) const = default;
