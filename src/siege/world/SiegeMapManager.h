#pragma once
// Where the levels lie and how they are named (the statics of LevelFiles), with the work that
// needs a world: listing the campaign folder for the campaign map, and handing a level record to
// the siege world to be built. Each world owns one, made with its context; the campaign map
// makes one without a context only to list the campaign folder.
//
//     SiegeMapManager lister;
//     lister.retrieveSingleMapsList([](const std::vector<std::string>& names) { ... });

#include <functional>
#include <string>
#include <vector>

#include "data/model/LevelFiles.h"
#include "data/model/MapData.h"
#include "platform/core/Lifetime.h"

class ISiegeContext;

class SiegeMapManager : public LevelFiles {
public:
    using Listing = std::function<void(const std::vector<std::string>& names)>;

    explicit SiegeMapManager(ISiegeContext* context = nullptr) : context_(context) {}
    ~SiegeMapManager() { dispose(); }
    SiegeMapManager(const SiegeMapManager&) = delete;
    SiegeMapManager& operator=(const SiegeMapManager&) = delete;

    // The campaign folder's entries, sorted by name, on a later frame; dropped after dispose().
    void retrieveSingleMapsList(Listing onReady);
    // A storage folder is made when it is missing; the application directory is only read.
    void retrieveMaps(Listing onReady, const std::string& folder, bool inStorage);
    // Builds the level in the world; init is false when the same level is restarted.
    void loadLevelFromMapData(const MapData& mapData, bool init = true);
    void dispose();

private:
    ISiegeContext* context_;
    Lifetime life_;
};
