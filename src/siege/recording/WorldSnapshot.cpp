/*
 * Copies the state of the world's objects into slots indexed by uid and writes it back on request.
 * A restore moves or removes objects that are present; it does not recreate one that has gone
 * since the save.
 */
#include "siege/recording/WorldSnapshot.h"

#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/Projectile.h"

void ObjectSnapshot::take(SiegeObject& o) {
    uid = o.uid();
    x = o.x();
    y = o.y();
    r = o.rotation();
    vX = o.physics ? o.physics->velocityX() : 0;
    vY = o.physics ? o.physics->velocityY() : 0;
    tR = o.physics ? o.physics->torque() : 0;
    // Slots are reused, so a size left by an earlier object must be cleared.
    if (Projectile* p = o.asProjectile())
        size = p->size();
    else
        size.reset();
}

void ObjectSnapshot::ApplyTo(SiegeObject& o) const {
    o.setX(x);
    o.setY(y);
    o.setRotation(r);
    if (!o.physics) return;
    o.physics->setVelocity(vX, vY);
    o.physics->setTorque(tR);
    if (Projectile* p = o.asProjectile(); p && size) p->setSize(*size);
}

void WorldSnapshot::save(SiegeWorld& world) {
    for (Slot& s : slots_) s.filled = false;
    std::size_t used = 0;
    for (const auto& o : world.objects()) {
        const unsigned uid = o->uid();
        // Uids 2 and 5 give six slots, of which 0, 1, 3 and 4 stay unfilled and read as no record.
        if (uid >= slots_.size()) slots_.resize(uid + 1);
        slots_[uid].record.take(*o);
        slots_[uid].filled = true;
        if (uid + 1 > used) used = uid + 1;
    }
    // Exactly one slot past the largest uid saved; the vector keeps its memory.
    slots_.resize(used);
}

void WorldSnapshot::restore(SiegeWorld& world) {
    auto& objects = world.objects();
    for (std::size_t i = 0; i < objects.size();) {
        SiegeObject& o = *objects[i];
        const ObjectSnapshot* record = at(o.uid());
        if (!record) {
            // The index stays, because the next object moves into the freed place.
            world.removeObject(o);
            continue;
        }
        record->ApplyTo(o);
        ++i;
    }
}
