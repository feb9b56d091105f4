/*
 * Builds the editor's five buttons when the HUD first reaches the stage, or at animateIn() if that
 * comes sooner, and registers them with the input handler. Undo, redo, back and exit get their
 * callbacks later, at the first mode change into build mode. From then on the frame tick keeps the
 * selection panel on the selected object and refreshes undo and redo, except during the entry
 * animation. The crash test closes the selection, records a history step, plays the exit animation
 * and then leaves build mode. dispose() undoes the registrations and ends the lifetime that guards
 * delayed calls.
 */
#include "siege/hud/building/HudBuilding.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/editor/BuildingContext.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/building/BuildingSelectionPanel.h"
#include "siege/input/BuildingInputHandler.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"

namespace {

// Distances from the screen's edges, in stage pixels.
constexpr float EDGE_LEFT = 5, EDGE_TOP = 2, EDGE_BOTTOM = 5, GAP = 5, CRASH_EDGE = 8;

// Puts the top left corner at the given point. A position refers to the pivot, so the scaled pivot
// is added: with a pivot of 40, scale 1 and left 5, x becomes 45.
void place(TempButton& b, float left, float top) {
    DisplayObject& c = b.content();
    c.setPosition(left + c.pivotX() * c.scaleX(), top + c.pivotY() * c.scaleY());
}

float buttonWidth(const TempButton& b) { return b.content().width(); }
float buttonHeight(const TempButton& b) { return b.content().height(); }

}  // namespace

HudBuilding::HudBuilding(SiegeContext& context) : SiegeSubHud(context) { setName("hudBuilding"); }

HudBuilding::~HudBuilding() = default;

void HudBuilding::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

std::unique_ptr<TempButton> HudBuilding::makeButton(const char* name, std::function<void()> callback) {
    auto image = assets.getAtlasImage(name, ATLAS, true);
    image->setName(name);
    image->alignPivot();
    addChild(image);
    // TempButton's default position moves the image to 0, 0; the real place comes from onResize().
    auto button = std::make_unique<TempButton>(image, std::move(callback));
    // The handler is given the button by reference, so dispose() has to unregister it while the
    // button still exists.
    if (SiegeInputHandler* input = context.input()) input->registerButton(*button);
    return button;
}

void HudBuilding::build() {
    // Set before the rest because updateUndoButtons() and onResize() return at once while it is
    // false.
    built_ = true;
    bUndo_ = makeButton("buttonUndo");
    bRedo_ = makeButton("buttonRedo");
    bBack_ = makeButton("buttonBack");
    bExit_ = makeButton("buttonX");
    bCrashTest_ = makeButton("buttonCrashTest", [this] { onButtonCrashTest(); });
    setSelectionLook(false);
    updateUndoButtons();
    listeningToModes_ = true;
    context.addEventListener(
        SiegeEvent::MODE_CHANGE, this,
        [this](Event&) {
            if (context.buildMode()) onFirstModeChange();
        },
        life_.guard());
    onResize(false);
}

// Gives the four remaining buttons their actions. The undo and redo callbacks hold a plain pointer
// to the history, so that object must live for as long as they can be pressed.
void HudBuilding::onFirstModeChange() {
    if (BuildingContext* b = context.building()) {
        BuildingUndoManager* history = b->history.get();
        bUndo_->setCallback([history] { history->undo(); });
        bRedo_->setCallback([history] { history->redo(); });
    }
    bBack_->setCallback([this] { onButtonExit(); });
    bExit_->setCallback([this] { onButtonExit(); });
    // Dropping the listener makes this wiring a one-time step; later mode changes don't repeat it.
    stopListeningToModes();
}

void HudBuilding::stopListeningToModes() {
    // The flag lets dispose() call this again after the first mode change without removing the
    // listener twice.
    if (listeningToModes_) context.removeEventListener(SiegeEvent::MODE_CHANGE, this);
    listeningToModes_ = false;
}

// The order is the one in which animateIn() pops the buttons. Before build() the entries are null.
std::vector<TempButton*> HudBuilding::all() const {
    return {bBack_.get(), bExit_.get(), bCrashTest_.get(), bRedo_.get(), bUndo_.get()};
}

