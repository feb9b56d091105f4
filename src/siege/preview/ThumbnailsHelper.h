#pragma once
// The small pictures by which a level is shown before it is played: where they lie, the picture
// of a rebuilt level made from the live world, and the download of a challenge's picture from the
// game server. A rebuild preview is the level area at half scale, 350 by 270 pixels, in JPEG.
//
// renderLevelPreview makes the same picture from a level record without any screen, for tools
// that render the campaign's previews from its level files:
//
//     AdvancedAssetsManager assets;  // with "assets/siege/" and the level's background loaded
//     auto jpeg = ThumbnailsHelper::renderLevelPreview(&assets, *MapData::fromFile(false, file));

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/model/MapData.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Files.h"

class AdvancedAssetsManager;
class ChallengeModel;
class DisplayObject;
class ISiegeContext;

class ThumbnailsHelper {
public:
    ThumbnailsHelper() = delete;

    static constexpr float PREVIEW_SCALE = 0.5f;

    static std::string getSingleplayerPreviewFile(int levelNum);           // application directory
    static std::string getMyRebuildPreviewFile(int levelNum);              // storage directory
    static std::string getChallengePreviewFile(std::int64_t challengeId);  // storage directory
    static std::string getChallengePreviewURL(std::int64_t challengeId);
    // The picture to show for a campaign level: its rebuild preview when there is one, else the
    // shipped one. None only for a name the file layer refuses.
    static std::optional<std::filesystem::path> getLevelPreviewPath(int levelNum);

    // The area of the object, in its own coordinates, drawn without the object's own position
    // and scale. Empty without a GPU.
    static Bitmap takeScreenshot(DisplayObject& object, const Rect& area, float scale);
    // The level area of the world with its backdrop.
    static Bitmap takeWorldScreenshot(ISiegeContext& context, float scale);
    // Writes "rebuilds/previews jpg/" + fileName + ".jpg"; a failure is reported with the path.
    static FileResult saveWorldScreenshot(ISiegeContext& context, const std::string& fileName,
                                          float scale = 1);
    // The JPEG bytes of a level's preview, built in a world of its own on the given pictures
    // (none: the objects are not drawn); none without a GPU.
    static std::optional<std::vector<std::uint8_t>> renderLevelPreview(AdvancedAssetsManager* assets,
                                                                       const MapData& level,
                                                                       float scale = PREVIEW_SCALE);

    // Fetches the server's picture of the challenge into the file (default: its preview file).
    // An answer that is no success, or holds no picture, fails and writes nothing.
    static void downloadChallengePreviewFile(const ChallengeModel& challenge, std::function<void()> onSuccess,
                                             std::function<void()> onFailure,
                                             const std::optional<std::string>& file = std::nullopt,
                                             Guard owner = {});
};
