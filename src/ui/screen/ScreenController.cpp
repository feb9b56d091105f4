/*
 * Shows the game's screens by id and decides where their events lead. Registering a screen wraps
 * its factory so that each new screen receives the application context, and turns that screen's
 * row of a static table into navigator routes. A route either shows the screen named by its key or
 * calls back into the controller for a step back, a game launch, a login check or a gift. The
 * context is read when a screen is made, so init has to run before the first show.
 */
#include "ui/screen/ScreenController.h"

#include <vector>

#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Stage.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenRouteTargets.h"

namespace S = ScreenIds;

namespace {
enum class Op { back, launch, loginGate, gift };
// The key is the event name and, when op is unset, also the id of the screen to show. It is a view
// onto a ScreenIds constant, so it stays valid for the whole run.
struct RouteEntry {
    std::string_view key;
    std::optional<Op> op;  // none: the screen of the key's id
};
struct ScreenRoutes {
    std::string_view screen;
    std::vector<RouteEntry> routes;
};

// Where each screen's events lead.
const std::vector<ScreenRoutes>& routeTable() {
    // These two entries recur in many rows and are copied into the static table, which is built on
    // the first call only.
    const RouteEntry back{S::BACK, Op::back}, launch{S::SHOOTING_SCREEN, Op::launch};
    static const std::vector<ScreenRoutes> table{
        {S::MAINMENU_SCREEN,
         {{S::OPTIONS_SCREEN}, {S::LEVELSLIST_SCREEN}, {S::GIFTS_SCREEN}, {S::LOGIN_SCREEN}}},
        {S::LOGIN_SCREEN, {{S::REGISTER_SCREEN}, {S::LEVELSLIST_SCREEN}, back}},
        {S::REGISTER_SCREEN, {{S::LEVELSLIST_SCREEN}, back}},
        {S::MULTIPLAYER_SCREEN,
         {{S::LEVELSLIST_SCREEN}, {S::PUBLIC_ROOM_SCREEN}, {S::CHALLENGES_SCREEN}, back}},
        {S::PUBLIC_ROOM_SCREEN, {launch, {S::MULTIPLAYER_SCREEN}, back}},
        {S::CHALLENGES_SCREEN, {launch, {S::MULTIPLAYER_SCREEN}, back}},
        {S::FARMING_SCREEN, {back}},
        {S::LEVELSLIST_SCREEN,
         {{S::MAINMENU_SCREEN},
          {S::NEW_CHALLENGE_SCREEN},
          {S::FARMING_SCREEN},
          {S::PUBLIC_ROOM_SCREEN},
          launch,
          {S::MULTIPLAYER_SCREEN, Op::loginGate},
          back}},
        {S::SHOOTING_SCREEN,
         {{S::LEVELSLIST_SCREEN},
          {S::PUBLIC_ROOM_SCREEN},
          {S::CHALLENGES_SCREEN},
          {S::NEW_CHALLENGE_SCREEN},
          {S::CHALLENGE_END},
          back}},
        {S::CHOOSE_OPPONENT, {launch, {S::CHALLENGES_SCREEN}, back}},
        {S::NEW_CHALLENGE_SCREEN,
         {{S::CHOOSE_OPPONENT}, {S::PUBLIC_ROOM_SCREEN}, {S::CHALLENGES_SCREEN}, launch, back}},
        {S::CHALLENGE_END,
         {{S::MAINMENU_SCREEN}, {S::CHALLENGES_SCREEN}, {S::PUBLIC_ROOM_SCREEN}, launch, back}},
        {S::GIFTS_SCREEN, {{S::CHOOSE_OPPONENT, Op::gift}, back}},
        {S::OPTIONS_SCREEN, {back}},
    };
    return table;
}
}  // namespace

// The navigator has to exist before the breadcrumbs manager, which is constructed from it. Members
// are destroyed in reverse order of declaration, so the manager also goes first.
ScreenController::ScreenController() : navigator_(std::make_shared<ScreenNavigator>()) {
    breadcrums_ = std::make_unique<ScreenBreadcrumsManager>(*navigator_);
}

ScreenController::~ScreenController() = default;

void ScreenController::init(AppContext& context) {
    context_ = &context;
    if (context.stage) context.stage->addChild(navigator_);
}

