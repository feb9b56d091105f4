/*
 * Turns gestures into edits of the live level while build mode is on. A mode change runs enable or
 * disable; enable hooks up the gestures and leaves the cleaning of the layout to a delayed
 * afterEnabled. Drags and turns only raise the dirty flag, and the next deselect turns it into one
 * undo step, however many edits the selection saw. The selection itself is kept in
 * BuildingContext, which the HUD is told about here. Leaving build mode writes the edited layout
 * back to the screen's initial map.
 */
#include "siege/editor/BuildingLogic.h"

#include <cmath>

#include "data/Conf.h"
#include "engine/help/Help.h"
#include "engine/utils/Angles.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/editor/BuildingContext.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/input/InputEvent.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/world/LevelMapData.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"

namespace {

// Keys of an object's tweens: one for its way back into the area, one for its turn.
const void* moveKey(SiegeObject& o) { return &o; }
// A key of its own lets a drag cancel the way back without stopping a turn that is still running.
const void* turnKey(SiegeObject& o) { return &o.model; }

constexpr double PLACE_SLACK = 1e-3;

double snapped(double angle) { return Angles::round(angle, Conf::BUILDING_ROTATION_STEP); }

}  // namespace

BuildingLogic::BuildingLogic(SiegeContext& context, BuildingContext& building)
    : context_(context), building_(building) {
    context_.addEventListener(
        SiegeEvent::MODE_CHANGE, this, [this](Event&) { onModeChange(); }, life_.guard());
}

BuildingLogic::~BuildingLogic() = default;

void BuildingLogic::onModeChange() {
    if (disposed_) return;
    if (context_.buildMode())
        enable();
    else
        disable();
}

void BuildingLogic::enable() {
    SiegeInputHandler* input = context_.input();
    if (!input) return;
    // A repeated switch to build mode would otherwise leave two handlers on each gesture, and a
    // single drag would move the object twice.
    for (ListenerId id : gestures_) input->removeEventListener(id);
    gestures_ = {
        input->on<InputEvent>(
            InputEvent::OBJECT_TAP, [this](InputEvent& e) { onTapObject(e); }, life_.guard()),
        input->on(
            InputEvent::VOID_TAP, [this] { onEmptyTap(); }, life_.guard()),
        input->on<InputEvent>(
            InputEvent::OBJECT_MOVE_BEGIN, [this](InputEvent& e) { onMoveObjectBegin(e); }, life_.guard()),
        input->on<InputEvent>(
            InputEvent::OBJECT_MOVE, [this](InputEvent& e) { onMoveObject(e); }, life_.guard()),
        input->on<InputEvent>(
            InputEvent::OBJECT_ROTATE, [this](InputEvent& e) { rotateObject(e.reverse); }, life_.guard()),
    };
    enabled_ = true;
    building_.mode = BuildingMode::NORMAL;
    if (Hud* hud = context_.hud())
        if (HudBuilding* h = hud->building()) h->animateIn();
    setObjectsTouchable(true);
    if (context_.gameMode == GameMode::REBUILDING)
        if (Help* help = context_.appContext().help) {
            // The help may close after this object is gone, so the guard is tested before anything
            // is reached through this. The game is paused only when show reports true, since
            // resume is what lifts the pause.
            auto resume = [this, g = life_.guard()] {
                if (g.alive()) context_.setPaused(false);
            };
            if (help->show(Help::EDITING, {}, false, resume)) context_.setPaused(true);
        }
    // A fresh lifetime per entry ties the delayed call to this switch alone; disable resets it to
    // cancel the call.
    entry_ = std::make_unique<Lifetime>();
    context_.uiJuggler().delayedCall(
        0, [this] { afterEnabled(); }, entry_->guard());
}

