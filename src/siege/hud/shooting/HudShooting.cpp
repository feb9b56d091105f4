/*
 * Runs the in-game controls around a shot: the corner buttons, score, tip line, weapons menu,
 * slow-motion vignette and the marker for a projectile above the screen. The widgets are created
 * once on reaching the stage, and most public methods do nothing before that. Each frame the state
 * of the world and of the shooting context decides which buttons and tip are shown, while entry
 * and exit animations switch the HUD off so that nothing pops up in between. Saving a rebuilt
 * level runs through target checks, the saving layer, the exit animation and the file write, in
 * that order. Deferred callbacks hold a guard that ends in dispose, so late ones fall through.
 */
#include "siege/hud/shooting/HudShooting.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "data/Conf.h"
#include "data/model/ErrorTexts.h"
#include "data/model/LevelFiles.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "global/Chars.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/shooting/RebuiltLevelSave.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/world/LevelMapData.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/Projectile.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ShopOpener.h"
#include "ui/skin/UISkin.h"

namespace {
// Lengths on this line are multiplied by scale_ where they are used; at scale 0.5 the score's
// margin of 31 becomes 15.5.
constexpr float EDGE = 3, SCORE_EDGE = 3 + 28, TIP_WIDTH = 640, TIP_RIGHT = 40, TIP_BOTTOM = 20, TIP_GAP = 10;
constexpr float SCORE_WIDTH = 640;
constexpr double POP_TIME = 0.25, ITEM_TIME = 0.2, ITEM_PERIOD = 0.1, OUT_PERIOD = 0.015, MENU_TIME = 0.25;
constexpr double POINTER_TIME = 0.8, TIP_FADE = 0.25;
constexpr float POP_FROM = 0.8f, POINTER_FROM = 0.1f, WAIT_ALPHA = 0.5f, SAVING_DIM = 0.5f;
constexpr double PREVIEW_SCALE = 0.5;
}  // namespace

HudShooting::HudShooting(SiegeContext& ctx) : SiegeSubHud(ctx) {
    setName("hudShooting");
    scale_ = static_cast<float>(context.scaleFactor());
    sloMoVignette_ = std::make_shared<Sprite>();
    sloMoVignette_->setName("sloMoVignette");
    sloMoVignette_->setTouchable(false);
    sloMoVignette_->setAlpha(0);
    // One picture serves both halves. Its pivot is at the middle of its bottom edge, so the
    // unrotated copy fills the upper half and the one turned by pi fills the lower, meeting at the
    // sprite's origin.
    for (int half = 0; half < 2; ++half) {
        auto image = context.worldAssets().getAtlasImage("sloMoVignette", "atlas_siege");
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height());
        if (half == 1) image->setRotation(std::numbers::pi_v<float>);
        sloMoVignette_->addChild(image);
    }
    addChild(sloMoVignette_);
    // The world's slow motion shares this sprite, so dispose has to take it back from there.
    if (SiegeWorld* world = context.world()) world->sloMo.vignette = sloMoVignette_;
}

HudShooting::~HudShooting() = default;

void HudShooting::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

std::shared_ptr<Image> HudShooting::getUiImage(const std::string& name) const {
    return assets.getAtlasImage(name, ATLAS);
}

// The picture becomes a child of this HUD at once, so the order of the calls is also the drawing
// order. The caller keeps the returned button, whose content is this picture.
std::shared_ptr<TempButton> HudShooting::makeButton(const std::string& image, const std::string& name,
                                                    std::function<void()> callback) {
    auto picture = getUiImage(image);
    picture->setName(name);
    DisplayObjects::centerPivots(*picture);
    addChild(picture);
    return std::make_shared<TempButton>(picture, std::move(callback));
}

