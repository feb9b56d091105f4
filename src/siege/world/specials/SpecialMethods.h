#pragma once
// The special abilities: split into seeds, boost to the tap, swell and drop, spin, burn, acid
// and explosions. Each takes the owner, the context and the owner's parameters, then the other
// object (contact and hit hooks) or the tap position in world display coordinates (tap hook).

#include "siege/world/specials/Ability.h"
#include "siege/world/specials/AbilityParams.h"

class ISiegeContext;
class SiegeObject;

class SpecialMethods {
public:
    SpecialMethods() = delete;

    static void run(Ability ability, SiegeObject& owner, ISiegeContext& context, AbilityParams& params,
                    SiegeObject* other = nullptr, double x = 0, double y = 0);

    static void shootApart(SiegeObject& owner, ISiegeContext& context, AbilityParams& p, double x, double y);
    static void boostTo(SiegeObject& owner, ISiegeContext& context, AbilityParams& p, double x, double y);
    static void rocketOnCollision(SiegeObject& owner, ISiegeContext& context, AbilityParams& p);
    static void drop(SiegeObject& owner, ISiegeContext& context);
    static void die(SiegeObject& owner);
    static void explode(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p);
    static void nukeEnferframe(SiegeObject& owner);
    static void powerWind(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p);
    static void powerWindContact(SiegeObject& owner, SiegeObject& other);
    static void acidBurst(SiegeObject& owner, ISiegeContext& context);
    static void acidDropInit(SiegeObject& owner);
    static void contactAcidBurn(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p,
                                SiegeObject& other);
    static void acidDropDie(SiegeObject& owner, ISiegeContext& context);
    static void magmaBallOnAppear(SiegeObject& owner, ISiegeContext& context, AbilityParams& p, bool first);
    static void magmaBallFirstCollision(AbilityParams& p);
    static void magmaBallEnterframe(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p);
    static void magmaContactBurn(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p,
                                 SiegeObject& other);
};
