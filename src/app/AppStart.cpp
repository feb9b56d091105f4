/*
 * Builds the game's controllers in init, owns them, and lends them to the rest of the program as
 * plain pointers in the shared AppContext. Their callbacks lead back here: requests to sync, a
 * lost login and a new configuration are handled by the small methods at the end. init must run
 * before buildThemeAndSounds and addMenuTrack, which use the asset manager and the audio
 * controllers it makes. The destructor takes the screens down first, then withdraws every pointer
 * it lent.
 */
#include "app/AppStart.h"

#include "app/AppShopOpener.h"

#include <string>

#include "app/Main.h"
#include "app/ScreenTable.h"
#include "data/Conf.h"
#include "data/challenges/ChallengeIntermediary.h"
#include "data/challenges/ChallengeModel.h"
#include "data/server/ServerDataController.h"
#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "engine/ads/AdsManager.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/MusicController.h"
#include "engine/audio/UISoundsController.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "ui/help/HelpPopup.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float DESIGN_W = 1280;
constexpr float NOT_LOGGED_IN_WIDTH = 70;
constexpr const char* NOT_LOGGED_IN = "You are not logged in.\nYou will need to log in or register";
constexpr const char* THEME_ATLAS = "atlas_main";
// The first name is the one the music controller knows the track by, the second the sound's name
// in the asset manager.
constexpr const char* MENU_TRACK = "menus";
constexpr const char* MENU_MUSIC = "music-menus";
constexpr const char* NO_USERNAME = "notRegisteredUsername";
// The analytics service's two keys, in the order it takes them.
const std::vector<std::string> ANALYTICS_KEYS{"T2MENUSANDSIEGE00001", "T2CRASHREPORTS000002"};
}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// good.
const std::vector<std::string>& AppStart::FIRST_ASSETS() {
    static const std::vector<std::string> paths{"assets/ui_challenge_results/", "assets/menus/",
                                                "assets/main/", "assets/NoLevelPreview.png"};
    return paths;
}

// Only the context and the address are noted here. Until init runs the controllers are null, which
// shutdown and the destructor allow for.
AppStart::AppStart(std::string serverUrl)
    : context_(AppContext::singleton()), serverUrl_(std::move(serverUrl)) {}

AppStart::~AppStart() {
    shutdown();
    // The installed opener is a bare pointer shared by the whole program. It is cleared only if it
    // is still this object's own, so that an opener installed since by another start stays in
    // place.
    if (ShopOpener::current() == shopOpener_.get()) ShopOpener::install(nullptr);
    // The context outlives this start-up (a test starts the game again in the same process).
    context_.onSyncUserData = nullptr;
    context_.onGotoLoginScreen = nullptr;
    context_.scrCtrl = nullptr;
    context_.serverDataCtrl = nullptr;
    context_.challenges = nullptr;
    context_.help = nullptr;
    context_.interscreenData = nullptr;
    context_.uiSoundsManager = nullptr;
    context_.musicCtrl = nullptr;
    context_.uiJuggler = nullptr;
    context_.assets = nullptr;
    context_.userDataCtrl = nullptr;
    context_.stage = nullptr;
    if (assets_) assets_->dispose();
}

// Does nothing before init has made the screen controller. The controller is kept afterwards, so a
// call made before destruction is followed by a second one from the destructor, and both steps run
// again.
void AppStart::shutdown() {
    if (!scrCtrl_) return;
    scrCtrl_->navigator().clearScreen();
    scrCtrl_->navigator().removeFromParent();
}

