#pragma once
// The build mode's two pieces on the campaign map: the button that switches between play mode
// and build mode, and the panel of one level with its number, object and target counts and
// preview, offering "Edit", "Test" and " New game ". The panel decides nothing: each button calls
// back into the map, which chooses the level file and leaves.

#include <functional>
#include <memory>
#include <string>

#include "data/model/MapData.h"
#include "platform/display/Sprite.h"
#include "ui/component/MenuScreenPopup.h"

class AdvancedAssetsManager;
class Image;
class Juggler;
class Label;
class LevelPreview;
class Quad;

// A level as the panel shows it.
struct MyLevelVO {
    std::string file;  // the campaign file
    MapData mapData;   // read from it, with its level number
};

class RebuildingButton : public Sprite {
public:
    static constexpr double SWITCH_OUT = 0.2, SWITCH_IN_DELAY = 0.5, SWITCH_IN = 0.2;
    static constexpr float DISABLED_ALPHA = 0.7f;

    RebuildingButton(AdvancedAssetsManager& assets, Juggler& juggler);

    bool buildMode() const { return buildMode_; }
    void setBuildMode(bool value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // While it changes its picture the button takes no taps.
    bool switching() const { return !touchable(); }
    DisplayObject& touchArea() const;
    void dispose() override;

private:
    Juggler& juggler_;
    Image* build_ = nullptr;
    Image* shoot_ = nullptr;
    Quad* area_ = nullptr;
    bool buildMode_ = false;
    bool enabled_ = true;
};

class MyLevelsItemDetailsPopup : public MenuScreenPopup {
public:
    static constexpr float BG_W = 1260, BG_H = 380;

    explicit MyLevelsItemDetailsPopup(AppContext& context);

    // Shows a level; the host then calls show().
    void update(const MyLevelVO& level);
    const MyLevelVO& levelData() const { return levelData_; }
    LevelPreview* preview() const { return preview_; }

    std::function<void()> onClickedEdit;
    std::function<void()> onClickedUse;
    std::function<void()> onClickedChallenge;

    void dispose() override;

protected:
    void initBaseContent() override;
    void initButtons() override;
    void initLabels() override;
    void animateComponentsIn() override;
    void onAnimateInComplete() override;

private:
    Sprite* addRow(DisplayObjectContainer& layer, float y);
    void refresh();

    MyLevelVO levelData_;
    bool hasLevel_ = false;
    LevelPreview* preview_ = nullptr;
    Sprite* closeRow_ = nullptr;
    Sprite* buttonsRow_ = nullptr;
    Sprite* labelsRow_ = nullptr;
    Label* number_ = nullptr;
    Label* objects_ = nullptr;
    Label* targets_ = nullptr;
};