void HudShooting::build() {
    built_ = true;
    const Guard g = life_.guard();
    bBack_ = makeButton("buttonBack", "buttonBack", [this, g] {
        if (g.alive()) onButtonBack();
    });
    bRestart_ = makeButton("buttonUndo", "buttonRestart", [this, g] {
        if (g.alive()) onButtonRestart();
    });
    bSave_ = makeButton("buttonSave", "buttonSave", [this, g] {
        if (g.alive()) onButtonSave();
    });
    bExit_ = makeButton("buttonX", "buttonExit", [this, g] {
        if (g.alive()) onButtonExit();
    });
    // The input handler is given plain references, so dispose must unregister these same buttons.
    if (SiegeInputHandler* input = context.input())
        for (TempButton* b : {bBack_.get(), bRestart_.get(), bSave_.get(), bExit_.get()})
            input->registerButton(*b);

    TextFormat scoreFormat = UISkin::TEXTFORMAT_DEFAULT;
    scoreFormat.hAlign = HAlign::right;
    scoreFormat.vAlign = VAlign::top;
    // The box is 2.6 font sizes high to hold two lines, since campaign games put the stars below
    // the bananas.
    tScore_ = std::make_shared<TextField>(SCORE_WIDTH * scale_, scoreFormat.size * 2.6f, "", scoreFormat);
    tScore_->setName("score");
    tScore_->setTouchable(false);
    // With the pivot at the right end of the box, setting x in onResize places the right edge of
    // the text.
    tScore_->setPivotX(tScore_->boxWidth());
    addChild(tScore_);

    TextFormat tipFormat = UISkin::TEXTFORMAT_DEFAULT;
    // The cast drops the fraction to get a whole font size: 50 * 0.75 = 37.5 becomes 37.
    tipFormat.size = static_cast<float>(static_cast<int>(tipFormat.size * 0.75f));
    tipFormat.hAlign = HAlign::right;
    tipFormat.vAlign = VAlign::bottom;
    // The height is taken from the save button, so that button must have been made before this
    // line.
    tTip_ = std::make_shared<TextField>(TIP_WIDTH * scale_, bSave_->content().height() - TIP_GAP * scale_, "",
                                        tipFormat);
    tTip_->setName("tip");
    tTip_->setWordWrap(true);
    tTip_->setTouchable(false);
    addChild(tTip_);

    auto pointer = context.worldAssets().getAtlasImage("misc/pointer", "atlas_siege");
    // Only x is centred. The vertical pivot is left alone, as onResize sets the marker to y 0 at
    // the top edge of the screen.
    pointer->setPivotX(pointer->width() / 2);
    pointer->setTouchable(false);
    pointer->setVisible(false);
    pointer->setName("pointer");
    pointer_ = pointer;
    addChild(pointer_);

    const GameMode mode = context.gameMode;
    projectilesMenu_ = std::make_shared<ProjectilesMenu>(assets, GameModes::showShopBtn(mode),
                                                         &context.uiJuggler(), context.settings());
    ProjectilesMenu& menu = *projectilesMenu_;
    // In campaign games the open menu and the tip take turns: opening fades the tip out and
    // closing fades it back in. The running fade is removed first so that quick toggles do not
    // leave two tweens pulling at the same alpha.
    menu.onToggledCallback = [this, g](bool open) {
        if (!g.alive() || context.gameMode != GameMode::SINGLEPLAYER) return;
        context.uiJuggler().removeTweens(tTip_.get());
        context.uiJuggler().tween(tTip_.get(), TIP_FADE).alpha(open ? 0 : 1).ease(Ease::out);
    };
    menu.onShopClickedCallback = [this, g] {
        if (g.alive()) context.screen.onButtonShop();
    };
    menu.onProjectileSelectedInactiveCallback = [this, g](const siege::ProjectileVO& vo) {
        if (g.alive()) onProjectileSelectedInactive(vo);
    };
    ShootingContext* shooting = context.shooting();
    // Supply counts are hidden only in free shooting; with no shooting context they are shown.
    menu.showProjectileSupplyCount = !(shooting && shooting->freeShooting);
    addChild(projectilesMenu_);
    const std::vector<int> ids(ShootingContext::projectiles.begin(), ShootingContext::projectiles.end());
    menu.populate(ids, context.userDataCtrl);

    // This is only the starting state: a building session gets back and save, any other game gets
    // exit and restart. Later setCanShoot and onEnterFrame change it.
    const bool building = context.buildingAllowed;
    show(*bExit_, !building);
    show(*bRestart_, !building);
    show(*bBack_, building);
    show(*bSave_, building);
    reset();
}

void HudShooting::show(TempButton& button, bool value) { button.content().setVisible(value); }

void HudShooting::popIn(DisplayObject& object) {
    Animations::animateIn(object, POP_TIME, POP_FROM, &context.uiJuggler());
}

