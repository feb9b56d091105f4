/*
 * Fills the game's tunable numbers, item tables and prices from a JSON cache file in the player's
 * storage. Loading compares the file's modification time with the one recorded in the user data to
 * decide whether the cache is used as it is or first replaced by the shipped file. A server
 * configuration is written into the same cache and then takes the same loading path. Values are
 * applied over the current ones, so a number missing from the JSON keeps what it had.
 */
#include "data/Conf.h"

#include <cmath>

#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"
#include "global/Log.h"
#include "platform/host/Files.h"

using nlohmann::json;
using namespace JsonRead;

namespace {

// A configuration nested deeper than this is no configuration; its text could not be written
// back without a recursion as deep.
constexpr std::size_t MAX_DEPTH = 64;

std::vector<ItemProps> readTable(const json& list) {
    std::vector<ItemProps> table;
    for (const json& entry : list) {
        const json* id = find(entry, "id");
        // An id that is missing, fractional such as 7.5, or outside the 32-bit range drops the
        // entry, not the whole table.
        const auto whole = id ? toExactInt(*id, INT32_MIN, INT32_MAX) : std::nullopt;
        if (!whole) continue;  // an entry without a whole id can never be looked up
        ItemProps props;
        props.id = static_cast<int>(*whole);
        props.name = readOptionalString(entry, "name");
        if (const json* material = find(entry, "material")) {
            // The field's present value is passed as the fallback, so the defaults of ItemProps
            // hold for what the material leaves out.
            props.durability = readDouble(*material, "durability", props.durability);
            props.density = readDouble(*material, "density", props.density);
        }
        // An empty special object still sets the flag; values that give no finite number are left
        // out of the list.
        if (const json* special = find(entry, "special"); special && special->is_object()) {
            props.hasSpecial = true;
            for (const auto& [key, value] : special->items())
                if (const auto number = toFiniteDouble(value)) props.special.emplace_back(key, *number);
        }
        table.push_back(std::move(props));
    }
    return table;
}

// Searches in list order, so the first of two entries with the same id wins. A table never loaded
// and an unknown id end alike: an error is logged and default properties are returned, so callers
// get no separate sign of failure.
ItemProps lookup(const std::optional<std::vector<ItemProps>>& table, int id, std::string_view what) {
    if (table) {
        for (const ItemProps& props : *table)
            if (props.id == id) return props;
    }
    error("could not find config-props for " + std::string(what) + " of type ID#" + std::to_string(id));
    return {};
}

}  // namespace

// An empty result means the key is absent, which a stored 0 does not.
std::optional<double> ItemProps::param(std::string_view key) const {
    for (const auto& [name, value] : special)
        if (name == key) return value;
    return std::nullopt;
}

Conf& Conf::ig() {
    static Conf instance;
    return instance;
}

void Conf::resetToDefaults() {
    Conf fresh;
    // Assigned field by field: the instance itself stays where everyone holds it.
    VERSION = fresh.VERSION;
    LVL_UNLOCK_MULTIPLAYER = fresh.LVL_UNLOCK_MULTIPLAYER;
    LVL_UNLOCK_BET_CHANGING = fresh.LVL_UNLOCK_BET_CHANGING;
    LVL_UNLOCK_PUBLIC_CHALLENGES = fresh.LVL_UNLOCK_PUBLIC_CHALLENGES;
    BET_MIN = fresh.BET_MIN;
    BET_MAX = fresh.BET_MAX;
    REWARD_FOR_MULTI = fresh.REWARD_FOR_MULTI;
    REWARD_FOR_SINGLE = fresh.REWARD_FOR_SINGLE;
    REWARD_FOR_OLD_STAR = fresh.REWARD_FOR_OLD_STAR;
    SIEGE_PHYSICS_ITERATIONS = fresh.SIEGE_PHYSICS_ITERATIONS;
    SIEGE_PHYSICS_GRAVITY = fresh.SIEGE_PHYSICS_GRAVITY;
    SIEGE_TIME_BASE_SPEED = fresh.SIEGE_TIME_BASE_SPEED;
    SIEGE_TIME_SPEED_PHYSICS = fresh.SIEGE_TIME_SPEED_PHYSICS;
    SIEGE_COEFF_DAMAGE_GLOBAL = fresh.SIEGE_COEFF_DAMAGE_GLOBAL;
    GAME_WEB_URL = fresh.GAME_WEB_URL;
    GAME_ICON_URL = fresh.GAME_ICON_URL;
    SIEGE_COEFF_DAMAGE_COLLISION = fresh.SIEGE_COEFF_DAMAGE_COLLISION;
    SIEGE_COEFF_DAMAGE_SPECIAL = fresh.SIEGE_COEFF_DAMAGE_SPECIAL;
    SIEGE_PROJECTILE_DURABILITY = fresh.SIEGE_PROJECTILE_DURABILITY;
    SIEGE_TREASURE_DURABILITY = fresh.SIEGE_TREASURE_DURABILITY;
    SIEGE_TREASURE_FORCE_TOLERANCE = fresh.SIEGE_TREASURE_FORCE_TOLERANCE;
    // Until the next successful load the tables are absent, so each item lookup logs an error and
    // returns defaults.
    prices.reset();
    projectiles_.reset();
    blockMaterials_.reset();
}

