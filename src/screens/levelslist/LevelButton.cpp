/*
 * Builds the marker, number and stars of one campaign level and animates them, and keeps the
 * frontier arrow bouncing. A change of record or mode goes through show(), which picks textures
 * and text but starts no animation; the caller runs animateIn() afterwards, since that reads the
 * stars show() may have created. Tweens run on a juggler shared with the owner, so both classes
 * take theirs off in dispose() before their children go.
 */
#include "screens/levelslist/LevelButton.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

namespace {
constexpr float NUMBER_Y = -10, NUMBER_BUILD_X = -50, STARS_Y = 25;
constexpr float NUMBER_H = 60;
}  // namespace

LevelButton::LevelButton(UserCampaignMapData data, AdvancedAssetsManager& assets,
                         std::array<TextFormat, 2> formats, double delay, bool rebuildMode, Juggler& juggler,
                         float scaleFactor)
    : data_(std::move(data)),
      assets_(assets),
      formats_(std::move(formats)),
      juggler_(juggler),
      scaleFactor_(scaleFactor > 0 ? scaleFactor : 1),
      rebuildMode_(rebuildMode) {
    auto marker = assets_.getAtlasImage("preview", ATLAS);
    marker->setTouchable(false);
    preview_ = addChild(std::move(marker));

    // As wide as the play-mode marker, whatever the current one is.
    const float numberW = preview_->width();
    // The box is made scaleFactor times larger and shrunk by the same factor, so it keeps its size
    // in map units: at a factor of 2 it is 120 high, drawn at 0.5. The constructor replaces a
    // factor of zero or less with 1, which keeps the division valid.
    auto number =
        std::make_shared<TextField>(numberW * scaleFactor_, NUMBER_H * scaleFactor_, "", formats_[1]);
    number->setScale(1 / scaleFactor_);
    number->setPivotX(number->boxWidth() / 2);
    number->setPivotY(number->boxHeight() / 2);
    number->setTouchable(false);
    number_ = addChild(std::move(number));

    // The one child left touchable, so a tap on the button has this invisible quad as its target.
    // It is centred on the button's origin, from (-100, -75) to (100, 75).
    auto area = std::make_shared<Quad>(TOUCH_W, TOUCH_H, 0xFFFFFF);
    area->setAlpha(0);
    area->setPosition(-TOUCH_W / 2, -TOUCH_H / 2);
    area->setName("levelTouchArea");
    touch_ = addChild(std::move(area));

    show();
    animateIn(delay);
}

DisplayObject& LevelButton::touchArea() const { return *touch_; }

void LevelButton::setData(const UserCampaignMapData& data) {
    if (data == data_) return;
    data_ = data;
    show();
}

void LevelButton::setRebuildMode(bool value) {
    if (value == rebuildMode_) return;
    rebuildMode_ = value;
    show();
}

bool LevelButton::opensInMode() const { return rebuildMode_ ? data_.rebuildable() : data_.unlocked; }

// Scale returns to 1 first so that w and h are the texture's own size. The picture is only ever
// shrunk: 250 x 300 gives 0.8 by width, still 240 high, so the height decides and the scale
// becomes 200 / 300.
void LevelButton::setPreviewTexture(const std::string& name) {
    preview_->setScale(1);
    preview_->setTexture(assets_.getAtlasTexture(name, ATLAS));
    preview_->readjustSize();
    float w = preview_->width(), h = preview_->height();
    float scale = 1;
    if (w > MAX_W) scale = MAX_W / w;
    if (h * scale > MAX_H) scale = MAX_H / h;
    preview_->setPivotX(w / 2);
    preview_->setPivotY(h / 2);
    preview_->setScale(scale);
}