void HudBuilding::onResize(bool /*resized*/) {
    if (!built_) return;
    const float w = static_cast<float>(context.stageWidth()), h = static_cast<float>(context.stageHeight());
    place(*bBack_, EDGE_LEFT, EDGE_TOP);
    // Back and exit share one place, since setSelectionLook() shows one and hides the other.
    place(*bExit_, EDGE_LEFT, EDGE_TOP);
    // Measured up from the bottom: with a stage 600 high and a button 80 high, the top is 600 - 5
    // - 80 = 515.
    place(*bUndo_, EDGE_LEFT, h - EDGE_BOTTOM - buttonHeight(*bUndo_));
    place(*bRedo_, EDGE_LEFT + buttonWidth(*bUndo_) + GAP, h - EDGE_BOTTOM - buttonHeight(*bRedo_));
    place(*bCrashTest_, w - CRASH_EDGE - buttonWidth(*bCrashTest_),
          h - CRASH_EDGE - buttonHeight(*bCrashTest_));
}

void HudBuilding::setSelectionLook(bool selected) {
    bBack_->content().setVisible(selected);
    bExit_->content().setVisible(!selected);
}

void HudBuilding::updateUndoButtons() {
    if (!built_) return;
    BuildingContext* b = context.building();
    // Without a building context this is false, and the short-circuit below then keeps the history
    // from being read.
    const bool free = b && !b->hasSelection();
    const bool undo = free && b->history->hasUndos(), redo = free && b->history->hasRedos();
    // A hidden button is also out of reach, so that no invisible undo rebuilds the level under
    // an open selection.
    bUndo_->content().setAlpha(undo ? 1 : 0);
    bUndo_->content().setTouchable(undo);
    bRedo_->content().setAlpha(redo ? 1 : 0);
    bRedo_->content().setTouchable(redo);
}

void HudBuilding::animateIn() {
    if (!built_) build();
    Juggler& j = context.uiJuggler();
    setEnabled(false);
    // Holds off onEnterFrame(), whose updateUndoButtons() would otherwise set the alpha of undo
    // and redo again in the middle of their entry.
    animating_ = true;
    // What the exit animation faded comes back; undo and redo show as their steps allow.
    for (TempButton* b : {bBack_.get(), bExit_.get(), bCrashTest_.get()}) b->content().setAlpha(1);
    // Has to come before the loop, which leaves out buttons whose alpha is 0.
    updateUndoButtons();
    double delay = POP_DELAY;
    for (TempButton* b : all()) {
        DisplayObject& c = b->content();
        j.removeTweens(&c);
        if (!c.visible() || c.alpha() <= 0) continue;
        Animations::animateIn(c, POP_TIME, POP_SCALE, &j, {}, delay);
        // Skipped buttons use up no time. With just exit and crash test showing, they start at 0.1
        // and 0.15 seconds.
        delay += POP_PERIOD;
    }
    // The HUD waits as long as five buttons take, whichever of them are shown.
    j.delayedCall(
        5 * POP_PERIOD + POP_TIME + POP_DELAY,
        [this] {
            // Reached 5 * 0.05 + 0.2 + 0.1 = 0.55 seconds after the start. The undo state is
            // worked out again because the frame tick skipped it meanwhile.
            setEnabled(true);
            animating_ = false;
            updateUndoButtons();
        },
        life_.guard());
}

void HudBuilding::animateOut(std::function<void()> then) {
    // While an exit is running, begin() takes the new completion but returns false, so the buttons
    // are not animated twice.
    if (!exit_.begin(std::move(then))) return;
    Juggler& j = context.uiJuggler();
    setEnabled(false);
    // Undo and redo stay as they are: the HUD is hidden once these three have gone.
    double delay = 0, end = 0;
    for (TempButton* b : {bBack_.get(), bExit_.get(), bCrashTest_.get()}) {
        DisplayObject& c = b->content();
        if (!c.visible() || c.alpha() <= 0) continue;
        Animations::animateOut(c, POP_TIME, POP_SCALE, &j, {}, delay);
        // Keeps the finish of the last button animated. With exit and crash test showing, they
        // start at 0 and 0.015, so the end is 0.215 seconds. With none showing it stays 0.
        end = delay + POP_TIME;
        delay += OUT_PERIOD;
    }
    const Guard g = life_.guard();
    j.delayedCall(
        end, [this, g] { exit_.end(g); }, g);
}