void Conf::load(UserDataController& user) {
    const auto modified = Files::modifiedMs(Files::Root::storage, CACHE_FILE);
    const auto recorded = user.userData().confModD;
    // The cache is kept only if it exists and its time equals the recorded one; a file changed by
    // other means is therefore overwritten with the shipped one.
    const bool refresh = !modified || !recorded || *recorded != *modified;
    if (refresh) {
        const FileResult copied = Files::copy(Files::Root::app, SHIPPED_FILE, CACHE_FILE);
        if (!copied.ok()) error("Conf: cannot copy the shipped configuration: " + copied.error);
        // Recording the time of the new copy makes the next load find both equal and keep the
        // cache. It is also done when copying failed but an older file is there.
        if (const auto time = Files::modifiedMs(Files::Root::storage, CACHE_FILE)) user.setConfModD(*time);
    }
    if (const auto cached = Files::readText(Files::Root::storage, CACHE_FILE); cached && applyFile(*cached))
        return;

    // The cached copy does not read: keep it for a look, and start again from the shipped file.
    error("Conf: the cached configuration does not read; using the shipped one");
    Files::keepDamaged(CACHE_FILE);
    const auto shipped = Files::readText(Files::Root::app, SHIPPED_FILE);
    if (!shipped || !applyFile(*shipped)) {
        error("Conf: the shipped configuration does not read; built-in values stay");
        return;
    }
    // The shipped values are already in use at this point; this renews the cache and its recorded
    // time for the next load.
    if (Files::copy(Files::Root::app, SHIPPED_FILE, CACHE_FILE).ok()) {
        if (const auto time = Files::modifiedMs(Files::Root::storage, CACHE_FILE)) user.setConfModD(*time);
    }
}

void Conf::update(const json& config, UserDataController& user) {
    // Null is passed over without an error, unlike the unusable values below.
    if (config.is_null()) return;
    if (!config.is_object() || config.empty() || !depthWithin(config, MAX_DEPTH)) {
        error("Conf: ignoring a server configuration that is no usable object");
        return;
    }
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    const FileResult saved =
        Files::save(CACHE_FILE, config.dump(-1, ' ', false, json::error_handler_t::replace));
    if (!saved.ok()) {
        error("Conf: cannot write the configuration: " + saved.error);
        return;
    }
    // The time must be recorded before load() runs, or load() would see a mismatch and copy the
    // shipped file over the configuration just saved.
    if (const auto time = Files::modifiedMs(Files::Root::storage, CACHE_FILE)) user.setConfModD(*time);
    load(user);
}

// False means that nothing was applied. An object that lacks expected keys still counts as read.
bool Conf::applyFile(std::string_view text) {
    const auto parsed = parse(text);
    if (!parsed || !parsed->is_object()) return false;
    resolveAndApply(*parsed);
    return true;
}

