/*
 * Looks pictures up through the context's asset manager, asked for anew at each call, and builds
 * plain replacements when there is none. Callers therefore always need to allow for a null
 * texture, while images and clips can be laid out either way.
 */
#include "siege/graphics/WorldArt.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/display/MovieClip.h"
#include "siege/world/ISiegeContext.h"

std::shared_ptr<Image> WorldArt::image(ISiegeContext& context, const std::string& entry, bool touchable,
                                       const std::string& atlas) {
    if (AdvancedAssetsManager* assets = context.assets())
        return assets->getAtlasImage(entry, atlas, touchable);
    // An image without a texture has no size to take over, so it is set by hand.
    auto image = std::make_shared<Image>(nullptr);
    image->setQuadSize(1, 1);
    image->setTouchable(touchable);
    return image;
}

std::shared_ptr<MovieClip> WorldArt::movie(ISiegeContext& context, const std::string& prefix, float fps,
                                           const std::string& atlas) {
    if (AdvancedAssetsManager* assets = context.assets()) return assets->getAtlasMovie(prefix, atlas, fps);
    // One null frame, so that the clip is not without frames; the frame rate is kept.
    auto clip = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{nullptr}, fps);
    clip->setQuadSize(1, 1);
    return clip;
}

std::shared_ptr<Texture> WorldArt::texture(ISiegeContext& context, const std::string& entry,
                                           const std::string& atlas) {
    AdvancedAssetsManager* assets = context.assets();
    return assets ? assets->getAtlasTexture(entry, atlas) : nullptr;
}
