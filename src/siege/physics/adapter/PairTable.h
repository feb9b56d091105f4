#pragma once
// The pairs of bodies that touch, keyed by their two ids in order. Open addressing in one array,
// so that contacts coming and going between existing bodies allocate nothing once it has grown.

#include <cstdint>
#include <vector>

class PhysicalObject;

struct ContactPair {
    std::uint64_t key = 0;  // 0: an empty slot
    // The body with the lower id; none for the ground, which has id 0.
    PhysicalObject* a = nullptr;
    PhysicalObject* b = nullptr;
    // The impulse on b (on a it is the opposite) and the sum of normal impulses, world units.
    double impulseX = 0, impulseY = 0, normal = 0;
    // The step in which the engine last reported the pair touching.
    std::uint32_t stamp = 0;
};

class PairTable {
public:
    static std::uint64_t keyOf(std::uint32_t idA, std::uint32_t idB) {
        return (static_cast<std::uint64_t>(idA) << 32) | idB;
    }

    PairTable() { slots_.resize(INITIAL_CAPACITY); }

    ContactPair* find(std::uint64_t key);
    // The pair of the key, inserted when it is new (inserted tells which).
    ContactPair& findOrInsert(std::uint64_t key, bool& inserted);
    void erase(std::uint64_t key);
    void clear();
    std::size_t size() const { return count_; }

    // Slots in order; skip those whose key is 0.
    std::vector<ContactPair>& slots() { return slots_; }

private:
    static constexpr std::size_t INITIAL_CAPACITY = 4096;
    std::size_t home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
    }
    void grow();

    std::vector<ContactPair> slots_;
    std::size_t count_ = 0;
};