void BuildingLogic::disable() {
    if (SiegeInputHandler* input = context_.input())
        for (ListenerId id : gestures_) input->removeEventListener(id);
    gestures_.clear();
    entry_.reset();
    // Deselecting makes the objects touchable again while enabled_ is still set, so touch is
    // turned off only after it. It also records pending edits before the layout is exported.
    deselectObject();
    enabled_ = false;
    setObjectsTouchable(false);
    if (SiegeWorld* world = context_.world()) {
        MapData map = LevelMapData::toMapData(world->levelToMapData());
        map.campaignMeta = context_.campaignMapMeta;
        // The export knows no level number; the level is still the one the screen opened.
        map.levelNum = context_.screen.initMapData.levelNum;
        // Replaces the map whose level number was just read, so it has to come after that line.
        context_.screen.initMapData = std::move(map);
        context_.screen.hasInitMap = true;
    }
}

void BuildingLogic::afterEnabled() {
    SiegeWorld* world = context_.world();
    // The call runs later than the switch that asked for it, so the world and the mode are checked
    // again.
    if (disposed_ || !world || !context_.buildMode()) return;
    std::vector<SiegeObject*> projectiles;
    for (const auto& o : world->objects())
        if (o->asProjectile()) projectiles.push_back(o.get());
    // Removal changes the world's object list, so the projectiles are gathered first and removed
    // outside the loop over it.
    for (SiegeObject* p : projectiles) world->removeObject(*p);
    for (const auto& o : world->objects()) {
        o->heal();
        keepInside(*o, true);
    }
    recordIfDirty();
}

void BuildingLogic::recordIfDirty() {
    if (!dirty) return;
    building_.history->addStep();
    dirty = false;
}

void BuildingLogic::onTapObject(InputEvent& e) {
    if (!e.target || e.target == building_.selectedObject()) return;
    selectObject(*e.target);
}

void BuildingLogic::selectObject(SiegeObject& object) {
    if (SiegeSoundsController* s = context_.siegeSounds()) s->playSoundBuildingObjectSelect();
    // Asks hasSelection, not selectedObject, so that a selection whose object has died is cleared
    // too. This must precede setSelected, or the deselect would drop the new object.
    if (building_.hasSelection()) deselectObject();
    building_.setSelected(&object, object.guard());
    if (Hud* hud = context_.hud())
        if (HudBuilding* h = hud->building()) h->onObjectSelected(object);
    building_.mode = BuildingMode::SELECTION;
    setObjectsTouchable(false);
    removedListener_ = object.on(
        EventType::REMOVED,
        [this] {
            // The id is cleared first, so that deselectObject does not remove the listener that is
            // being called.
            removedListener_ = 0;
            deselectObject();
        },
        life_.guard());
    // Turning starts from the angle the object has now, not from the one left by the previous
    // selection.
    chosenBlockRotation = object.rotation();
}

// Also works with nothing selected: pending edits are recorded and the HUD and mode are reset. The
// result is null when the selected object no longer exists.
SiegeObject* BuildingLogic::deselectObject() {
    recordIfDirty();
    SiegeObject* was = building_.selectedObject();
    if (building_.hasSelection()) {
        if (was && removedListener_) was->removeEventListener(removedListener_);
        removedListener_ = 0;
        if (SiegeSoundsController* s = context_.siegeSounds()) s->playSoundBuildingObjectDeselect();
        // The REMOVED listener leads here as well, so an object on its way out must not be given a
        // new tween.
        if (was && was->ok() && !was->disposed()) keepInside(*was, true);
        building_.setSelected(nullptr, {});
    }
    if (Hud* hud = context_.hud())
        if (HudBuilding* h = hud->building()) h->onObjectDeselected();
    building_.mode = BuildingMode::NORMAL;
    if (enabled_) setObjectsTouchable(true);
    return was;
}

void BuildingLogic::onEmptyTap() { deselectObject(); }

void BuildingLogic::onMoveObjectBegin(InputEvent& e) {
    if (!e.target) error(UNDEFINED_TARGET);
}

void BuildingLogic::onMoveObject(InputEvent& e) {
    if (!e.target) return error(UNDEFINED_TARGET);
    dirty = true;
    SiegeObject* o = building_.selectedObject();
    // Only the selected object can be dragged; a move of another one leaves the layout as it is.
    if (!o || o != e.target || !o->ok()) return;
    const double zoom = context_.camera() ? context_.camera()->zoom() : 1;
    // Converts screen distance to world distance: at zoom 1.5 and scale 2, a drag of 30 moves the
    // object 10. Y is subtracted because it grows downward on screen and upward in the world.
    const double k = zoom * context_.scaleFactor();
    // A way back still running would pull the object away from the finger.
    context_.uiJuggler().removeTweens(moveKey(*o));
    o->setXY(o->x() + e.delta.x / k, o->y() - e.delta.y / k);
    o->setRotation(snapped(o->rotation()));
    o->update();
    keepInside(*o, false);
}

