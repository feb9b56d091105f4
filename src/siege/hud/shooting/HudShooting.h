#pragma once
// The heads-up display of shooting play, in every game mode: the exit button (or, in the editor's
// crash test, the way back to the editor), the restart button, the crash test's save button, the
// score line, the tip line, a pointer to a projectile above the screen, the slow-motion vignette
// and the weapons menu. It decides which of them show, animates them in and out, saves a rebuilt
// level and offers the shop for a weapon without supply.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "siege/hud/HudExit.h"
#include "siege/hud/SiegeSubHud.h"
#include "siege/world/projectiles/ProjectileVO.h"

class DisplayObject;
class Image;
class ProjectilesMenu;
class Quad;
class TempButton;
class TextField;

class HudShooting : public SiegeSubHud {
public:
    static constexpr const char* ATLAS = "atlas_siege_ui_shooting";
    static constexpr std::uint32_t WARNING_COLOR = 0xFF4400;
    static constexpr const char* PLEASE_WAIT = "Please wait...";
    static constexpr const char* DAMAGED = "You cannot save your level while it is damaged.";
    static constexpr const char* SAVING = "Saving...";
    static constexpr const char* TOO_FEW_TARGETS =
        "You need to place at least one target, before you can save this level";
    static constexpr const char* TOO_MANY_TARGETS =
        "You need to place no more than 5 targets, before you can save this level";

    explicit HudShooting(SiegeContext& context);
    ~HudShooting() override;

    // True shows the exit (or back) button, the restart button where the mode has one, and the
    // weapons menu; false hides them.
    void setCanShoot(bool value);
    void onEnterFrame(double passedTime) override;
    void onResize(bool resized) override;
    // Refused while the exit animation runs: that exit ends with a mode change or a save.
    void animateIn();
    // A second call while the exit runs starts nothing; its completion follows the first one's.
    void animateOut(std::function<void()> then = {});
    // From the start of the exit animation until its completions have run.
    bool exiting() const { return exit_.running(); }

    void updateInfoText();
    // The bananas and the stars the next shot would still earn by finishing the level.
    void updateInfoTextToStars();
    void hideScore();
    // The line under the game: the campaign level's tip.
    void setTip(const std::string& text);
    void onShot();
    void onProjectileSelected(const siege::ProjectileVO&) {}
    void onProjectileSelectedInactive(const siege::ProjectileVO& weapon);
    void onUserDataUpdated();
    std::shared_ptr<Image> getUiImage(const std::string& name) const;

    void onButtonExit();
    void onButtonRestart();
    // Back from the crash test to the editor.
    void onButtonBack();
    void onButtonSave();

    // Set by the level editor: steps its history back to the layout before the crash test,
    // dropping the later steps.
    std::function<void()> crashTestUndo;
    // Set by the siege screen's pause menu; without it the exit button runs the exit flow.
    std::function<void()> openPauseMenu;
    // Writes the preview picture of a saved level under its name at the given scale.
    std::function<void(const std::string& name, double scale)> saveWorldScreenshot;

    TempButton* bExit() const { return bExit_.get(); }
    TempButton* bBack() const { return bBack_.get(); }
    TempButton* bRestart() const { return bRestart_.get(); }
    TempButton* bSave() const { return bSave_.get(); }
    TextField* tScore() const { return tScore_.get(); }
    TextField* tTip() const { return tTip_.get(); }
    DisplayObject* pointer() const { return pointer_.get(); }
    DisplayObject& sloMoVignette() const { return *sloMoVignette_; }
    ProjectilesMenu* projectilesMenu() const { return projectilesMenu_.get(); }
    bool saving() const { return savingLayer_ != nullptr; }
    // While the weapon buy dialog of a weapon without supply is open over the game.
    bool weaponDialogOpen() const { return !weaponDialog_.expired(); }

    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    std::shared_ptr<TempButton> makeButton(const std::string& image, const std::string& name,
                                           std::function<void()> callback);
    void show(TempButton& button, bool value);
    void popIn(DisplayObject& object);
    void rebuildingRules();
    void pointerRule();
    void placeRestart(bool inSavePlace);
    void setTipLine(const std::string& text, std::uint32_t color, float alpha);
    std::string shotPrefix() const;
    bool gameOver() const;
    void writeRebuiltLevel();
    void showSavingLayer();
    void removeSavingLayer();

    std::shared_ptr<TempButton> bExit_, bBack_, bRestart_, bSave_;
    std::shared_ptr<TextField> tScore_, tTip_;
    std::shared_ptr<DisplayObject> pointer_;
    std::shared_ptr<Sprite> sloMoVignette_;
    std::shared_ptr<ProjectilesMenu> projectilesMenu_;
    std::shared_ptr<Sprite> savingLayer_;
    std::weak_ptr<DisplayObject> weaponDialog_;
    std::string levelTip_;
    HudExit exit_;
    bool built_ = false;
    bool restartInSavePlace_ = false;
    float scale_ = 1;
    Lifetime life_;
};
