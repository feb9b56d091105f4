/*
 * Lookups probe linearly from a key's home slot and stop at the first empty one, so a run of pairs
 * must never contain a hole; erase closes the one it makes. Key 0 marks an empty slot and cannot
 * be stored. Pointers and references to pairs hold only until the next findOrInsert or erase,
 * which may move them.
 */
#include "siege/physics/adapter/PairTable.h"

#include <utility>

ContactPair* PairTable::find(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        if (slots_[i].key == key) return &slots_[i];
        if (slots_[i].key == 0) return nullptr;
    }
}

ContactPair& PairTable::findOrInsert(std::uint64_t key, bool& inserted) {
    // Staying at most half full guarantees an empty slot that ends each probe. With 4096 slots the
    // 2049th pair doubles the table, which keeps the size a power of two, as the mask requires.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        if (slots_[i].key == key) {
            inserted = false;
            return slots_[i];
        }
        if (slots_[i].key == 0) {
            slots_[i] = ContactPair{};
            slots_[i].key = key;
            ++count_;
            inserted = true;
            return slots_[i];
        }
    }
}

void PairTable::erase(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = home(key);
    while (slots_[i].key != key) {
        if (slots_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    // Backward shift: pull later members of the run into the hole so that lookups stay whole.
    std::size_t hole = i;
    for (std::size_t j = (i + 1) & mask; slots_[j].key != 0; j = (j + 1) & mask) {
        const std::size_t h = home(slots_[j].key);
        // A pair may move only if its home is not after the hole, counted around the wrap. With
        // the hole at 5 and j at 7, home 4 moves and home 6 stays.
        const bool movable = hole <= j ? (h <= hole || h > j) : (h <= hole && h > j);
        if (movable) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = ContactPair{};
    --count_;
}

void PairTable::clear() {
    for (auto& s : slots_) s = ContactPair{};
    count_ = 0;
}

void PairTable::grow() {
    std::vector<ContactPair> old(slots_.size() * 2);
    std::swap(old, slots_);
    count_ = 0;
    for (const auto& s : old) {
        if (s.key == 0) continue;
        bool inserted = false;
        findOrInsert(s.key, inserted) = s;
    }
}