// Positions are worked out from the current stage size and the buttons' centred pivots. At scale 1
// a button with pivot 40 goes to 3 + 40 = 43, which leaves its edge 3 from the border.
void HudShooting::onResize(bool) {
    if (!built_) return;
    const auto w = static_cast<float>(context.stageWidth()), h = static_cast<float>(context.stageHeight());
    const float e = EDGE * scale_;
    for (TempButton* b : {bExit_.get(), bBack_.get()}) {
        DisplayObject& c = b->content();
        c.setPosition(e + c.pivotX(), e + c.pivotY());
    }
    DisplayObject& save = bSave_->content();
    save.setPosition(w - e - save.pivotX(), h - e - save.pivotY());
    // Must follow the placing of the save button, whose position it may copy. Passing the
    // remembered flag keeps the restart button in the corner it had.
    placeRestart(restartInSavePlace_);
    tScore_->setPosition(w - SCORE_EDGE * scale_, SCORE_EDGE * scale_);
    // While building, the tip ends just left of the save button. Otherwise it takes the lower
    // right corner: at scale 1 and width 1920 its x is 1920 - 40 - 640 = 1240.
    if (context.buildingAllowed) {
        const float saveLeft = save.x() - save.pivotX(), saveTop = save.y() - save.pivotY();
        tTip_->setPosition(saveLeft - TIP_GAP * scale_ - tTip_->boxWidth(), saveTop);
    } else {
        tTip_->setPosition(w - TIP_RIGHT * scale_ - tTip_->boxWidth(),
                           h - TIP_BOTTOM * scale_ - tTip_->boxHeight());
    }
    pointer_->setY(0);
    sloMoVignette_->setPosition(w / 2, h / 2);
    for (int i = 0; i < sloMoVignette_->numChildren(); ++i) {
        DisplayObject& half = *sloMoVignette_->getChildAt(i);
        // The size reported includes the scale, so it is set back to 1 before measuring. A half
        // 960 wide on a 1920 stage gets scale 2; measured at that scale on the next resize it
        // would read 1920 and shrink to 1. The check for zero sizes avoids dividing by zero.
        half.setScaleX(1);
        half.setScaleY(1);
        if (half.width() > 0 && half.height() > 0) {
            half.setScaleX(w / half.width());
            half.setScaleY(h / 2 / half.height());
        }
    }
    projectilesMenu_->setY(h - projectilesMenu_->itemHeight());
    projectilesMenu_->onResize();
}

// Puts the restart button either on the save button's spot or to the right of the exit button, and
// remembers the choice for onResize.
void HudShooting::placeRestart(bool inSavePlace) {
    restartInSavePlace_ = inSavePlace;
    DisplayObject& r = bRestart_->content();
    DisplayObjects::centerPivots(r);
    if (inSavePlace) {
        r.setPosition(bSave_->content().x(), bSave_->content().y());
        return;
    }
    const float e = EDGE * scale_;
    const DisplayObject& left = bExit_->content();
    // Dividing by the scale gives the exit button's full width even while it is popping in: 64 at
    // scale 0.8 counts as 80. The lower bound of 0.01 guards against a scale of zero.
    r.setPosition(e + left.width() / std::max(left.scaleX(), 0.01f) + e + r.pivotX(), e + r.pivotY());
}

// The save button is left out on purpose of this rule: onEnterFrame shows and hides it by the
// state of the world.
void HudShooting::setCanShoot(bool value) {
    if (!built_) return;
    const bool building = context.buildingAllowed;
    show(*bBack_, value && building);
    show(*bExit_, value && !building);
    show(*bRestart_, value && GameModes::showRestartBtn(context.gameMode));
    projectilesMenu_->setVisible(value);
}

// Having no shooting context counts as over, so callers need no null check of their own before
// asking.
bool HudShooting::gameOver() const {
    const ShootingContext* s = context.shooting();
    return !s || s->gameOver;
}

// Called every frame while building, so text and format are set only when they differ; with an
// unchanged tip only the alpha is written.
void HudShooting::setTipLine(const std::string& text, std::uint32_t color, float alpha) {
    if (tTip_->text() != text) tTip_->setText(text);
    if (tTip_->color() != color)
        tTip_->setFormat([&] {
            TextFormat f = tTip_->format();
            f.color = color;
            return f;
        }());
    tTip_->setAlpha(alpha);
}

