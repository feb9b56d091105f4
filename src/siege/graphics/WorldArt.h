#pragma once
// Pictures of the world from the siege atlas. Without an asset manager (the world run without a
// window) every picture is an empty stand-in of unit size, so that sizes and layouts still hold.

#include <memory>
#include <string>

class ISiegeContext;
class Image;
class MovieClip;
class Texture;

class WorldArt {
public:
    WorldArt() = delete;
    static constexpr const char* ATLAS = "atlas_siege";
    static constexpr const char* ATLAS_BACKGROUND = "atlas_siege_bg";

    static std::shared_ptr<Image> image(ISiegeContext& context, const std::string& entry,
                                        bool touchable = false, const std::string& atlas = ATLAS);
    static std::shared_ptr<MovieClip> movie(ISiegeContext& context, const std::string& prefix, float fps,
                                            const std::string& atlas = ATLAS);
    // None without pictures.
    static std::shared_ptr<Texture> texture(ISiegeContext& context, const std::string& entry,
                                            const std::string& atlas = ATLAS);
};
