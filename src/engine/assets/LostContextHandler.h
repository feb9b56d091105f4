#pragma once
// Holds rendering back after the GPU context was created again, until every live asset manager
// has its textures back. Managers register themselves in `init` and leave in `dispose` through
// the static callbacks of AdvancedAssetsManager, which connect() points here.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Lifetime.h"

class AdvancedAssetsManager;

class LostContextHandler {
public:
    explicit LostContextHandler(std::function<void()> onAllTexturesRestored);
    ~LostContextHandler();
    LostContextHandler(const LostContextHandler&) = delete;
    LostContextHandler& operator=(const LostContextHandler&) = delete;

    // Sets the three static callbacks of AdvancedAssetsManager to this handler.
    void connect();

    void onAdvancedAssetsManagerInitialized(AdvancedAssetsManager& manager);
    void onAdvancedAssetsManagerDisposed(AdvancedAssetsManager& manager);
    void onGpuContextCreated();
    void onAdvancedAssetsManagerRestored(AdvancedAssetsManager& manager);

    int managersDown() const { return _managersDown; }
    std::size_t managersCount() const { return managers.size(); }

private:
    void allRestored();

    std::function<void()> onAllTexturesRestoredCallback;
    int _managersDown = 0;
    std::vector<AdvancedAssetsManager*> managers;
    // Those of the current restoration that have not reported yet.
    std::vector<AdvancedAssetsManager*> waitingFor;
    bool connected = false;
    Lifetime life;
};
