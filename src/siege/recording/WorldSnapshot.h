#pragma once
// The state of every live object after the last good physics step, by uid, so that a failed
// step can be undone. The slots are reused from step to step.

#include <vector>

#include "siege/recording/ObjectSnapshot.h"

class SiegeWorld;

class WorldSnapshot {
public:
    // Saves every live object.
    void save(SiegeWorld& world);
    // Puts every object back; an object that has no record (it came after the save) is removed.
    void restore(SiegeWorld& world);

    std::size_t objectListLen() const { return slots_.size(); }
    const ObjectSnapshot* at(unsigned uid) const {
        return uid < slots_.size() && slots_[uid].filled ? &slots_[uid].record : nullptr;
    }

private:
    struct Slot {
        ObjectSnapshot record;
        bool filled = false;
    };
    std::vector<Slot> slots_;
};
