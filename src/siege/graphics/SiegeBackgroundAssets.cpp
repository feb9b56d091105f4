/*
 * Fetches each picture from the background atlas as an image ignoring touches.
 */
#include "siege/graphics/SiegeBackgroundAssets.h"

#include "siege/graphics/WorldArt.h"

std::shared_ptr<Image> SiegeBackgroundAssets::get(const std::string& name) const {
    return WorldArt::image(context_, name, false, WorldArt::ATLAS_BACKGROUND);
}
