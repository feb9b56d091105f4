/*
 * Runs one visit to a siege game, from loading to the fade that leaves it. startLoading queues two
 * sets of assets, onProgress waits for both, and startGame builds the game and connects HUD, input
 * and slingshot. From then on popups, the pause menu, the shop and the how-to-play overlay share
 * the context's single pause flag, so each of them has to set and release it in step with the
 * others. leaveGame fades out and sends the next screen's name; dispose ends the guarded callbacks
 * before the game is taken down.
 */
#include "siege/SiegeScr.h"

#include "data/model/ErrorTexts.h"
#include "data/model/LevelFiles.h"
#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "engine/help/Help.h"
#include "engine/utils/DelayedCallForFrames.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "siege/SiegeContext.h"
#include "siege/editor/AgendaLevel.h"
#include "siege/editor/BuildingContext.h"
#include "siege/editor/BuildingUndoManager.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/hud/end/EndScreenPadSingleplayer.h"
#include "siege/hud/pause/ShootingHelp.h"
#include "siege/hud/pause/SiegePauseMenu.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/input/InputEvent.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/preview/ThumbnailsHelper.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ShopOpener.h"

std::shared_ptr<BaseScr> makeSiegeScreen() { return std::make_shared<SiegeScr>(); }

SiegeScr::SiegeScr() = default;
SiegeScr::~SiegeScr() = default;

void SiegeScr::initialize() {
    // Loading may start before the first layout, which initializes as well: the game is made once.
    if (context_) return;
    AppContext& app = appContext ? *appContext : AppContext::singleton();
    appContext = &app;
    context_ = std::make_unique<SiegeContext>(*this, app);
    app.frameRate(Const::FPS_SIEGE);
    if (app.musicCtrl) app.musicCtrl->stopCurrentTrack();
    backButtonHandler = [this] { onBackButton(); };
    // Without shared assets there is no loading clock, and loading goes on without one.
    if (app.assets) {
        auto clock = std::make_shared<LoadingAnimation>(*app.assets);
        loading_ = clock.get();
        addChild(clock);
    }
}

// The game mode, and the map if there is one, must be set before this call: they decide the
// background and which atlases are queued.
void SiegeScr::startLoading() {
    if (!context_) initialize();
    SiegeContext& c = *context_;
    // The editor opened with nothing but the agenda reads the level the agenda names.
    if (gameMode == GameMode::REBUILDING && !hasInitMap && appContext->interscreenData) {
        if (auto map = AgendaLevel::read(appContext->interscreenData->buildingAgenda)) {
            initMapData = std::move(*map);
            hasInitMap = true;
        } else {
            // Nothing was built to fade out: the screen goes on as soon as the message is read.
            popAlerto(std::string(ErrorTexts::message(ErrorTexts::GENERAL)), [this, g = life_.guard()] {
                if (!g.alive() || leaving_) return;
                leaving_ = true;
                Event e(nextScrID.value_or("back"));
                dispatchEvent(e);
            });
            return;
        }
    }
    c.backgroundID = LevelFiles::getCampaignBackground(hasInitMap ? initMapData.levelNum : 1);
    // Needed here already, as the editor's atlas is queued only when building is allowed; init
    // sets the flag again from the same mode.
    c.buildingAllowed = gameMode == GameMode::REBUILDING;
    c.worldAssets().enqueue({"assets/siege/"});
    if (c.buildingAllowed) c.assetsUI().enqueue({"assets/atlas_siege_ui_building/"});
    c.assetsUI().enqueue({"assets/atlas_siege_ui_shooting/", "assets/atlas_siege_end_screen_single/"});
    c.worldAssets().enqueue({"assets/siege_backgrounds/" + std::to_string(c.backgroundID) + "/"});
    // The world's pictures and the HUD's load side by side; the game starts once both are in.
    c.worldAssets().init(1, [this, g = life_.guard()](float r) {
        if (!g.alive()) return;
        worldProgress_ = r;
        onProgress();
    });
    // The HUD's assets get the inverse of the screen scale: a scale factor of 2 passes 0.5, while
    // the world's assets get 1.
    c.assetsUI().init(1.0f / appContext->scaleFactor(), [this, g = life_.guard()](float r) {
        if (!g.alive()) return;
        uiProgress_ = r;
        onProgress();
    });
}