// The order matters: each controller is made after those it is given, and its pointer goes into
// the context as soon as it exists. The stage and the juggler are borrowed and must outlive their
// use through the context.
void AppStart::init(Stage& stage, Juggler& uiJuggler) {
    context_.stage = &stage;

    userDataCtrl_ = std::make_unique<UserDataController>();
    context_.userDataCtrl = userDataCtrl_.get();
    userDataCtrl_->onUserDataUpdatedCallback = [this] { onUserDataUpdated(); };
    userDataCtrl_->onSyncRequested = [this] { syncUserData(); };

    // The configuration reads the user record's time of its cached copy, so the user comes first.
    Conf::ig().load(*userDataCtrl_);

    // Only the width counts: a stage 1920 wide gives 1920 / 1280 = 1.5.
    context_.setScaleFactor(static_cast<float>(stage.stageWidth()) / DESIGN_W);
    Log::print("--:>> GAME SCALE FACTOR: " + std::to_string(context_.scaleFactor()));

    assets_ = std::make_unique<AdvancedAssetsManager>();
    context_.assets = assets_.get();

    scrCtrl_ = std::make_unique<ScreenController>();
    context_.scrCtrl = scrCtrl_.get();
    scrCtrl_->init(context_);
    ScreenTable::registerScreens(*scrCtrl_);
    shopOpener_ = std::make_unique<AppShopOpener>();
    ShopOpener::install(shopOpener_.get());

    serverDataCtrl_ = std::make_unique<ServerDataController>(ServerSettings{serverUrl_}, *userDataCtrl_);
    context_.serverDataCtrl = serverDataCtrl_.get();
    serverDataCtrl_->notLoggedInCallback = [this] { notLoggedInCallback(); };
    context_.onSyncUserData = [this] { syncUserData(); };
    context_.onGotoLoginScreen = [this] { gotoLoginScreen(); };

    // Needs the server controller made just above; without a login it sends nothing.
    syncUserData();

    challenges_ = std::make_unique<ChallengeIntermediary>(*serverDataCtrl_, *userDataCtrl_);
    context_.challenges = challenges_.get();

    help_ = std::make_unique<Help>();
    context_.help = help_.get();
    help_->stage = &stage;
    help_->manager.init(userDataCtrl_->userData().helpProgress);
    // Set after the stored progress was handed to init, so that loading it is not reported back to
    // the user record as a change.
    help_->manager.onUpdatedCallback = [user = userDataCtrl_.get()](const std::vector<int>& progress) {
        user->onHelpUpdated(progress);
    };
    help_->manager.enabled = userDataCtrl_->preferences().tutorialEnabled();
    HelpPopup::installInto(*help_);

    AudioPreferences& audio = userDataCtrl_->preferences().audio;
    // Both audio controllers start from the stored switches, and the four listeners below carry
    // later changes to them. The interface sounds themselves come later, from buildThemeAndSounds.
    musicCtrl_ = std::make_unique<MusicController>(audio.mzkEnabled());
    context_.musicCtrl = musicCtrl_.get();
    uiSoundsManager_ = std::make_unique<UISoundsController>(nullptr, audio.sfxEnabled());
    context_.uiSoundsManager = uiSoundsManager_.get();
    // The listeners capture this, so each is registered under a guard taken from this object's
    // life_.
    const Guard owner = life_.guard();
    audio.on(
        AudioPreferences::EVENT_SFX_MUTED, [this] { uiSoundsManager_->mute(); }, owner);
    audio.on(
        AudioPreferences::EVENT_SFX_UNMUTED, [this] { uiSoundsManager_->unmute(); }, owner);
    audio.on(
        AudioPreferences::EVENT_MZK_MUTED, [this] { musicCtrl_->mute(); }, owner);
    audio.on(
        AudioPreferences::EVENT_MZK_UNMUTED, [this] { musicCtrl_->unmute(); }, owner);

    interscreenData_ = std::make_unique<InterscreenData>();
    context_.interscreenData = interscreenData_.get();
    interscreenData_->currentChallengeOutgoing =
        ChallengeModel::generateDefaultChallengeModel(&userDataCtrl_->userData());
    interscreenData_->currentChallengeIncoming =
        ChallengeModel::generateDefaultChallengeModel(&userDataCtrl_->userData());

    context_.uiJuggler = &uiJuggler;

    // A failed request leaves the configuration as it was loaded, without a word.
    serverDataCtrl_->getConfig(Conf::ig().VERSION,
                               [this](const nlohmann::json& reply) { onConfigUpdate(reply); });

    startAnalytics();
    AdsManager::singleton().init();
}

