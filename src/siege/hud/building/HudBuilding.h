#pragma once
// The heads-up display of the level editor: undo and redo at the bottom left, the crash test at
// the bottom right, and at the top left the exit button, or the back button while an object is
// selected. It also puts the selection panel on the selected object. All its buttons are
// pictures, pressed through the siege input handler.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "siege/hud/HudExit.h"
#include "siege/hud/SiegeSubHud.h"

class BuildingSelectionPanel;
class SiegeObject;
class TempButton;

class HudBuilding : public SiegeSubHud {
public:
    static constexpr const char* ATLAS = "atlas_siege_ui_building";
    static constexpr double POP_DELAY = 0.1, POP_PERIOD = 0.05, POP_TIME = 0.2;
    static constexpr double OUT_PERIOD = 0.015;
    static constexpr float POP_SCALE = 0.75f;

    explicit HudBuilding(SiegeContext& context);
    ~HudBuilding() override;

    void animateIn();
    // A second call while the exit runs starts nothing; its completion follows the first one's.
    void animateOut(std::function<void()> then = {});
    bool animating() const { return animating_; }
    // From the start of the exit animation until its completions have run.
    bool exiting() const { return exit_.running(); }

    void onEnterFrame(double passedTime) override;
    void onResize(bool resized) override;
    void onObjectSelected(SiegeObject& object);
    void onObjectDeselected();
    void onButtonCrashTest();
    void onButtonExit();
    void onUserDataUpdated() {}

    TempButton* bUndo() const { return bUndo_.get(); }
    TempButton* bRedo() const { return bRedo_.get(); }
    TempButton* bBack() const { return bBack_.get(); }
    TempButton* bExit() const { return bExit_.get(); }
    TempButton* bCrashTest() const { return bCrashTest_.get(); }
    // Made at the first selection.
    BuildingSelectionPanel* selectionPanel() const { return selectionPanel_.get(); }

    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    std::unique_ptr<TempButton> makeButton(const char* name, std::function<void()> callback = {});
    void setSelectionLook(bool selected);
    void updateUndoButtons();
    void onFirstModeChange();
    void stopListeningToModes();
    std::vector<TempButton*> all() const;

    std::unique_ptr<TempButton> bUndo_, bRedo_, bBack_, bExit_, bCrashTest_;
    std::shared_ptr<BuildingSelectionPanel> selectionPanel_;
    bool built_ = false;
    bool animating_ = false;
    HudExit exit_;
    bool listeningToModes_ = false;
    Lifetime life_;
};