// Both loads report here. With the world at 1 and the HUD at 0.5 the target is 0.75, and the clock
// covers only part of the remaining gap at each report, so it moves smoothly. The start depends on
// both managers being ready, not on the shown value, and started_ keeps it to one time.
void SiegeScr::onProgress() {
    SiegeContext& c = *context_;
    // The clock fills with the share of both loads.
    const float progress = (worldProgress_ + uiProgress_) * 0.5f;
    shownProgress_ += (progress - shownProgress_) * static_cast<float>(PROGRESS_FOLLOW);
    if (loading_) loading_->setProgress(shownProgress_);
    if (c.worldAssets().assetsReady() && c.assetsUI().assetsReady() && !started_) startGame();
}

void SiegeScr::wireShootingHud(SiegeContext& c) {
    HudShooting* hud = c.hud() ? c.hud()->shooting() : nullptr;
    if (!hud) return;
    const Guard g = life_.guard();
    // The HUD holds this callback, so the guard is asked before the screen is touched.
    hud->openPauseMenu = [this, g] {
        if (g.alive()) pause();
    };
    // Back from the crash test: the editor's last step undone, so the level is as it was built.
    if (BuildingContext* building = c.building())
        hud->crashTestUndo = [building] {
            BuildingUndoManager& history = *building->history;
            // With nothing to undo, the history is left as it is.
            if (!history.hasUndos()) return;
            history.undo();
            history.clearAfterIndex();
        };
    // The context can be held by reference because it owns the HUD that keeps this callback.
    hud->saveWorldScreenshot = [&c](const std::string& name, double scale) {
        ThumbnailsHelper::saveWorldScreenshot(c, name, static_cast<float>(scale));
    };
}

void SiegeScr::startGame() {
    started_ = true;
    if (loading_) {
        loading_->removeFromParent(true);
        loading_ = nullptr;
    }
    SiegeContext& c = *context_;
    // The HUD, input, world, camera and sounds do not exist before this call, so all the wiring
    // below depends on it.
    c.init(gameMode);
    c.siegeSounds()->addAllSoundsFromAssetsManager(c.worldAssets());
    c.siegeSounds()->addAllSoundsFromAssetsManager(c.assetsUI());
    if (appContext->assets) {
        // The menu sits on the HUD's layer; hiding it goes through unpause, which also brings the
        // music back.
        auto menu = std::make_shared<SiegePauseMenu>(
            *appContext->assets, [this] { onButtonShop(); }, [this] { onButtonExit(); });
        menu->onHiddenCallback = [this] { unpause(); };
        menu->autohide = false;
        pauseMenu_ = c.hud()->layer().addChild(menu);
    }
    wireShootingHud(c);
    c.input()->on<InputEvent>(
        InputEvent::VOID_MOVE, [this](InputEvent& e) { onSlide(e); }, life_.guard());
    // When a slide ends the world is put on whole pixels: an x of 12.7 becomes 12.
    c.input()->on<InputEvent>(
        InputEvent::VOID_MOVE_END,
        [this](InputEvent&) {
            auto& g = context_->world()->graphics();
            g.setPosition(static_cast<float>(static_cast<int>(g.x())),
                          static_cast<float>(static_cast<int>(g.y())));
        },
        life_.guard());
    c.input()->on<InputEvent>(
        InputEvent::PINCH, [this](InputEvent& e) { onPinch(e); }, life_.guard());
    auto slingshot = std::make_unique<Slingshot>(c);
    c.world()->graphics().addSlingshot(*slingshot);
    slingshot->setXY(SLINGSHOT_X, SLINGSHOT_Y);
    // The plain pointer stays valid after the slingshot is handed to the context, since only its
    // ownership moves.
    Slingshot* raw = slingshot.get();
    c.world()->graphics().slingshotState = [raw](int state) { raw->setState(state, true); };
    c.setSlingshot(std::move(slingshot));
    c.camera()->setZoom(1);
    c.camera()->setX(0);
    c.camera()->setY(0);
    // Loaded after the slingshot is in place, because loadMap also puts its band to rest.
    if (hasInitMap) loadMap(initMapData);
    if (gameMode == GameMode::REBUILDING) {
        // Four switches that end in build mode. Each one tells the graphics and the HUD and sends
        // its own mode event, so listeners must cope with repeated changes.
        for (bool b : {false, true, false, true}) c.setBuildMode(b);
    } else {
        // The context starts out in build mode, so a shooting game has to leave it explicitly.
        c.setBuildMode(false);
    }
    playGameMusic();
    // The campaign data is filled in by loadMap, so the tip can only be set after it.
    if (gameMode == GameMode::SINGLEPLAYER && c.campaignMapMeta && c.hud())
        c.hud()->shooting()->setTip(c.campaignMapMeta->tip);
    showModeHelp();
    c.world()->graphics().updateBackground(0);
    fadeCurtain(CURTAIN_START, false, Ease::out);
}

