#pragma once
// Hands out consecutive ids, starting where its owner chooses.

class UniqueIdentifiersCounter {
public:
    explicit UniqueIdentifiersCounter(int startValue) : next_(startValue) {}

    int next() { return next_++; }

private:
    int next_;
};
