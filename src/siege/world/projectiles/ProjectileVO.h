#pragma once
// The descriptor from which a projectile is built: its pictures, name, material, size, body
// inset, damage pictures, death effects and the wiring of its abilities.

#include <optional>
#include <string>
#include <utility>

#include "siege/world/misc/SiegeObjectMaterial.h"
#include "siege/world/misc/SiegeObjectShape.h"
#include "siege/world/specials/AbilityDescription.h"

// Distinct from the shop's weapon record of the same name, which the data floor keeps.
namespace siege {

class ProjectileVO {
public:
    ProjectileVO(unsigned id, std::string typename_, std::string longname_, SiegeObjectMaterial material_,
                 double size_, std::optional<SiegeObjectShape> shape_ = std::nullopt,
                 std::optional<AbilityDescription> specialParams_ = std::nullopt, bool useFxOnDeath_ = true,
                 bool damageStates_ = false, double physicsInset_ = 0)
        : longname(std::move(longname_)),
          ID(id),
          typename_(std::move(typename_)),
          material(std::move(material_)),
          size(size_),
          shape(shape_),
          specialParams(std::move(specialParams_)),
          useFxOnDeath(useFxOnDeath_),
          damageStates(damageStates_),
          physicsInset(physicsInset_) {}

    // Every field, for the log; the ability description shows as the hooks it wires.
    std::string toString() const {
        return "[ProjectileVO longname=" + longname + " ID=" + std::to_string(ID) + " typename=" + typename_ +
               " material=" + material.name() + " size=" + std::to_string(size) +
               " shape=" + (shape ? std::string(SiegeObjectShapes::name(*shape)) : "null") +
               " specialParams=" + hooks() + " useFxOnDeath=" + (useFxOnDeath ? "true" : "false") +
               " damageStates=" + (damageStates ? "true" : "false") +
               " physicsInset=" + std::to_string(physicsInset) + "]";
    }

    std::string longname;
    unsigned ID;
    std::string typename_;
    SiegeObjectMaterial material;
    double size;
    std::optional<SiegeObjectShape> shape;
    std::optional<AbilityDescription> specialParams;
    bool useFxOnDeath;
    bool damageStates;
    double physicsInset;

private:
    std::string hooks() const {
        if (!specialParams) return "null";
        const AbilityDescription& d = *specialParams;
        const std::pair<const char*, Ability> wired[] = {
            {"onAppear", d.onAppear},       {"onEnterFrame", d.onEnterFrame}, {"onContact", d.onContact},
            {"onCollision", d.onCollision}, {"onDeath", d.onDeath},           {"onActivate", d.onActivate}};
        std::string out;
        for (const auto& [hook, ability] : wired) {
            if (ability == Ability::none) continue;
            out += (out.empty() ? "" : ",") + std::string(hook) + ":" + std::string(abilityName(ability));
        }
        return "{" + out + "}";
    }
};

}  // namespace siege
