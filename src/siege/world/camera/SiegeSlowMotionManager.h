#pragma once
// The switch of slow motion. Nothing switches it on; a shot allows it, a level start forbids it.

class ISiegeContext;

class SiegeSlowMotionManager {
public:
    explicit SiegeSlowMotionManager(ISiegeContext& context) : context_(&context) {}

    // Ends slow motion when it is on, which it never is.
    void disable(bool /*forSure*/ = false) {}
    ISiegeContext* context() const { return context_; }

    bool allowed = false;

private:
    ISiegeContext* context_;
};