void LevelButton::show() {
    std::string marker = "preview";
    if (rebuildMode_) {
        marker = !data_.rebuildable() ? "rebuildLocked"
                 : data_.rebuilt()    ? "previewRebuildEdited"
                                      : "previewRebuildUnedited";
    }
    setPreviewTexture(marker);
    setName("level" + std::to_string(data_.levelNum));

    number_->setFormat(formats_[opensInMode() ? 1 : 0]);
    number_->setText(std::to_string(data_.levelNum));
    number_->setPosition(rebuildMode_ ? NUMBER_BUILD_X : 0, NUMBER_Y);

    // Build mode leaves the stars untouched here, so that animateIn() can still fade out those
    // that were showing.
    if (rebuildMode_) return;
    if (data_.unlocked) {
        const auto picture =
            assets_.getAtlasTexture("stars" + std::to_string(std::min(data_.records.stars, 3u)), ATLAS);
        if (!stars_) {
            auto image = std::make_shared<Image>(picture);
            image->setTouchable(false);
            image->setPivotX(image->width() / 2);
            image->setPosition(0, STARS_Y);
            stars_ = addChild(std::move(image));
        } else {
            stars_->setTexture(picture);
            stars_->readjustSize();
            // Taken from the texture, because the image may still carry a scale from animateIn(),
            // such as 1.2 after a fade-out.
            stars_->setPivotX(picture->width() / 2);
        }
    } else if (stars_) {
        // A fade-in still running would bring the stars back over a locked level.
        juggler_.removeTweens(stars_);
        stars_->setAlpha(0);
    }
}

// The delay staggers only the number and stars; the marker always starts at 0.1. With a delay of
// 0.2 the number starts at 0.3 and the stars at 0.45.
void LevelButton::animateIn(double delay) {
    juggler_.removeTweens(preview_);
    preview_->setAlpha(0);
    juggler_.tween(preview_, 0.15).delay(0.1).alpha(1);

    juggler_.removeTweens(number_);
    number_->setAlpha(0);
    juggler_.tween(number_, 0.2).delay(0.1 + delay).alpha(1);

    if (!stars_) return;
    juggler_.removeTweens(stars_);
    if (!data_.unlocked || rebuildMode_) {
        if (stars_->alpha() > 0) {
            stars_->setAlpha(1);
            stars_->setScale(1);
            juggler_.tween(stars_, 0.1).delay(0.05 + delay).alpha(0).scale(1.2f);
        }
    } else {
        stars_->setAlpha(0);
        stars_->setScale(0.75f);
        juggler_.tween(stars_, 0.15).delay(0.25 + delay).alpha(1).scale(1).ease(Ease::outBack);
    }
}

void LevelButton::dispose() {
    for (DisplayObject* part : {static_cast<DisplayObject*>(preview_), static_cast<DisplayObject*>(number_),
                                static_cast<DisplayObject*>(stars_)})
        if (part) juggler_.removeTweens(part);
    Sprite::dispose();
}

namespace {
struct Pose {
    float x, y;
};
// The loop starts from the last pose and goes to the first.
constexpr std::array<Pose, 3> POSES{{{1.2f, 0.75f}, {1, 1}, {0.85f, 1.2f}}};
}  // namespace

LevelButtonPointerArrow::LevelButtonPointerArrow(std::shared_ptr<Image> image, Juggler& juggler)
    : juggler_(juggler) {
    image->setTouchable(false);
    image->setPivotX(image->width() / 2);
    // The pivot lies 30 units under the picture, so scaling also moves the arrow: its lower edge
    // hangs 36 units above the point at a vertical scale of 1.2 and 22.5 at 0.75.
    image->setPivotY(image->height() + BELOW_POINT);
    image->setScaleX(POSES[2].x);
    image->setScaleY(POSES[2].y);
    image_ = addChild(std::move(image));
    setTouchable(false);
    setName("pointerArrow");
    nextPose();
}

// Each finished tween starts the next, a full round taking 0.9 seconds. The loop goes on even
// while the arrow is off the map, until dispose() removes the tween.
void LevelButtonPointerArrow::nextPose() {
    const Pose p = POSES[pose_];
    pose_ = (pose_ + 1) % POSES.size();
    juggler_.tween(image_, POSE_SECONDS).scaleX(p.x).scaleY(p.y).then([this] { nextPose(); });
}

void LevelButtonPointerArrow::dispose() {
    juggler_.removeTweens(image_);
    Sprite::dispose();
}