void HudShooting::onEnterFrame(double) {
    if (!built_ || !context.initialized()) return;
    SiegeWorld* world = context.world();
    const ShootingContext* s = context.shooting();
    if (!world || !s) return;
    const bool asleep = world->awakeCount == 0;
    const bool damaged = s->worldDamaged;
    if (context.buildingAllowed) {
        DisplayObject& save = bSave_->content();
        // Saving is offered only when nothing in the world is awake and nothing is damaged.
        // Appearing needs an enabled HUD, which keeps the button from popping up during an entry
        // or exit, but hiding below does not wait for that.
        if (enabled() && !save.visible() && asleep && !damaged) {
            save.setVisible(true);
            popIn(save);
        } else if (save.visible() && (!asleep || damaged)) {
            // Stops a pop that may still be running on the button before it is hidden.
            context.uiJuggler().removeTweens(&save);
            save.setVisible(false);
        }
        DisplayObject& restart = bRestart_->content();
        if (enabled() && !restart.visible() && damaged) {
            restart.setAlpha(1);
            // Damage hides the save button in this same pass, so restart can take over its place.
            placeRestart(true);
            restart.setVisible(true);
            popIn(restart);
        } else if (restart.visible() && !damaged) {
            restart.setVisible(false);
        }
        // Damage outranks movement: while pieces are still falling after a hit, the damage warning
        // is shown rather than the request to wait.
        if (enabled() && damaged)
            setTipLine(DAMAGED, WARNING_COLOR, 1);
        else if (enabled() && !asleep)
            setTipLine(PLEASE_WAIT, 0xFFFFFF, WAIT_ALPHA);
        else
            setTipLine("", 0xFFFFFF, 1);
    }
    const GameMode mode = context.gameMode;
    if (mode == GameMode::TEST || mode == GameMode::SINGLEPLAYER) {
        // A test game offers restart once something is damaged, a campaign game from the first
        // shot on, and neither does after the game is over. Comparing with the current visibility
        // makes the pop play once per change instead of every frame.
        const bool wanted = !gameOver() && (mode == GameMode::TEST ? damaged : s->gameResult.shotsCount >= 1);
        DisplayObject& restart = bRestart_->content();
        if (wanted != restart.visible()) {
            restart.setVisible(wanted);
            if (wanted) popIn(restart);
        }
    }
    pointerRule();
}

// Shows a marker at the top edge, following the projectile's x, while its origin is at or above
// the top of the screen.
void HudShooting::pointerRule() {
    const Projectile* p = context.flyingProjectile();
    // The position can only be turned into screen coordinates while the graphics are on the stage;
    // until then there is nothing to mark.
    if (!p || !p->graphics || !p->graphics->stage()) {
        pointer_->setVisible(false);
        return;
    }
    const Point onScreen = p->graphics->localToGlobal({0, 0});
    if (onScreen.y > 0) {
        pointer_->setVisible(false);
        return;
    }
    pointer_->setX(onScreen.x);
    // The marker already follows x at this point. Returning here lets the elastic entry play once
    // each time the projectile leaves the screen, not on each frame.
    if (pointer_->visible()) return;
    pointer_->setVisible(true);
    Animations::animate(*pointer_, POINTER_TIME, {.scaleX = POINTER_FROM, .scaleY = POINTER_FROM},
                        &context.uiJuggler())
        .scale(1)
        .alpha(1)
        .ease(Ease::outElastic);
}

// Gives an empty string for 0 shots, "1 SHOT" for one and "3 SHOTS" for three, the last two
// followed by three spaces that set off the bananas.
std::string HudShooting::shotPrefix() const {
    const ShootingContext* s = context.shooting();
    const unsigned shots = s ? s->gameResult.shotsCount : 0;
    if (shots == 0) return "";
    return std::to_string(shots) + " SHOT" + (shots > 1 ? "S" : "") + "   ";
}

