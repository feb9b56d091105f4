/*
 * Keeps one picture in a scaled container, either a placeholder or a decoded file, with an
 * optional frame and a status label stacked over it. A load reads the file at once, leaves the
 * decoding to a later task and swaps the picture in when that succeeds. Clearing, loading and
 * disposing all raise a shared load number, which the task compares with its own, so a result that
 * has been overtaken is dropped.
 */
#include "ui/component/LevelPreview.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/utils/yield.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/controls/Label.h"
#include "platform/core/FrameTasks.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/host/Bitmap.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr std::uint32_t PLACEHOLDER_COLOR = 0x48C5FF;
constexpr std::uint32_t STATUS_COLOR = 0x236B8D;
constexpr double FADE_IN = 0.3;
}  // namespace

LevelPreview::LevelPreview(std::shared_ptr<Texture> noLevel, std::shared_ptr<Texture> frameTexture,
                           float scaleFactor)
    : noLevelTexture(std::move(noLevel)), textureFrame(std::move(frameTexture)) {
    container = add<Sprite>();
    container->setScale(scaleFactor);
    if (textureFrame) {
        frame = container->add<Image>(textureFrame);
        // The frame reaches past the photo by the padding on each side: 350 + 2 * 18 = 386 wide
        // and 270 + 2 * 18 = 306 high.
        frame->setWidth(PHOTO_W + 2 * PADDING_X);
        frame->setHeight(PHOTO_H + 2 * PADDING_Y);
    }
    showPlaceholder();
}

// Only a picture decoded from a file comes with its own texture. A placeholder leaves that null,
// which is what makes showsFile() false.
void LevelPreview::setPhoto(std::shared_ptr<DisplayObject> photo, std::shared_ptr<Texture> own) {
    if (photo_) photo_->removeFromParent(true);
    ownTexture_ = std::move(own);  // the old file texture goes with its picture
    photo_ = std::move(photo);
    photo_->setWidth(PHOTO_W);
    photo_->setHeight(PHOTO_H);
    container->addChild(photo_);
    if (frame) {
        photo_->setPosition(PADDING_X, PADDING_Y);
        // addChild() has put the photo on top, so the frame and then the label are raised again:
        // photo, frame, label from back to front.
        container->setChildIndex(frame, container->numChildren() - 1);
    } else {
        photo_->setPosition(0, 0);
    }
    if (label && label->parent() == container)
        container->setChildIndex(label.get(), container->numChildren() - 1);
}

void LevelPreview::showPlaceholder() {
    if (noLevelTexture) {
        setPhoto(std::make_shared<Image>(noLevelTexture));
    } else {
        setPhoto(std::make_shared<Quad>(PHOTO_W, PHOTO_H, PLACEHOLDER_COLOR));
    }
}

const std::string& LevelPreview::statusText() const { return label ? label->text() : empty_; }

void LevelPreview::setStatus(const std::string& text) {
    if (!label) {
        label = std::make_shared<Label>();
        TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
        format.color = STATUS_COLOR;
        label->setTextFormat(format);
        label->setTouchable(false);
        label->setX(PADDING_X);
        label->setWidth(PHOTO_W);
        container->addChild(label);
    }
    label->setText(text);
    label->validate();
    // Centred over the photo in whole units: a label 41 high gives 18 + (229 >> 1) = 132.
    label->setY(
        static_cast<float>(static_cast<int>(PADDING_Y + (static_cast<int>(PHOTO_H - label->height()) >> 1))));
}

void LevelPreview::clear() {
    ++loadId_;
    showPlaceholder();
    setStatus("");
}

void LevelPreview::setLoadingState() {
    ++loadId_;
    showPlaceholder();
    setStatus(LOADING);
}

void LevelPreview::unavailable() {
    showPlaceholder();
    setStatus(UNAVAILABLE);
}

void LevelPreview::load(const std::optional<std::filesystem::path>& file) {
    const int id = ++loadId_;
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    if (!file || !std::filesystem::exists(*file, ec)) {
        unavailable();
        return;
    }
    // Kept for the task's log line. A task that passes the load number check belongs to the latest
    // load, so this is still its own path.
    path = file->string();
    setStatus(LOADING);
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has the fail bit without the eof bit and ends here.
    if (!in.good() && !in.eof()) {
        Log::error("Couldn't load file data:  filename: " + path + " e:" + std::strerror(errno));
        unavailable();
        return;
    }
    // Decoded beside the frames; the result arrives on a later frame.
    FrameTasks::later(
        [this, id, bytes = std::move(bytes)] {
            if (id != loadId_) return;
            std::optional<Bitmap> bitmap = Bitmap::decode(bytes);
            if (!bitmap) {
                Log::warn("couldn't load preview from " + path + "\nee=null");
                unavailable();
                yield([this] { AppContext::singleton().uiJuggler->tween(photo_.get(), FADE_IN).alpha(1); }, 1,
                      guard());
                photo_->setAlpha(0);
                return;
            }
            auto texture = Texture::fromBitmap(*bitmap);
            // The texture goes in twice: the image draws it, and ownTexture_ marks the picture as
            // a file's.
            setPhoto(std::make_shared<Image>(texture), texture);
            setStatus("");
            photo_->setAlpha(0);
            AppContext::singleton().uiJuggler->tween(photo_.get(), FADE_IN).alpha(1);
        },
        guard());
}

void LevelPreview::dispose() {
    ++loadId_;
    if (photo_) photo_->removeFromParent(true);
    photo_.reset();
    ownTexture_.reset();
    Sprite::dispose();
}