// Picks the help tip for the mode. In the campaign only level 1 has one: level 2 leaves the tip
// null and nothing is scheduled.
void SiegeScr::showModeHelp() {
    const HelpVO* tip = nullptr;
    switch (gameMode) {
        case GameMode::SINGLEPLAYER: {
            const auto& meta = context_->campaignMapMeta;
            if (meta && meta->levelNum == 1) tip = &Help::SIEGE_TRAIN;
            break;
        }
        case GameMode::CHALLENGE: tip = &Help::SIEGE_PRIVATE; break;
        case GameMode::PUBLIC:
        case GameMode::PUBLIC_CREATE: tip = &Help::SIEGE_PUBLIC; break;
        default: break;
    }
    if (!tip || !appContext->help) return;
    DelayedCallForFrames::schedule(
        [this, tip] {
            // A frame has passed since scheduling, so leaving and the help object are checked
            // again.
            if (leaving_ || !appContext->help) return;
            HelpTipsPopup* shown = appContext->help->show(*tip, {}, false, [this, g = life_.guard()] {
                if (g.alive()) showHowToPlay();
            });
            // Registering the tip pauses the game while it is open; the cast gives null when
            // nothing was shown, and then nothing is registered.
            if (auto* popup = dynamic_cast<PopupBase*>(shown)) registerPopup(popup);
        },
        1, life_.guard());
}

// Shows the how-to-play overlay once a tip has closed. It pauses the game itself and releases the
// pause when it closes; while howToPlay_ is set, the popup's own listener leaves the pause alone.
void SiegeScr::showHowToPlay() {
    if (leaving_ || howToPlay_ || !context_ || !stage()) return;
    SiegeContext& c = *context_;
    Point target{0, 0};
    if (Slingshot* s = c.slingshot()) {
        const Point centre = s->getCenterWorldPosition();
        // World y runs against display y, so a centre at (3, 5) is looked up as (3, -5) before it
        // becomes a point on the stage. Without a slingshot the target stays (0, 0).
        target = c.world()->graphics().localToGlobal({centre.x, -centre.y});
    }
    auto help = std::make_shared<ShootingHelp>(c.uiJuggler(), c.assetsUI(),
                                               static_cast<float>(appContext->scaleFactor()), target);
    help->context = &c;
    help->onClosed = [this, g = life_.guard()] {
        if (!g.alive()) return;
        howToPlay_ = nullptr;
        if (context_) context_->setPaused(false);
    };
    c.setPaused(true);
    howToPlay_ = c.hud()->layer().addChild(help);
}

// Used at the first start and at each restart. Without a controller or the sound, the music is
// left as it is. leaveGame removes the track by the same name.
void SiegeScr::playGameMusic() {
    MusicController* music = appContext->musicCtrl;
    if (!music) return;
    if (auto sound = context_->worldAssets().getSound("music-shooting")) {
        music->addTrack("game", sound);
        music->setCurrentTrack("game");
    }
}

// Loads a map and begins play on it, for the first start as well as a restart. The game rules are
// told last, when the world and the slingshot are ready.
void SiegeScr::loadMap(const MapData& map, bool init) {
    SiegeContext& c = *context_;
    // A tween still working on the clock would go on changing the speed after it is reset to 1.
    c.uiJuggler().removeTweens(&c.time());
    c.time().speed = 1;
    // A restart passes initMapData itself, and then there is nothing to copy.
    if (&map != &initMapData) initMapData = map;
    hasInitMap = true;
    c.world()->mapManager().loadLevelFromMapData(initMapData, init);
    // A restart during the band's swing starts with the band at rest, as the first load does.
    if (Slingshot* slingshot = c.slingshot()) slingshot->strings->rest();
    // A map without campaign data leaves the earlier data in place.
    if (initMapData.campaignMeta) c.campaignMapMeta = initMapData.campaignMeta;
    c.shooting()->logic->onGameStart();
}