// Translates one table row into navigator routes. An id without a row gets an empty set, so its
// events lead nowhere. The lambdas capture this, which ties them to the controller's lifetime.
ScreenNavigator::Routes ScreenController::routesOf(std::string_view id) {
    ScreenNavigator::Routes routes;
    for (const ScreenRoutes& screen : routeTable()) {
        if (screen.screen != id) continue;
        for (const RouteEntry& r : screen.routes) {
            const std::string key(r.key);
            if (!r.op) {
                routes.emplace(key, ScreenNavigator::Route(key));
                continue;
            }
            switch (*r.op) {
                case Op::back: routes.emplace(key, [this](Event&) { backOneScreen(); }); break;
                case Op::launch: routes.emplace(key, [this](Event& e) { showShootingScreen(e); }); break;
                case Op::loginGate: routes.emplace(key, [this](Event&) { mainMenuTOmultiplayer(); }); break;
                case Op::gift: routes.emplace(key, [this](Event& e) { giftToChooseOpponent(e); }); break;
            }
        }
    }
    return routes;
}

void ScreenController::registerScreen(std::string_view id, Factory factory) {
    navigator_->addScreen(
        std::string(id),
        [this, factory = std::move(factory)]() -> std::shared_ptr<Screen> {
            // Runs at each creation, not at registration, so screens may be registered before init
            // has set context_.
            std::shared_ptr<BaseScr> screen = factory();
            if (auto* menu = dynamic_cast<BaseMenuScr*>(screen.get())) menu->context = context_;
            // A factory may return null; the cast above then yields null as well, and neither
            // context field is touched.
            if (screen) screen->appContext = context_;
            return screen;
        },
        routesOf(id));
}

// The cast gives null both when the navigator shows nothing and when the screen is not a BaseScr,
// so callers have to test the result.
BaseScr* ScreenController::showScreen(std::string_view id) {
    return dynamic_cast<BaseScr*>(navigator_->showScreen(std::string(id)));
}

BaseScr* ScreenController::backOneScreen() { return showScreen(breadcrums_->goBack()); }

BaseScr* ScreenController::activeScreen() const { return dynamic_cast<BaseScr*>(navigator_->activeScreen()); }

void ScreenController::clearBreadcrums(const std::optional<std::string>& screenID) {
    breadcrums_->clear(screenID);
}

// The screen is shown first because the launch target is the freshly shown screen itself. The
// settings follow, and startLoading comes last so that it finds them in place.
void ScreenController::showShootingScreen(Event& event) {
    BaseScr* shown = showScreen(S::SHOOTING_SCREEN);
    auto* siege = dynamic_cast<SiegeLaunchTarget*>(shown);
    if (!siege) {
        error("Screen SHOOTING_SCREEN must be of type SiegeScr");
        return;
    }
    // An event of another type still starts the game; the screen then keeps its own mode, map and
    // next screen.
    if (auto* launch = event.as<DataEvent<ShootingLaunchData>>()) {
        ShootingLaunchData& data = launch->data;
        if (data.gameMode) siege->setGameMode(*data.gameMode);
        if (data.initMapData) {
            // Works on a copy, so the level number written below does not alter the one in the
            // event. With a player's entry for level 7, the copy starts as level 7 whatever number
            // the map carried.
            MapData level = *data.initMapData;
            if (level.campaignMeta && data.userCampaignMapData) {
                level.campaignMeta->userCampaignMapData = data.userCampaignMapData;
                level.levelNum = data.userCampaignMapData->levelNum;
            }
            siege->setInitMapData(std::move(level));
        }
        // An absent id and an empty one both arrive as nullopt, so the target has a single "none"
        // to handle.
        siege->setNextScrID(data.nextScrID && !data.nextScrID->empty() ? data.nextScrID : std::nullopt);
    }
    siege->startLoading();
}

void ScreenController::mainMenuTOmultiplayer() {
    // Before init, or without a user data controller, the player counts as logged out and is led
    // to the login screen.
    const bool loggedIn = context_ && context_->userDataCtrl && context_->userDataCtrl->isLoggedIn();
    showScreen(loggedIn ? S::MULTIPLAYER_SCREEN : S::LOGIN_SCREEN);
}

void ScreenController::giftToChooseOpponent(Event& event) {
    auto* chooser = dynamic_cast<GiftTarget*>(showScreen(S::CHOOSE_OPPONENT));
    if (!chooser) return;
    // An event without a gift passes nullopt explicitly, which puts the chooser in its ordinary
    // challenge mode.
    auto* gift = event.as<DataEvent<GiftVO>>();
    chooser->setGiftData(gift ? std::optional<GiftVO>(gift->data) : std::nullopt);
}
