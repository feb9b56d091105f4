/*
 * Each getter fixes an entry name and leaves the fetching to get(), so callers never handle atlas
 * names.
 */
#pragma once
// Names the pictures of a level's background atlas.

#include <memory>
#include <string>

class Image;
class ISiegeContext;

class SiegeBackgroundAssets {
public:
    explicit SiegeBackgroundAssets(ISiegeContext& context) : context_(context) {}

    // The number becomes part of the entry name: 2 asks for "layer_2".
    std::shared_ptr<Image> getSiegeBackgroundLayer(int n) const { return get("layer_" + std::to_string(n)); }
    std::shared_ptr<Image> getSiegeBackgroundColorSky() const { return get("color_sky"); }
    std::shared_ptr<Image> getSiegeBackgroundColorFloor() const { return get("color_ground"); }
    std::shared_ptr<Image> getSiegeFloor() const { return get("floor"); }
    std::shared_ptr<Image> getSiegeBackgroundPalm() const { return get("decor_1"); }

private:
    std::shared_ptr<Image> get(const std::string& name) const;
    // Held by reference, so the context must outlive this object.
    ISiegeContext& context_;
};