// A standard exception from the service is logged and goes no further, so init carries on to the
// ads.
void AppStart::startAnalytics() {
    try {
        Analytics& analytics = Services::analytics();
        if (!analytics.enabled()) return;
        analytics.init(ANALYTICS_KEYS);
        const auto& name = userDataCtrl_->userData().userName;
        // A missing name and an empty one both count as not registered.
        analytics.setUserId(name && !name->empty() ? *name : NO_USERNAME);
        analytics.setAppVersion(std::string(Const::VERSION));
        analytics.startUse();
        // Set last, so a service that is disabled or throws on the way never gets this far.
        Main::ANALYTICS_INITED = true;
    } catch (const std::exception& e) {
        Log::error(std::string("--:>> Analytics failed to start: ") + e.what());
    }
}

void AppStart::buildThemeAndSounds() {
    theme_ = std::make_unique<UISkin>(*context_.stage, assets_->getTextureAtlas(THEME_ATLAS),
                                      context_.scaleFactor());
    // The panels of the outside services write in the theme's font.
    Services::setFontName(UISkin::FONT_NAME);
    SoundsController::NamedSounds sounds;
    for (const std::string& name : assets_->getSoundNames())
        sounds.emplace_back(name, assets_->getSound(name));
    uiSoundsManager_->addSounds(sounds);
}

void AppStart::addMenuTrack() { musicCtrl_->addTrack(MENU_TRACK, assets_->getSound(MENU_MUSIC)); }

// The reply is expected as an array whose first element is the user record. Any other shape, an
// empty array included, leaves the present record as it is without a message; a failed request
// shows its errors.
void AppStart::syncUserData() {
    if (!userDataCtrl_ || !userDataCtrl_->isLoggedIn()) return;
    serverDataCtrl_->forceSync(
        userDataCtrl_->userData().userId,
        [this](const nlohmann::json& result) {
            if (result.is_array() && !result.empty()) userDataCtrl_->setUserData(result[0]);
        },
        [](const ServerError& e) { error(e.errorsToMessage()); });
}

// The trail of earlier screens is cleared before the login screen opens, so they are not left
// behind it.
void AppStart::gotoLoginScreen() {
    scrCtrl_->clearBreadcrums();
    scrCtrl_->showScreen(ScreenIds::LOGIN_SCREEN);
}

void AppStart::onUserDataUpdated() {
    Log::print("USER INFO UPDATED");
    // The user controller gets its callback early in init, before there is a screen controller, so
    // an update may arrive with no screen to tell.
    if (!scrCtrl_) return;
    if (BaseScr* screen = scrCtrl_->activeScreen()) screen->onUserDataUpdated();
}

// The login is cleared first, whether or not a screen is there to show the notice. The login
// screen opens only when the alert goes away; with no active screen, or no alert made, it is not
// opened from here.
void AppStart::notLoggedInCallback() {
    userDataCtrl_->clearLogin();
    BaseScr* screen = scrCtrl_ ? scrCtrl_->activeScreen() : nullptr;
    if (!screen) return;
    if (Alerto* alert = Alerto::addTo(screen, NOT_LOGGED_IN, NOT_LOGGED_IN_WIDTH))
        alert->addDeathListener([this] { gotoLoginScreen(); });
}

void AppStart::onConfigUpdate(const nlohmann::json& reply) {
    // The key is checked first because reading a missing key from a constant JSON object is
    // undefined in this library. A reply without it changes nothing.
    if (reply.is_object() && reply.contains("config")) Conf::ig().update(reply["config"], *userDataCtrl_);
}
