#pragma once
// The abilities a hook of a projectile can name. Each is an operation of SpecialMethods; the
// table says for the logs what each is called.

#include <array>
#include <cstdint>
#include <string_view>

enum class Ability : std::uint8_t {
    none,
    shootApart,
    boostTo,
    rocketOnCollision,
    drop,
    die,
    explode,
    nukeEnferframe,
    powerWind,
    powerWindContact,
    acidBurst,
    acidDropInit,
    contactAcidBurn,
    acidDropDie,
    magmaBallOnAppear,
    magmaBallFirstCollision,
    magmaBallEnterframe,
    magmaContactBurn,
};

inline constexpr std::array<std::string_view, 18> ABILITY_NAMES{
    "none",
    "shootApart",
    "boostTo",
    "rocketOnCollision",
    "drop",
    "die",
    "explode",
    "nukeEnferframe",
    "powerWind",
    "powerWindContact",
    "acidBurst",
    "acidDropInit",
    "contactAcidBurn",
    "acidDropDie",
    "magmaBallOnAppear",
    "magmaBallFirstCollision",
    "magmaBallEnterframe",
    "magmaContactBurn",
};

constexpr std::string_view abilityName(Ability a) { return ABILITY_NAMES[static_cast<std::size_t>(a)]; }