void SiegeScr::restartInitLevel() {
    if (!hasInitMap || !context_) return;
    if (popup_) popup_->removeFromParent(true);
    loadMap(initMapData, false);
    playGameMusic();
    // Released explicitly, because the pause may come from the pause menu and not from a popup.
    context_->setPaused(false);
    fadeCurtain(CURTAIN_RESTART, false, Ease::out);
}

void SiegeScr::onSlide(InputEvent& e) {
    SiegeContext& c = *context_;
    SiegeCamera* camera = c.camera();
    // A slide takes the camera over: running camera moves are dropped and it stops following the
    // projectile, or they would pull against the finger.
    c.uiJuggler().removeTweens(camera);
    camera->followFlyingProj = false;
    // The vertical slide is damped: strongly while shooting, less while building.
    const int dy = static_cast<int>(e.delta.y) >> (c.buildMode() ? 1 : 3);
    // A vertical slide of 40 moves the camera by 5 while shooting and by 20 while building; the
    // horizontal part is passed on in full.
    camera->move(e.delta.x, dy);
}

void SiegeScr::onPinch(InputEvent& e) {
    SiegeCamera* camera = context_->camera();
    camera->zoomCenterX = e.centerX;
    // A spread of 1 leaves the zoom as it is, and 1.1 adds a tenth of PINCH_FACTOR. The centre is
    // set first so that it is in place when the zoom changes.
    camera->setZoom(camera->zoom() + (e.diff - 1) * PINCH_FACTOR);
}

// Covers the screen in black. Fading in goes from clear to black and the cover stays; fading out
// goes from black to clear and removes it. Off the stage there is no cover, and the follow-up is
// not called.
void SiegeScr::fadeCurtain(double seconds, bool in, Ease ease, std::function<void()> then) {
    if (!stage()) return;
    auto cover = std::make_shared<Quad>(static_cast<float>(stage()->stageWidth()),
                                        static_cast<float>(stage()->stageHeight()), 0x000000);
    cover->setTouchable(false);
    cover->setAlpha(in ? 0 : 1);
    Quad* raw = cover.get();
    addChild(cover);
    // The interface juggler runs on real time, so the fade goes on in a paused game; leaveGame
    // pauses first and relies on this.
    context_->uiJuggler()
        .tween(raw, seconds)
        .alpha(in ? 1 : 0)
        .ease(ease)
        .then([raw, in, then = std::move(then)] {
            if (!in) raw->removeFromParent(true);
            if (then) then();
        });
}

// Keeps one popup at a time and holds the game paused while it is open.
void SiegeScr::registerPopup(PopupBase* popup) {
    if (popup_ && popup_ != popup) {
        PopupBase* old = popup_;
        // Cleared before the old popup is removed, so that its death listener no longer finds
        // itself current and does not release the pause the new popup needs.
        popup_ = nullptr;
        old->removeFromParent(true);
    }
    popup_ = popup;
    if (context_) context_->setPaused(true);
    popup->addDeathListener([this, popup, g = life_.guard()] {
        if (!g.alive() || popup_ != popup) return;
        popup_ = nullptr;
        // The how-to-play overlay that follows a tip keeps the game paused.
        if (context_ && !howToPlay_) context_->setPaused(false);
    });
}

void SiegeScr::popError(const std::string& message, std::function<void()> callback) {
    hideWaitingOverlay();
    popAlerto(message, std::move(callback));
}

PopupBase* SiegeScr::popAlerto(const std::string& message, std::function<void()> then) {
    Alerto* a = Alerto::addTo(this, message);
    registerPopup(a);
    if (then) a->addDeathListener(std::move(then));
    return a;
}

PopupBase* SiegeScr::popConfirmo(const std::string& text, std::function<void()> onOk,
                                 std::function<void()> onCancel, float widthPercent, bool yesNo) {
    // On the stage the question is added to the stage itself, not to this screen; without a stage
    // the screen holds it.
    Confirmo* c = Confirmo::addTo(stage() ? static_cast<DisplayObjectContainer*>(stage()) : this, text,
                                  std::move(onOk), std::move(onCancel), widthPercent, yesNo);
    registerPopup(c);
    return c;
}

