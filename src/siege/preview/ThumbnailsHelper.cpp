/*
 * Names the preview pictures of levels and challenges, draws a level into a picture off screen,
 * and stores what it draws or downloads. Saving the live world and rendering a level record differ
 * in where the world comes from, but both switch the backdrop on and go through
 * takeWorldScreenshot, which turns the level bounds into a display rectangle for takeScreenshot.
 * An empty bitmap means that nothing could be drawn, and both turn it into their own kind of
 * failure. The download reports its outcome through callbacks.
 */
#include "siege/preview/ThumbnailsHelper.h"

#include <algorithm>
#include <cmath>

#include "data/challenges/ChallengeModel.h"
#include "data/model/LevelFiles.h"
#include "data/server/ServerDataController.h"
#include "engine/display/parallax/ParalaxBackground.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderTexture.h"
#include "platform/host/Http.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/headless/HeadlessSiegeContext.h"

namespace {
// A backdrop layer may be null and is then skipped. The casts give the three different pointer
// types one common type, which the braced list needs.
void showBackdrop(GraphicalWorld& g) {
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(g.background), static_cast<DisplayObject*>(g.backgroundSolidSky),
          static_cast<DisplayObject*>(g.backgroundSolidFloor)})
        if (part) part->setVisible(true);
}
}  // namespace

std::string ThumbnailsHelper::getSingleplayerPreviewFile(int levelNum) {
    return LevelFiles::getSingleplayerPreviewFile(levelNum);
}

std::string ThumbnailsHelper::getMyRebuildPreviewFile(int levelNum) {
    return LevelFiles::getMyRebuildPreviewFile(levelNum);
}

std::string ThumbnailsHelper::getChallengePreviewFile(std::int64_t challengeId) {
    return LevelFiles::getChallengePreviewFile(challengeId);
}

// Without a server controller the base is empty, and the result begins with
// Const::URL_CH_PREVIEWS.
std::string ThumbnailsHelper::getChallengePreviewURL(std::int64_t challengeId) {
    const ServerDataController* server = AppContext::singleton().serverDataCtrl;
    const std::string base = server ? server->baseUrl() : std::string();
    return base + std::string(Const::URL_CH_PREVIEWS) + std::to_string(challengeId) +
           std::string(Const::PREVIEWS_EXTENSION);
}

std::optional<std::filesystem::path> ThumbnailsHelper::getLevelPreviewPath(int levelNum) {
    const std::string rebuilt = getMyRebuildPreviewFile(levelNum);
    // The storage directory is asked first, so a rebuild hides the shipped picture. The shipped
    // path below is returned without a check that the file exists.
    if (Files::exists(Files::Root::storage, rebuilt)) return Files::path(Files::Root::storage, rebuilt);
    return Files::path(Files::Root::app, getSingleplayerPreviewFile(levelNum));
}

Bitmap ThumbnailsHelper::takeScreenshot(DisplayObject& object, const Rect& area, float scale) {
    // Rounded, not truncated, so that a float product just under a whole number does not lose a
    // pixel: 700 by 540 at scale 0.5 gives 350 by 270.
    const int w = static_cast<int>(std::lround(area.width * scale)),
              h = static_cast<int>(std::lround(area.height * scale));
    RenderTexture target(w, h);
    if (!target.valid()) return {};
    target.clear(0, 1);
    // Maps a point x to (x - area.x) * scale, which puts the area's top left corner at pixel 0, 0.
    // With area.x = -100 and scale 0.5 the shift is 50, so x = -100 lands on 0 and x = 100 on 100.
    const Matrix toPicture{scale, 0, 0, scale, -area.x * scale, -area.y * scale};
    // The factor cancels the object's own alpha, so a half faded object (0.5) is drawn with 2. The
    // floor of 0.001 keeps an alpha of 0 from dividing by zero.
    target.draw(object, toPicture, 1 / std::max(object.alpha(), 0.001f));
    return target.readPixels();
}

Bitmap ThumbnailsHelper::takeWorldScreenshot(ISiegeContext& context, float scale) {
    // The context must already have a world, as the pointer is used unchecked.
    SiegeWorld& world = *context.world();
    // For a level from y1 = 0 to y2 = 540 the rectangle starts at display y -540 and runs 540 down
    // to 0.
    const Bounds& level = world.levelBounds;
    // From the area's top edge down: the display's y is the world's negated.
    const Rect area{static_cast<float>(level.x1()), static_cast<float>(-level.y2()),
                    static_cast<float>(level.width()), static_cast<float>(level.height())};
    return takeScreenshot(world.graphics(), area, scale);
}

FileResult ThumbnailsHelper::saveWorldScreenshot(ISiegeContext& context, const std::string& fileName,
                                                 float scale) {
    GraphicalWorld& g = context.world()->graphics();
    showBackdrop(g);
    const Bitmap picture = takeWorldScreenshot(context, scale);
    showBackdrop(g);
    const std::string file =
        std::string(Const::PATH_REBUILDS_JPG) + fileName + std::string(Const::PREVIEWS_EXTENSION);
    // An empty picture is not encoded but becomes a failed result, so that a drawing failure and a
    // write failure share the report below.
    FileResult written = !picture.empty()
                             ? Files::save(file, picture.encodeJpeg(Const::PREVIEW_JPEG_COMPRESSION))
                             : FileResult::failure("No picture of the level could be drawn");
    // The path is added to the result itself, so the caller gets the same text as the log. If the
    // file layer gives no full path, the relative name stands in.
    if (!written.ok()) {
        const auto full = Files::path(Files::Root::storage, file);
        written.error += " - " + (full ? full->string() : file);
        error(written.error);
    }
    return written;
}

std::optional<std::vector<std::uint8_t>> ThumbnailsHelper::renderLevelPreview(AdvancedAssetsManager* assets,
                                                                              const MapData& level,
                                                                              float scale) {
    // The context is local, so the world built here ends with the call, and just the encoded bytes
    // leave it.
    HeadlessSiegeContext context({}, assets);
    SiegeWorld& world = context.theWorld();
    // The picture shows the world as it stands, so the level is loaded and the background updated
    // before it is taken.
    world.mapManager().loadLevelFromMapData(level);
    world.graphics().updateBackground(0);
    showBackdrop(world.graphics());
    const Bitmap picture = takeWorldScreenshot(context, scale);
    if (picture.empty()) return std::nullopt;
    return picture.encodeJpeg(Const::PREVIEW_JPEG_COMPRESSION);
}

void ThumbnailsHelper::downloadChallengePreviewFile(const ChallengeModel& challenge,
                                                    std::function<void()> onSuccess,
                                                    std::function<void()> onFailure,
                                                    const std::optional<std::string>& file, Guard owner) {
    // File name and address are worked out before the request, and the callback holds its own copy
    // of the name, so it does not need the challenge object when the answer comes.
    const std::string target = file.value_or(getChallengePreviewFile(challenge.id));
    const std::string url = getChallengePreviewURL(challenge.id);
    Log::print("Screenshot path: " + url);
    Http::get(
        url,
        [target, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const HttpResult& r) {
            // An error page is no picture: only a successful answer is kept.
            const bool success = r.ok() && r.status >= 200 && r.status < 300 && !r.body.empty();
            // The save is tried only after a good answer: a 404 page or a 200 with an empty body
            // stops at the first test. A failed write counts as a failure too, so an answer leads
            // to one of the two callbacks and not both. Either may be empty.
            if (!success || !Files::save(target, r.body).ok()) {
                if (onFailure) onFailure();
                return;
            }
            if (onSuccess) onSuccess();
        },
        std::move(owner));
}
