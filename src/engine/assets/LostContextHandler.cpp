/*
 * Counts asset managers down after a new GPU context and calls back when the count reaches zero.
 * Managers enter and leave a list of plain pointers through the static callbacks, so a manager
 * must report its disposal before it dies. onGpuContextCreated copies that list into the set being
 * waited for; each restored or disposed manager then leaves the set and lowers the count. With
 * three managers the count goes 3, 2, 1, 0, and the last step resumes rendering.
 */
#include "engine/assets/LostContextHandler.h"

#include <algorithm>
#include <string>

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/Log.h"
#include "platform/core/FrameTasks.h"

LostContextHandler::LostContextHandler(std::function<void()> onAllTexturesRestored)
    : onAllTexturesRestoredCallback(std::move(onAllTexturesRestored)) {}

// The callbacks capture this handler, so they must not outlive it. A handler that was never
// connected leaves them alone, as they may belong to another.
LostContextHandler::~LostContextHandler() {
    if (!connected) return;
    AdvancedAssetsManager::onInitializedCallback = nullptr;
    AdvancedAssetsManager::onDisposedCallback = nullptr;
    AdvancedAssetsManager::onTexturesRestoredCallback = nullptr;
}

void LostContextHandler::connect() {
    connected = true;
    AdvancedAssetsManager::onInitializedCallback = [this](auto& m) { onAdvancedAssetsManagerInitialized(m); };
    AdvancedAssetsManager::onDisposedCallback = [this](auto& m) { onAdvancedAssetsManagerDisposed(m); };
    AdvancedAssetsManager::onTexturesRestoredCallback = [this](auto& m) {
        onAdvancedAssetsManagerRestored(m);
    };
}

void LostContextHandler::onAdvancedAssetsManagerInitialized(AdvancedAssetsManager& manager) {
    // A manager whose init runs twice is kept once; a second entry would make the next restoration
    // wait for two reports from it.
    if (std::find(managers.begin(), managers.end(), &manager) != managers.end()) {
        error("Initing AdvancedAssetsManager multiple times...");
        return;
    }
    Log::print("Registering new " + manager.toString() + " to LostContextHandler");
    managers.push_back(&manager);
}

void LostContextHandler::onAdvancedAssetsManagerDisposed(AdvancedAssetsManager& manager) {
    Log::print("Unregistering old " + manager.toString() + " from LostContextHandler");
    std::erase(managers, &manager);
    // A manager that goes while its textures are being restored will never report them.
    if (std::erase(waitingFor, &manager) > 0) {
        --_managersDown;
        if (_managersDown <= 0) allRestored();
    }
}

void LostContextHandler::onGpuContextCreated() {
    // Count and set come from the same list at the same moment. A manager that registers
    // afterwards does not raise the count.
    _managersDown = static_cast<int>(managers.size());
    waitingFor = managers;
    Log::print("GPU context was created again; waiting for " + std::to_string(_managersDown) +
               " asset managers to restore their textures");
    if (_managersDown == 0 && onAllTexturesRestoredCallback) {
        // Nobody will report. The caller stops rendering right after this call, so resume on the next frame.
        FrameTasks::later(
            [this] {
                // Asked again on the later frame, because another context may have been created
                // meanwhile with managers to wait for.
                if (_managersDown <= 0) allRestored();
            },
            life.guard());
    }
}

void LostContextHandler::onAdvancedAssetsManagerRestored(AdvancedAssetsManager& manager) {
    --_managersDown;
    std::erase(waitingFor, &manager);
    Log::print(manager.toString() + " has restored their textures. Waiting for " +
               std::to_string(_managersDown) + " others...");
    if (_managersDown <= 0) allRestored();
}

void LostContextHandler::allRestored() {
    if (!onAllTexturesRestoredCallback) return;
    Log::print("All managers have restored their textures. Calling onAllTexturesRestoredCallback");
    // Reset before the callback runs, so that nothing of the finished round is left when it does.
    _managersDown = 0;
    waitingFor.clear();
    onAllTexturesRestoredCallback();
}