// Returns null when there is no HUD to carry the end screen. Otherwise the layer and the caller
// both hold it, and closing it leads to leaveGame.
std::shared_ptr<EndScreenPad> SiegeScr::showCampaignEnd(const ShootingGameResult& result,
                                                        const SiegeSingleplayerRewards& paid) {
    if (!context_ || !context_->hud()) return nullptr;
    auto end = std::make_shared<EndScreenPadSingleplayer>(
        result, *context_,
        [this, g = life_.guard()] {
            if (g.alive()) leaveGame();
        },
        paid);
    context_->hud()->layer().addChild(end);
    return end;
}

// Opens the shop over the paused game. shopCover_ marks it as open, which blocks a second one and
// makes onBackButton leave the key to the shop.
void SiegeScr::onButtonShop() {
    if (!context_ || shopCover_) return;
    if (pauseMenu_) pauseMenu_->animateOut();
    context_->setPaused(true);
    ShopOpener* opener = ShopOpener::current();
    std::shared_ptr<BaseScr> shop = opener && stage() ? opener->shop(*appContext) : nullptr;
    if (!shop) {
        // Without a shop to show, the game simply goes on.
        context_->setPaused(false);
        return;
    }
    auto cover = std::make_shared<Sprite>();
    auto* dim = cover->add<Quad>(static_cast<float>(stage()->stageWidth()),
                                 static_cast<float>(stage()->stageHeight()), 0x000000);
    dim->setAlpha(0.5f);
    // Added after the dimming quad, so the shop lies above it; its "back" event ends in closeShop.
    BaseScr* raw = cover->addChild(shop);
    raw->on(
        EventType::BACK, [this] { closeShop(); }, life_.guard());
    shopCover_ = cover;
    context_->hud()->setVisible(false);
    addChild(cover);
}

void SiegeScr::closeShop() {
    if (!shopCover_ || !context_) return;
    context_->setPaused(false);
    // Moving the cover into a local empties shopCover_ at once, so a repeated call returns early,
    // while the local keeps the cover alive until its removal is done.
    std::shared_ptr<DisplayObject> cover = std::move(shopCover_);
    cover->removeFromParent(true);
    // The shop ran at the menus' rate.
    appContext->frameRate(Const::FPS_SIEGE);
    Hud& hud = *context_->hud();
    hud.setVisible(true);
    // The HUD of the current kind of play comes back with its entry, as when that play began.
    if (context_->buildMode()) {
        if (HudBuilding* building = hud.building()) building->animateIn();
    } else if (HudShooting* shooting = hud.shooting()) {
        shooting->animateIn();
    }
}

void SiegeScr::pause() {
    // A menu that is still moving ignores the request, so its animation is not started over.
    if (!pauseMenu_ || pauseMenu_->busy || !context_) return;
    context_->setPaused(true);
    if (appContext->musicCtrl) appContext->musicCtrl->pause();
    pauseMenu_->animateIn();
}

// Also reached when the exit question is declined, after the menu has already been sent out.
void SiegeScr::unpause() {
    if (context_) context_->setPaused(false);
    if (appContext && appContext->musicCtrl) appContext->musicCtrl->unpause();
    if (pauseMenu_) pauseMenu_->animateOut();
}

// Leaves at once when the mode asks no question, when a test has no shot yet, or when the editor
// has nothing to undo. A test with shotsCount 0 therefore closes directly, and with 1 it asks.
void SiegeScr::onButtonExit() {
    if (!context_) return;
    const bool firstShotPending = context_->shooting() && context_->shooting()->gameResult.shotsCount == 0;
    const BuildingContext* building = context_->building();
    const bool nothingToUndo = context_->buildMode() && building && !building->history->hasUndos();
    if (GameModes::skipExitConfirmation(gameMode) || (gameMode == GameMode::TEST && firstShotPending) ||
        nothingToUndo) {
        leaveGame();
        return;
    }
    if (pauseMenu_) pauseMenu_->animateOut();
    popConfirmo(
        std::string(GameModes::exitConfirmationText(gameMode)),
        [this] {
            // Leaving a challenge or a public game early counts as giving up, so the game rules
            // handle the ending; other modes simply leave.
            if (gameMode == GameMode::CHALLENGE || gameMode == GameMode::PUBLIC)
                context_->shooting()->logic->surrender();
            else
                leaveGame();
        },
        [this] { unpause(); });
}