void HudShooting::updateInfoText() {
    if (!built_) return;
    tScore_->setColor(0xFFFFFF);
    const int bananas = context.userDataCtrl ? context.userDataCtrl->getBananas() : 0;
    switch (context.gameMode) {
        case GameMode::PUBLIC:
        case GameMode::PUBLIC_CREATE:
        case GameMode::CHALLENGE:
        case GameMode::TEST:
            tScore_->setText(shotPrefix() + std::string(Chars::BANANA) + std::to_string(bananas));
            break;
        case GameMode::REBUILDING: tScore_->setText(shotPrefix()); break;
        case GameMode::SINGLEPLAYER:
            if (gameOver())
                tScore_->setText("");
            else if (context.world() && context.world()->awakeCount == 0)
                updateInfoTextToStars();
            break;
        case GameMode::UNDEFINED: break;
    }
}

void HudShooting::updateInfoTextToStars() {
    if (!built_) return;
    const ShootingContext* s = context.shooting();
    const unsigned shots = s ? s->gameResult.shotsCount : 0;
    const int bananas = context.userDataCtrl ? context.userDataCtrl->getBananas() : 0;
    const auto& meta = context.campaignMapMeta;
    std::string stars;
    // The three tests stand for one star each and are strict. With goodShots 5 and perfectShots 3,
    // a count of 3 passes the good test but not the perfect one, and 2 passes both. Without
    // campaign data only the first star can show.
    for (const bool earned : {shots < static_cast<unsigned>(Const::MIN_1STAR_SHOTS),
                              meta && shots < meta->goodShots, meta && shots < meta->perfectShots})
        if (earned) stars += Chars::STAR;
    tScore_->setText(std::string(Chars::BANANA) + std::to_string(bananas) + "\n" + stars);
}

void HudShooting::hideScore() {
    if (tScore_) tScore_->setVisible(false);
}

void HudShooting::setTip(const std::string& text) {
    levelTip_ = text;
    // The present alpha is passed on, so a tip faded out by the open menu stays hidden when its
    // text changes.
    if (tTip_) setTipLine(text, 0xFFFFFF, tTip_->alpha());
}

void HudShooting::onShot() { updateInfoText(); }

void HudShooting::onUserDataUpdated() {
    if (!built_) return;
    projectilesMenu_->updateUserData(context.userDataCtrl);
    updateInfoText();
}

// Brings in the menu and the visible items while the HUD is disabled, and enables it again in the
// completion. It does nothing while an exit is running, since both move the same objects.
void HudShooting::animateIn() {
    if (!built_ || exit_.running()) return;
    setEnabled(false);
    Juggler& j = context.uiJuggler();
    ProjectilesMenu& menu = *projectilesMenu_;
    Animations::animate(menu, MENU_TIME, {.x = -menu.padWidth(), .alpha = 0}, &j)
        .x(0)
        .alpha(1)
        .ease(Ease::out);
    std::vector<DisplayObject*> items;
    for (DisplayObject* o : {&bBack_->content(), &bExit_->content(), &bRestart_->content(),
                             static_cast<DisplayObject*>(tScore_.get())})
        if (o->visible() && !j.containsTweens(o)) items.push_back(o);
    const Guard g = life_.guard();
    auto done = [this, g] {
        if (!g.alive()) return;
        updateInfoText();
        setEnabled(true);
        if (SiegeWorld* world = context.world()) world->dustEnabled = true;
    };
    // With nothing to animate there would be no last item to finish on, so a delayed call runs the
    // completion instead; without it the HUD could stay disabled.
    if (items.empty())
        j.delayedCall(ITEM_PERIOD, done, g);
    else
        Animations::animateInProcedurally(items, ITEM_PERIOD, ITEM_TIME, &j, done, ITEM_PERIOD);
    updateInfoText();
    // The save button takes no part in the entry. It is hidden here and onEnterFrame pops it in
    // once the HUD is enabled and the world is at rest and undamaged.
    show(*bSave_, false);
}

