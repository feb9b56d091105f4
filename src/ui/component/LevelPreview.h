#pragma once
// The picture of a level in a frame. It reads and decodes a picture file and fades it in, shows
// a placeholder with "LOADING..." or "PREVIEW UNAVAILABLE" while there is no picture, and waits
// when its owner fetches the file elsewhere. Laid out in its own units and scaled by the owner.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

class Label;

class LevelPreview : public Sprite {
public:
    static constexpr float PHOTO_W = 350, PHOTO_H = 270;
    static constexpr float PADDING_X = 18, PADDING_Y = 18;
    static constexpr const char* LOADING = "LOADING...";
    static constexpr const char* UNAVAILABLE = "PREVIEW UNAVAILABLE";

    LevelPreview(std::shared_ptr<Texture> noLevelTexture, std::shared_ptr<Texture> textureFrame,
                 float scaleFactor);

    void clear();
    void setLoadingState();
    // The file's picture; the placeholder and "PREVIEW UNAVAILABLE" without one.
    void load(const std::optional<std::filesystem::path>& file);

    const std::string& statusText() const;
    DisplayObject* photo() const { return photo_.get(); }
    // Whether the picture shown came from a file.
    bool showsFile() const { return ownTexture_ != nullptr; }
    void dispose() override;

private:
    void setPhoto(std::shared_ptr<DisplayObject> photo, std::shared_ptr<Texture> own = nullptr);
    void showPlaceholder();
    void setStatus(const std::string& text);
    void unavailable();

    Sprite* container;
    std::shared_ptr<Label> label;
    std::shared_ptr<DisplayObject> photo_;
    std::shared_ptr<Texture> ownTexture_;
    Image* frame = nullptr;
    std::shared_ptr<Texture> noLevelTexture;
    std::shared_ptr<Texture> textureFrame;
    std::string path;
    int loadId_ = 0;  // a newer load makes an older decode worthless
    std::string empty_;
};