// Gives the key to one taker, from the topmost layer down: end screen, how-to-play overlay,
// weapons menu, crash test, editor, then the normal exit. Each branch returns, so one press does
// one thing, and a new layer has to be placed by what it covers.
void SiegeScr::onBackButton() {
    if (popup_ || hasWaitingOverlay() || leaving_ || !started_) return;
    // A mode HUD on its way out ends in a change of mode or a saved level; the key waits for it.
    if (hudLeaving()) return;
    // The shop and the weapon dialog over the game hear the key themselves; the game asks nothing.
    if (shopCover_) return;
    if (Hud* hud = context_ ? context_->hud() : nullptr; hud && hud->shooting()->weaponDialogOpen()) return;
    // The end screen is held weakly, so it is locked and checked for being alive before it takes
    // the key.
    if (auto end = context_->shooting()->logic->endScreen.lock(); end && end->alive()) {
        end->onOk();
        return;
    }
    // The back key first takes away what lies on top of the game, as a touch beside it would.
    if (howToPlay_) {
        howToPlay_->close();
        return;
    }
    HudShooting* shootingHud = context_->hud() ? context_->hud()->shooting() : nullptr;
    ProjectilesMenu* weapons = shootingHud ? shootingHud->projectilesMenu() : nullptr;
    if (!context_->buildMode() && weapons && weapons->isOpen()) {
        weapons->retract();
        return;
    }
    // The crash test goes back to the editor, as the button beside it does.
    if (!context_->buildMode() && context_->building() && shootingHud && shootingHud->bBack() &&
        shootingHud->bBack()->content().visible()) {
        shootingHud->onButtonBack();
        return;
    }
    if (context_ && context_->buildMode() && context_->building()) {
        // In the editor the first press drops the selection, and only a press without a selection
        // asks to exit.
        if (context_->building()->hasSelection())
            context_->building()->logic->deselectObject();
        else if (Hud* hud = context_->hud(); hud && hud->building())
            hud->building()->onButtonExit();
        return;
    }
    if (context_ && context_->hud()) {
        context_->hud()->shooting()->onButtonExit();
        return;
    }
    onButtonExit();
}

bool SiegeScr::hudLeaving() const {
    Hud* hud = context_ ? context_->hud() : nullptr;
    if (!hud) return false;
    const HudShooting* shooting = hud->shooting();
    const HudBuilding* building = hud->building();
    return (shooting && (shooting->exiting() || shooting->saving())) || (building && building->exiting());
}

void SiegeScr::onUserDataUpdated() {
    // Before the game is built there is no HUD, and the update is passed over.
    if (context_ && context_->hud()) context_->hud()->shooting()->onUserDataUpdated();
}

// The first call wins: leaving_ blocks repeats and also stops the back key and pending help tips
// during the fade.
void SiegeScr::leaveGame() {
    if (leaving_) return;
    leaving_ = true;
    if (appContext && appContext->userDataCtrl) appContext->userDataCtrl->temporaryBananasOffset = 0;
    setTouchable(false);
    if (context_) context_->setPaused(true);
    if (appContext && appContext->musicCtrl) {
        // The music controller belongs to the app and outlives this screen, so a pause set by the
        // menu is lifted before the game's track is removed.
        appContext->musicCtrl->unpause();
        appContext->musicCtrl->removeTrack("game");
    }
    if (Hud* hud = context_ ? context_->hud() : nullptr) {
        if (HudShooting* shooting = hud->shooting(); shooting && shooting->bExit())
            shooting->bExit()->content().setVisible(false);
        if (HudBuilding* building = hud->building(); building && building->bExit())
            building->bExit()->content().setVisible(false);
    }
    if (pauseMenu_) pauseMenu_->animateOut();
    // The screen change is sent only when the curtain is fully black; the guard covers a screen
    // disposed of during the fade.
    fadeCurtain(CURTAIN_LEAVE, true, Ease::linear, [this, g = life_.guard()] {
        if (!g.alive()) return;
        Event e(nextScrID.value_or("back"));
        dispatchEvent(e);
    });
}

void SiegeScr::dispose() {
    // Ended first, so that loads, tweens and popups reporting during the teardown find their
    // guards dead.
    life_.end();
    // A bet shown as paid while a new public game is played is paid, or not, by the server now.
    if (appContext && appContext->userDataCtrl) appContext->userDataCtrl->temporaryBananasOffset = 0;
    if (appContext && appContext->interscreenData) appContext->interscreenData->currentSinglePlayerLevelN = 0;
    // The game goes before the base screen, since its parts still hang in the display tree and
    // refer back to this screen.
    if (context_) context_->dispose();
    BaseScr::dispose();
}