// Before the HUD is built there is nothing to move, so the callback runs at once and the caller's
// next step still happens.
void HudShooting::animateOut(std::function<void()> then) {
    if (!built_) {
        if (then) then();
        return;
    }
    // The completions ride on the exit's last tween: starting the exit again would drop them.
    if (!exit_.begin(std::move(then))) return;
    setEnabled(false);
    Juggler& j = context.uiJuggler();
    ProjectilesMenu& menu = *projectilesMenu_;
    // Cancels an entry still sliding the menu in, which would otherwise pull against the exit.
    j.removeTweens(&menu);
    j.tween(&menu, MENU_TIME).x(-menu.padWidth()).alpha(0).ease(Ease::in);
    std::vector<DisplayObject*> items;
    for (DisplayObject* o : {&bBack_->content(), &bExit_->content(), &bRestart_->content(),
                             static_cast<DisplayObject*>(tScore_.get())})
        if (o->visible()) items.push_back(o);
    const Guard g = life_.guard();
    auto done = [this, g] {
        if (g.alive()) exit_.end(g);
    };
    if (items.empty())
        j.delayedCall(ITEM_TIME, done, g);
    else
        Animations::animateOutProcedurally(items, OUT_PERIOD, ITEM_TIME, &j, done);
}

// Modes with a pause menu open it if the owner supplied a way to do so; otherwise the button
// leaves the game directly.
void HudShooting::onButtonExit() {
    if (GameModes::pauseMenu(context.gameMode) && openPauseMenu) {
        openPauseMenu();
        return;
    }
    context.screen.onButtonExit();
}

void HudShooting::onButtonRestart() {
    animateIn();
    context.screen.restartInitLevel();
}

void HudShooting::onButtonBack() {
    // Already on the way out: back to the editor, or with the level being saved.
    if (exit_.running() || saving()) return;
    // The shot results are cleared only together with an undo of the crash test, so the next test
    // counts from zero.
    if (crashTestUndo) {
        crashTestUndo();
        if (ShootingContext* s = context.shooting()) s->gameResult.reset();
    }
    if (SiegeWorld* world = context.world()) world->dustEnabled = false;
    // The alerts of onButtonSave lead here with the game paused, so the pause has to be lifted on
    // this path.
    context.setPaused(false);
    show(*bBack_, false);
    const Guard g = life_.guard();
    // Build mode begins only after the controls have left the screen.
    animateOut([this, g] {
        if (g.alive()) context.setBuildMode(true);
    });
    if (SiegeSoundsController* sounds = context.siegeSounds()) sounds->playSoundBuildingCrashTestBack();
}

void HudShooting::onProjectileSelectedInactive(const siege::ProjectileVO& weapon) {
    const int id = static_cast<int>(weapon.ID);
    const Guard g = life_.guard();
    context.screen.popConfirmo(
        "Would you like to buy some " + weapon.longname + " weapons from the shop?",
        [this, g, id, name = weapon.longname] {
            if (!g.alive()) return;
            ShopOpener* opener = ShopOpener::current();
            if (!opener) return;
            ::ProjectileVO record;
            const auto& prices = Conf::ig().prices;
            // The listed record is preferred because it comes from the price list. A weapon
            // missing there gets a record with just its id and a name, taken from the projectile
            // table if that has one and from the menu's weapon otherwise.
            if (const ::ProjectileVO* listed = prices ? prices->getProjectile(id) : nullptr) {
                record = *listed;
            } else {
                record.id = id;
                const Conf& conf = Conf::ig();
                record.name =
                    conf.hasProjectileTable() ? conf.getProjectileProps(id).name.value_or(name) : name;
            }
            auto dialog = opener->weaponBuy(context.appContext(), record, assets, [this, g, id] {
                if (!g.alive()) return;
                // The dialog is held by a weak reference, so it may be gone already; lock tells
                // whether there is still something to remove.
                if (auto shown = weaponDialog_.lock()) shown->removeFromParent(true);
                weaponDialog_.reset();
                context.setPaused(false);
                // The menu takes in the new supplies before the weapon is selected. If the count
                // is still 0, for example because nothing was bought, the selection stays as it
                // was.
                projectilesMenu_->updateUserData(context.userDataCtrl);
                if (context.userDataCtrl && context.userDataCtrl->getProjectileSupplyCount(id) > 0) {
                    projectilesMenu_->selectItemWithID(id);
                    projectilesMenu_->retract();
                }
            });
            // The game is paused only once a dialog exists, because the dialog's own callback is
            // what resumes it.
            if (!dialog) return;
            weaponDialog_ = dialog;
            context.setPaused(true);
            context.screen.addChild(dialog);
        },
        {});
}

