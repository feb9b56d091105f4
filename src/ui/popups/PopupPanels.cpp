/*
 * Makes nine-slice panels from a named texture and a centre rectangle, both fitted to the app's
 * scale factor.
 */
#include "ui/popups/PopupPanels.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"

namespace {
// At scale 2 the centre {155, 42, 10, 10} becomes {310, 84, 20, 20}. Without assets the texture is
// null.
std::shared_ptr<Scale9Image> panel(const char* texture, Rect centre) {
    AppContext& c = AppContext::singleton();
    const float s = c.scaleFactor();
    std::shared_ptr<Texture> t = c.assets ? c.assets->getTexture(texture) : nullptr;
    return std::make_shared<Scale9Image>(
        Scale9Textures{t, Rect{centre.x * s, centre.y * s, centre.width * s, centre.height * s}});
}
}  // namespace

std::shared_ptr<Scale9Image> PopupPanels::message() { return panel("listRowElementBg", {155, 42, 10, 10}); }

std::shared_ptr<Scale9Image> PopupPanels::help() { return panel("help/monkey-pad", {475, 110, 5, 20}); }
