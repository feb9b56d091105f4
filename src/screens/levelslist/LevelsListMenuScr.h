#pragma once
// The campaign map: one page of ten levels at a time over a map picture, ten pages for the levels
// 1 to 100. The player turns pages by swiping or with the pager under the map, starts a game by
// tapping an open level, and once the multiplayer is open switches to build mode, where a level
// with stars opens its panel to edit it, test it or send it as a new game. A hidden spot on the
// map leads to the multiplayer. On entry the map shows the tips that belong to the progress.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/model/GameMode.h"
#include "data/model/MapData.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"
#include "siege/world/SiegeMapManager.h"
#include "ui/screen/BaseMenuScr.h"

class AdvancedAssetsManager;
class Image;
class LevelButton;
class LevelButtonPointerArrow;
class LoadingAnimation;
class MyLevelsItemDetailsPopup;
class Quad;
class RebuildingButton;
class Sprite;
class Texture;
class TextureButton;
class TouchEvent;

class LevelsListMenuScr : public BaseMenuScr {
public:
    static constexpr int PAGES = 10, LEVELS_PER_PAGE = 10;
    static constexpr float PICTURE_W = 1280;
    static constexpr std::array<Point, 10> bLocations{{{149, 193},
                                                       {168, 485},
                                                       {381, 308},
                                                       {340, 102},
                                                       {521, 77},
                                                       {572, 474},
                                                       {744, 260},
                                                       {895, 87},
                                                       {855, 509},
                                                       {1028, 243}}};
    static constexpr Rect CAVE{1070, 350, 130, 160};
    static constexpr float BUILD_BUTTON_FROM_RIGHT = 150, BUILD_BUTTON_Y = 130;
    static constexpr float SCROLL_PADDING_LEFT = 40, SCROLL_OFF = 35, PAGER_BOTTOM = 20;
    static constexpr float MAP_MARGIN = 10;
    static constexpr float DRAG_THRESHOLD = 50, SWIPE_DISTANCE = 300, SWIPE_STEP = 20;
    static constexpr double LVL_BUTTON_ANIM_PERIOD = 0.022;
    static constexpr std::uint32_t NUMBER_LOCKED = 0x82441D, NUMBER_OPEN = 0x25AB0A;

    LevelsListMenuScr();
    ~LevelsListMenuScr() override;

    bool builderMode() const { return builderMode_; }
    void setBuilderMode(bool value);
    bool multiplayerUnlocked() const;
    void onItemClick(int levelNum);

    // The page shown, 0 to 9.
    int crrMap() const { return crrMap_; }
    // A turned page waits for its picture.
    bool loadingPicture() const { return loading_ != nullptr; }
    bool assetsReady() const { return assetsReady_; }
    bool filesReady() const { return filesReady_; }
    const std::vector<LevelButton*>& levelButtons() const { return buttons_; }
    LevelButtonPointerArrow* pointerArrow() const { return arrow_.get(); }
    RebuildingButton* rebuildingButton() const { return rebuildBtn_; }
    MyLevelsItemDetailsPopup* buildPopup() const { return popup_; }
    DisplayObject* cave() const;
    Sprite* mapContainer() const { return map_; }
    std::array<TextFormat, 2> LVL_NUMBER_TEXT_FORMATS() const;
    // The page the map opens on, from the level just played, the page kept and the progress.
    static int startPage(int levelJustPlayed, int keptPage, int progress);

    void dispose() override;

protected:
    void initialize() override;
    void onBackButton() override;
    void goBack(std::optional<std::string> target = std::nullopt) override;
    void animateOut(bool hideBg, std::function<void()> completion) override;

private:
    void onAssetsProgress(float ratio);
    void buildPage();
    void fitPicture(std::shared_ptr<Texture> texture);
    void buildPager();
    void showPointerArrow();
    void askForTips();
    void onTouch(TouchEvent& e);
    void onTap(const DisplayObject* target);
    void snapBack();
    void turnBy(int direction);
    void turnTo(int page);
    void slideOut(float toX);
    void loadCrrMap();
    void showNextMap();
    void onBuildButton();
    void onCave();
    std::optional<MapData> readCampaignLevel(int levelNum);
    std::optional<MapData> readRebuildOrCampaign(int levelNum, std::string& fileName);
    void onClickRebuildEdit();
    void onClickRebuildTest();
    void onClickRebuildChallenge();
    void launchBuildGame(GameMode mode);
    void leaveWith(std::function<void()> dispatch);

    std::unique_ptr<AdvancedAssetsManager> assets_;
    SiegeMapManager lister_;
    std::vector<std::string> files_;
    bool assetsReady_ = false;
    bool filesReady_ = false;
    bool builderMode_ = false;
    int crrMap_ = 0;
    float mapRestY_ = 0;

    LoadingAnimation* loading_ = nullptr;
    Sprite* map_ = nullptr;
    Image* picture_ = nullptr;
    std::vector<LevelButton*> buttons_;
    // Made once; held here while it is off the map.
    std::shared_ptr<LevelButtonPointerArrow> arrow_;
    RebuildingButton* rebuildBtn_ = nullptr;
    Quad* cave_ = nullptr;
    Sprite* pager_ = nullptr;
    Image* thumb_ = nullptr;
    MyLevelsItemDetailsPopup* popup_ = nullptr;

    float movedX_ = 0;
    float lastStepX_ = 0;
    bool turning_ = false;
    // The map fades out as the screen leaves; nothing may take that tween away from it since its
    // end is what takes the player on.
    bool leaving_ = false;
    Lifetime life_;
};