void HudShooting::onButtonSave() {
    if (!context.buildingAllowed || saving() || exit_.running()) return;
    InterscreenData* between = context.appContext().interscreenData;
    // Drops the map data held for an outgoing challenge before the level is saved.
    if (between) between->currentChallengeOutgoing.setMapData(std::nullopt);
    context.setPaused(true);
    const int targets = context.world() ? context.world()->targetsCount : 0;
    const Guard g = life_.guard();
    auto back = [this, g] {
        if (g.alive()) onButtonBack();
    };
    // Both limits are inclusive: a count equal to TARGETS_MIN or TARGETS_MAX passes. A missing
    // world counts as 0 targets. Outside the limits an alert is shown, and its callback goes back
    // to the editor without writing.
    if (targets < Const::TARGETS_MIN) {
        context.screen.popAlerto(TOO_FEW_TARGETS, back);
        return;
    }
    if (targets > Const::TARGETS_MAX) {
        context.screen.popAlerto(TOO_MANY_TARGETS, back);
        return;
    }
    showSavingLayer();
    // The file is written when the exit animation completes, not on the click itself.
    animateOut([this, g] {
        if (g.alive()) writeRebuiltLevel();
    });
}

void HudShooting::showSavingLayer() {
    // The layer belongs to the whole HUD rather than to this part of it. With no HUD the notice is
    // skipped and the saving goes on regardless.
    Hud* hud = context.hud();
    if (!hud) return;
    const auto w = static_cast<float>(context.stageWidth()), h = static_cast<float>(context.stageHeight());
    savingLayer_ = std::make_shared<Sprite>();
    savingLayer_->setName("savingLayer");
    auto dim = std::make_shared<Quad>(w, h, 0x000000);
    dim->setAlpha(SAVING_DIM);
    savingLayer_->addChild(dim);
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::center;
    format.vAlign = VAlign::center;
    savingLayer_->addChild(std::make_shared<TextField>(w, h, SAVING, format));
    hud->layer().addChild(savingLayer_);
}

void HudShooting::removeSavingLayer() {
    if (!savingLayer_) return;
    savingLayer_->removeFromParent(true);
    savingLayer_.reset();
}

void HudShooting::writeRebuiltLevel() {
    SiegeWorld* world = context.world();
    if (!world) return;
    InterscreenData* between = context.appContext().interscreenData;
    // The agenda is copied, so clearing the shared filename further down does not alter the one
    // used for writing. Without interscreen data the defaults apply.
    BuildingAgenda agenda = between ? between->buildingAgenda : BuildingAgenda{};
    MapData map = LevelMapData::toMapData(world->levelToMapData());
    const std::string name = LevelFiles::levelFileName(agenda.levelNum);
    map.name = name;
    map.levelNum = agenda.levelNum;
    // The level file first: a level that could not be written stays in the crash test, intact.
    const LevelFileWrite written = saveRebuiltLevel(map, agenda.filename);
    // On failure the agenda keeps its filename and no progress is recorded. The controls return,
    // unpaused, only when the alert calls back.
    if (!written.ok()) {
        removeSavingLayer();
        const Guard g = life_.guard();
        context.screen.popAlerto(std::string(ErrorTexts::message(ErrorTexts::GENERAL)), [this, g] {
            if (!g.alive()) return;
            context.setPaused(false);
            animateIn();
        });
        return;
    }
    if (context.userDataCtrl) context.userDataCtrl->campaignLevelRebuilt(agenda.levelNum);
    if (saveWorldScreenshot) saveWorldScreenshot(name, PREVIEW_SCALE);
    // Cleared only after a successful write, and before leaving the game, which comes last.
    if (between) between->buildingAgenda.filename = "";
    context.screen.leaveGame();
}

void HudShooting::dispose() {
    // Ends the guard first, so that callbacks arriving during or after the teardown find it dead
    // and return.
    life_.end();
    if (SiegeInputHandler* input = context.input()) {
        for (TempButton* b : {bBack_.get(), bRestart_.get(), bSave_.get(), bExit_.get()})
            if (b) input->unregisterButton(*b);
    }
    if (SiegeWorld* world = context.world()) world->sloMo.vignette.reset();
    if (projectilesMenu_) projectilesMenu_->dispose();
    SiegeSubHud::dispose();
}