void BuildingLogic::rotateObject(bool reverse) {
    dirty = true;
    if (SiegeSoundsController* s = context_.siegeSounds()) s->playSoundBuildingObjectRotate();
    const double step = Conf::BUILDING_ROTATION_STEP;
    // Steps from the chosen angle, not the live one, so quick turns add up: with 45-degree steps,
    // two from 90 aim at 45 and then 0, even if the first is still moving.
    chosenBlockRotation = snapped(chosenBlockRotation + (reverse ? step : -step));
    SiegeObject* o = building_.selectedObject();
    if (!o || !o->ok()) return;
    Juggler& j = context_.uiJuggler();
    j.removeTweens(turnKey(*o));
    j.tween(o->guard(), turnKey(*o), TURN_TIME)
        .to([o] { return static_cast<float>(o->rotation()); },
            [o](float v) {
                o->setRotation(v);
                o->update();
            },
            static_cast<float>(chosenBlockRotation))
        .ease(Ease::inOut)
        .then([o, target = chosenBlockRotation] {
            // The tween works in single precision; the body ends on the exact angle.
            o->setRotation(target);
            o->update();
        });
}

// Limits the object's origin by its extents on each side. In an area from 0 to 100, an object
// reaching 10 both ways may have x from 10 to 90, so 95 becomes 90. The lower y limit is measured
// from 0, not from the area.
void BuildingLogic::keepInside(SiegeObject& o, bool animated) {
    SiegeWorld* world = context_.world();
    if (!o.graphics || !world) return;
    const Bounds& area = world->levelBounds;
    const Bounds& b = o.bounds();
    const double minX = area.x1() + b.x1(), maxX = area.x2() - b.x2();
    const double minY = b.y1(), maxY = area.y2() - b.y2();
    double x = o.x(), y = o.y();
    if (x > maxX)
        x = maxX;
    else if (x < minX)
        x = minX;
    if (y > maxY)
        y = maxY;
    else if (y < minY)
        y = minY;
    // The bodies hold single precision: what is that close to the edge is on it.
    if (std::abs(x - o.x()) < PLACE_SLACK && std::abs(y - o.y()) < PLACE_SLACK) return;
    if (!animated) {
        o.setXY(x, y);
        o.update();
        return;
    }
    // One tween carries both axes; the object is placed in double precision from its progress,
    // so that it ends exactly on the edge.
    SiegeObject* p = &o;
    // Shared by the tween's two callbacks, which outlive this call.
    auto progress = std::make_shared<float>(0);
    Juggler& j = context_.uiJuggler();
    j.removeTweens(moveKey(o));
    j.tween(o.guard(), moveKey(o), MOVE_BACK_TIME)
        .to([progress] { return *progress; },
            [p, progress, x0 = o.x(), y0 = o.y(), x, y](float t) {
                *progress = t;
                const double k = t >= 1 ? 1.0 : t;
                // An axis already within its limits is not written. Going from 95 to 90, half the
                // progress gives 92.5.
                if (x != x0) p->setX(x0 + (x - x0) * k);
                if (y != y0) p->setY(y0 + (y - y0) * k);
                p->update();
            },
            1);
}

void BuildingLogic::setObjectsTouchable(bool value) {
    if (SiegeWorld* world = context_.world())
        for (const auto& o : world->objects())
            if (o->graphics) o->graphics->setTouchable(value);
}

// Repeated calls do nothing. The selection is not ended here, so no last step is recorded;
// BuildingContext clears it afterwards.
void BuildingLogic::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (SiegeInputHandler* input = context_.input())
        for (ListenerId id : gestures_) input->removeEventListener(id);
    gestures_.clear();
    entry_.reset();
    context_.removeEventListener(SiegeEvent::MODE_CHANGE, this);
    life_.end();
}
