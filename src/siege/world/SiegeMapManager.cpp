/*
 * Forwards folder listings to the asynchronous file layer, and hands level records, converted to
 * lists, to the context's world.
 */
#include "siege/world/SiegeMapManager.h"

#include "global/Const.h"
#include "global/Log.h"
#include "platform/host/Files.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/LevelMapData.h"
#include "siege/world/SiegeWorld.h"

void SiegeMapManager::retrieveSingleMapsList(Listing onReady) {
    retrieveMaps(std::move(onReady), std::string(Const::PATH_SINGLES), false);
}

void SiegeMapManager::retrieveMaps(Listing onReady, const std::string& folder, bool inStorage) {
    // The guard ties the callback to this manager's lifetime, which dispose() ends.
    Files::listAsync(inStorage ? Files::Root::storage : Files::Root::app, folder, std::move(onReady),
                     life_.guard());
}

void SiegeMapManager::loadLevelFromMapData(const MapData& mapData, bool init) {
    // A manager made without a context ends here with a logged error.
    SiegeWorld* world = context_ ? context_->world() : nullptr;
    if (!world) {
        error("A level can only be loaded into a world");
        return;
    }
    world->loadLevel(LevelMapData::toLevelLists(mapData), init);
}

void SiegeMapManager::dispose() {
    life_.end();
    context_ = nullptr;
}