void HudBuilding::onEnterFrame(double /*passedTime*/) {
    if (!built_ || animating_) return;
    BuildingContext* b = context.building();
    if (b && b->hasSelection()) {
        SiegeObject* o = b->selectedObject();
        // A selected object can vanish or lose its graphics while selected. The selection is then
        // dropped before anything reads its position.
        if (!o || o->disposed() || !o->graphics) {
            b->logic->deselectObject();
            return;
        }
        if (selectionPanel_) {
            selectionPanel_->setPosition(o->graphics->x(), o->graphics->y());
            selectionPanel_->updateSelectionRotation(o->graphics->rotation());
        }
    }
    updateUndoButtons();
}

void HudBuilding::onObjectSelected(SiegeObject& object) {
    const float s = static_cast<float>(context.scaleFactor());
    // The panel is made once and kept for later selections. Its rotate callbacks are set just
    // here, and stay empty if there is no building input handler at this moment.
    if (!selectionPanel_) {
        selectionPanel_ = std::make_shared<BuildingSelectionPanel>(assets);
        if (SiegeWorld* world = context.world()) world->graphics().addChild(selectionPanel_);
        if (BuildingInputHandler* input = context.input() ? context.input()->building() : nullptr) {
            selectionPanel_->onButtonRotateRightCallback = [input] { input->rotateObject(); };
            selectionPanel_->onButtonRotateLeftCallback = [input] { input->rotateObjectReversed(); };
        }
    }
    BuildingSelectionPanel& p = *selectionPanel_;
    // The world's display may have been rebuilt: keep the panel above the objects.
    if (SiegeWorld* world = context.world()) world->graphics().addChild(selectionPanel_);
    // The panel is a child of the world's display, while its sizes below are multiplied by s; the
    // inverse scale cancels that. With s = 2, an object 100 wide gets brackets of 200 + 140 = 340,
    // which at scale 0.5 cover 170 world units.
    p.setScale(1 / s);
    if (object.graphics) {
        p.setPosition(object.graphics->x(), object.graphics->y());
        p.updateSelectionRotation(object.graphics->rotation());
    }
    // Does nothing if the panel is already shown, so going straight from one object to another
    // moves it without a new animation. On a fresh show it sets visibility to 0, which the sizing
    // below then applies to the brackets.
    p.setShown(true);
    p.updateSelectionDimensions(static_cast<float>(object.model.dimensions.x) * s,
                                static_cast<float>(object.model.dimensions.y) * s, s);
    p.updateSelectionShape(object.model.shape);
    setSelectionLook(true);
    updateUndoButtons();
}

void HudBuilding::onObjectDeselected() {
    if (!built_) return;
    if (selectionPanel_) selectionPanel_->setShown(false);
    setSelectionLook(false);
    updateUndoButtons();
}

void HudBuilding::onButtonCrashTest() {
    BuildingContext* b = context.building();
    // Ignored while paused or leaving, so a second press can't add another step or start another
    // exit.
    if (!b || context.paused() || exit_.running()) return;
    // Deselecting first means the history step is added with no selection open.
    b->logic->deselectObject();
    b->history->addStep();
    // Build mode ends only in the completion, once the buttons have animated out.
    animateOut([this] {
        setVisible(false);
        context.setBuildMode(false);
    });
    if (SiegeSoundsController* s = context.siegeSounds()) s->playSoundBuildingCrashTest();
    if (context.gameMode == GameMode::REBUILDING)
        if (Help* help = context.appContext().help) {
            // Captures the guard and the context rather than this. The guard is tested first, so a
            // help window that closes after the HUD is gone leaves the context alone.
            auto resume = [g = life_.guard(), c = &context] {
                if (g.alive()) c->setPaused(false);
            };
            // Pauses only if the help was really shown, because it is the resume callback that
            // lifts the pause.
            if (help->show(Help::SHOOTING_CRASHTEST, {}, false, resume)) context.setPaused(true);
        }
}

void HudBuilding::onButtonExit() { context.screen.onButtonExit(); }

void HudBuilding::dispose() {
    if (SiegeInputHandler* input = context.input())
        for (TempButton* b : all())
            if (b) input->unregisterButton(*b);
    stopListeningToModes();
    // Ends the guard given to the mode listener and the delayed calls, so that pending ones don't
    // run on a disposed HUD.
    life_.end();
    // The panel hangs in the world's display, not under this HUD, so disposing the HUD's own
    // children would not reach it.
    if (selectionPanel_) selectionPanel_->removeFromParent(true);
    selectionPanel_.reset();
    SiegeSubHud::dispose();
}
