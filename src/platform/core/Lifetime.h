#pragma once
// The life of an owner. Listeners, tweens, delayed calls and replies hold a Guard of their
// owner and are dropped unrun once that owner has ended, whatever became of its memory.

#include <memory>

class Guard {
public:
    Guard() = default;  // unbound: lives as long as the process
    explicit Guard(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    bool alive() const { return !alive_ || *alive_; }
    bool bound() const { return alive_ != nullptr; }

private:
    std::shared_ptr<const bool> alive_;
};

class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    ~Lifetime() { *alive_ = false; }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void end() { *alive_ = false; }
    bool alive() const { return *alive_; }
    Guard guard() const { return Guard(alive_); }

private:
    std::shared_ptr<bool> alive_;
};
