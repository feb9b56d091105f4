#pragma once
// The settings that the game server may change: eighteen numbers, the projectile and block
// material tables and the shop's price list. The shipped "config.json" of the application
// directory is always read through its cached copy "c" in the storage directory, which a server
// reply may replace; the user record remembers when "c" was last written, so a server's
// configuration outlives restarts and updates of the application.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/PriceList.h"

class UserDataController;

// A projectile's or block material's physical entry from the item tables.
struct ItemProps {
    int id = -1;
    std::optional<std::string> name;
    double durability = 1;
    double density = 1;
    // The ability parameters of "special", by name; numbers only.
    std::vector<std::pair<std::string, double>> special;
    bool hasSpecial = false;

    std::optional<double> param(std::string_view key) const;
};

class Conf {
public:
    static constexpr std::string_view SHIPPED_FILE = "config.json";
    static constexpr std::string_view CACHE_FILE = "c";

    static Conf& ig();

    Conf(const Conf&) = delete;
    Conf& operator=(const Conf&) = delete;

    // The level editor turns an object by this much at a time: 45 degrees.
    static constexpr double BUILDING_ROTATION_STEP = 0.785398163397448309616;

    std::string VERSION;
    int LVL_UNLOCK_MULTIPLAYER = 8;
    int LVL_UNLOCK_BET_CHANGING = 12;
    int LVL_UNLOCK_PUBLIC_CHALLENGES = 12;
    int BET_MIN = 3;
    int BET_MAX = 999999;
    int REWARD_FOR_MULTI = 333;
    int REWARD_FOR_SINGLE = 33;
    int REWARD_FOR_OLD_STAR = 0;
    double SIEGE_PHYSICS_ITERATIONS = 10;
    double SIEGE_PHYSICS_GRAVITY = -380;
    double SIEGE_TIME_BASE_SPEED = 1;
    double SIEGE_TIME_SPEED_PHYSICS = 1;
    double SIEGE_COEFF_DAMAGE_GLOBAL = 1;
    double SIEGE_COEFF_DAMAGE_COLLISION = 5;
    double SIEGE_COEFF_DAMAGE_SPECIAL = 10;
    double SIEGE_PROJECTILE_DURABILITY = 1;
    double SIEGE_TREASURE_DURABILITY = 0.25;
    double SIEGE_TREASURE_FORCE_TOLERANCE = 36;
    // The game's web site, linked from the feed post of a claimed gift, and the post's picture.
    // Optional in a configuration: one without them keeps these.
    std::string GAME_WEB_URL = "https://tarvolin.invalid";
    std::string GAME_ICON_URL = "https://tarvolin.invalid/images/fb/icon.png";

    // None until a configuration with "items" has been applied.
    std::shared_ptr<const PriceList> prices;

    // Refreshes "c" from the shipped file when the user record does not hold its time, then
    // reads and applies "c". An unreadable "c" is kept beside and replaced by the shipped file.
    void load(UserDataController& user);
    // A server's configuration object: written to "c", its time recorded, then loaded. Anything
    // but a non-empty object is ignored.
    void update(const nlohmann::json& config, UserDataController& user);

    // The first entry with the id, or a nameless fallback of durability 1 and density 1 (reported).
    ItemProps getProjectileProps(int id) const;
    ItemProps getBlockMaterialProps(int id) const;
    bool hasProjectileTable() const { return projectiles_.has_value(); }
    // The tables as the last configuration with them gave them, in the file's order; none before.
    const std::optional<std::vector<ItemProps>>& projectileTable() const { return projectiles_; }
    const std::optional<std::vector<ItemProps>>& blockMaterialTable() const { return blockMaterials_; }

    // Back to the built-in values with no tables, as before the first load.
    void resetToDefaults();
    // Applies a configuration's text; false, with nothing changed, when it is no JSON object.
    bool applyFile(std::string_view text);

private:
    Conf() = default;
    void resolveAndApply(const nlohmann::json& config);

    std::optional<std::vector<ItemProps>> projectiles_;
    std::optional<std::vector<ItemProps>> blockMaterials_;
};
