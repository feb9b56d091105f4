#pragma once
// One campaign level on a page of the campaign map, and the bouncing arrow over the frontier
// level. A button shows a marker for the mode and the player's record, the level number in green
// when the level can be opened in the mode and in brown otherwise, and in play mode the stars
// won. It decides nothing: the map reads which button a tap hit and acts on its record. Both live
// in the map's picture units.

#include <array>
#include <memory>

#include "data/model/UserCampaignMapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class AdvancedAssetsManager;
class Image;
class Juggler;
class Quad;

class LevelButton : public Sprite {
public:
    static constexpr float MAX_W = 200, MAX_H = 200;
    static constexpr float TOUCH_W = 200, TOUCH_H = 150;
    static constexpr const char* ATLAS = "singleplayer";

    // formats: 0 for a level that cannot be opened in the mode, 1 for one that can.
    LevelButton(UserCampaignMapData data, AdvancedAssetsManager& assets, std::array<TextFormat, 2> formats,
                double delay, bool rebuildMode, Juggler& juggler, float scaleFactor);

    const UserCampaignMapData& data() const { return data_; }
    void setData(const UserCampaignMapData& data);
    bool rebuildMode() const { return rebuildMode_; }
    void setRebuildMode(bool value);
    void animateIn(double delay);

    // What the map tests a tap against.
    DisplayObject& touchArea() const;
    Image* preview() const { return preview_; }
    TextField* number() const { return number_; }
    Image* stars() const { return stars_; }
    void dispose() override;

private:
    void show();
    void setPreviewTexture(const std::string& name);
    bool opensInMode() const;

    UserCampaignMapData data_;
    AdvancedAssetsManager& assets_;
    std::array<TextFormat, 2> formats_;
    Juggler& juggler_;
    float scaleFactor_;
    bool rebuildMode_;
    Image* preview_ = nullptr;
    TextField* number_ = nullptr;
    Image* stars_ = nullptr;
    Quad* touch_ = nullptr;
};

class LevelButtonPointerArrow : public Sprite {
public:
    static constexpr float BELOW_POINT = 30;
    static constexpr double POSE_SECONDS = 0.3;

    LevelButtonPointerArrow(std::shared_ptr<Image> image, Juggler& juggler);
    Image* image() const { return image_; }
    void dispose() override;

private:
    void nextPose();

    Image* image_;
    Juggler& juggler_;
    std::size_t pose_ = 0;
};
