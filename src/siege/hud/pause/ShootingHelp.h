#pragma once
// "How To Play": two short pages over the game. The first points at the weapons menu, the second
// shows a finger pulling the slingshot back and sets crosshairs over every banana. A touch that
// begins on the overlay turns the page; the last one closes it, and it removes itself.

#include <functional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class Image;
class Juggler;
class SiegeContext;
class TextField;

class ShootingHelp : public Sprite {
public:
    static constexpr const char* TITLE = "How To Play";
    static constexpr const char* PAGE_WEAPONS = "\u00AB Tap here to change your weapon";
    static constexpr const char* PAGE_SHOOT = "Slide and release to shoot";
    // The height of a cell of the weapons menu, at whose row the first page points.
    static constexpr float WEAPON_CELL_HEIGHT = 120;
    static constexpr double PAGE1_AT = 0.8, PAGE2_AFTER = 0.5;
    static constexpr double TARGET_FIRST = 1.133, TARGET_STEP = 0.5;

    enum class Action { none, nextPage, close };

    ShootingHelp(Juggler& clock, AdvancedAssetsManager& hudAssets, float scaleFactor, Point fingerTarget);
    ~ShootingHelp() override;

    // Where the banana targets are read from; set by the siege screen before it adds the overlay.
    SiegeContext* context = nullptr;
    // Runs once, when the overlay has removed itself.
    std::function<void()> onClosed;

    Action action() const { return action_; }
    int page() const { return page_; }
    const std::vector<Image*>& crosshairs() const { return crosshairs_; }
    Image* finger() const { return finger_; }

    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void showPage1();
    void showPage2();
    void onTouchBegan();
    void loopFinger();
    void close();

    Juggler& clock_;
    AdvancedAssetsManager& assets_;
    const float s_;
    const Point target_;
    float width_ = 0, height_ = 0;
    Action action_ = Action::none;
    int page_ = 0;
    bool built_ = false;
    bool closed_ = false;
    TextField* pageText_ = nullptr;
    Image* finger_ = nullptr;
    std::vector<Image*> crosshairs_;
};