void Conf::resolveAndApply(const json& config) {
    // A numeric version is kept as its JSON text, so 3 becomes "3"; any other type, or no version
    // at all, leaves the string empty.
    if (const json* version = find(config, "version")) {
        VERSION = version->is_string()   ? version->get<std::string>()
                  : version->is_number() ? version->dump()
                                         : "";
    } else {
        VERSION.clear();
    }

    // Stands in for a missing "global" section, so each number below is reported as not updated
    // and stays as it was. It is a named object because the reference below may refer to it.
    const json empty = json::object();
    const json* global = find(config, "global");
    const json& values = global && global->is_object() ? *global : empty;
    const auto take = [&](std::string_view key, auto& field) {
        const json* value = find(values, key);
        const auto number = value ? toFiniteDouble(*value) : std::nullopt;
        if (!number) {
            Log::error("Conf: FAILED TO UPDATE PROPERTY '" + std::string(key) + "'");
            return;
        }
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            field = static_cast<int>(*toInt64(*value, INT32_MIN, INT32_MAX));
        } else {
            field = *number;
        }
    };
    take("LVL_UNLOCK_MULTIPLAYER", LVL_UNLOCK_MULTIPLAYER);
    take("LVL_UNLOCK_BET_CHANGING", LVL_UNLOCK_BET_CHANGING);
    take("LVL_UNLOCK_PUBLIC_CHALLENGES", LVL_UNLOCK_PUBLIC_CHALLENGES);
    take("BET_MIN", BET_MIN);
    take("BET_MAX", BET_MAX);
    take("REWARD_FOR_MULTI", REWARD_FOR_MULTI);
    take("REWARD_FOR_SINGLE", REWARD_FOR_SINGLE);
    take("REWARD_FOR_OLD_STAR", REWARD_FOR_OLD_STAR);
    take("SIEGE_PHYSICS_ITERATIONS", SIEGE_PHYSICS_ITERATIONS);
    take("SIEGE_PHYSICS_GRAVITY", SIEGE_PHYSICS_GRAVITY);
    take("SIEGE_TIME_BASE_SPEED", SIEGE_TIME_BASE_SPEED);
    take("SIEGE_TIME_SPEED_PHYSICS", SIEGE_TIME_SPEED_PHYSICS);
    take("SIEGE_COEFF_DAMAGE_GLOBAL", SIEGE_COEFF_DAMAGE_GLOBAL);
    take("SIEGE_COEFF_DAMAGE_COLLISION", SIEGE_COEFF_DAMAGE_COLLISION);
    take("SIEGE_COEFF_DAMAGE_SPECIAL", SIEGE_COEFF_DAMAGE_SPECIAL);
    take("SIEGE_PROJECTILE_DURABILITY", SIEGE_PROJECTILE_DURABILITY);
    take("SIEGE_TREASURE_DURABILITY", SIEGE_TREASURE_DURABILITY);
    take("SIEGE_TREASURE_FORCE_TOLERANCE", SIEGE_TREASURE_FORCE_TOLERANCE);
    // The pairs hold pointers, so assigning through the loop's copies still reaches the members. A
    // missing address is passed over without a log entry.
    for (auto [key, field] :
         {std::pair{"GAME_WEB_URL", &GAME_WEB_URL}, std::pair{"GAME_ICON_URL", &GAME_ICON_URL}})
        if (const json* value = find(values, key); value && value->is_string())
            *field = value->get<std::string>();

    const json* items = find(config, "items");
    // The numbers above are applied by now; without an items object the earlier tables and prices
    // stay.
    if (!items || !items->is_object()) return;
    if (const json* list = find(*items, "projectiles"); list && list->is_array())
        projectiles_ = readTable(*list);
    if (const json* list = find(*items, "blockMaterials"); list && list->is_array())
        blockMaterials_ = readTable(*list);
    // A new list replaces the old one as a whole, so anyone still sharing the previous pointer
    // goes on reading unchanged prices.
    prices = std::make_shared<const PriceList>(*items);
}

ItemProps Conf::getProjectileProps(int id) const { return lookup(projectiles_, id, "projectile"); }
ItemProps Conf::getBlockMaterialProps(int id) const { return lookup(blockMaterials_, id, "block material"); }
