#include "Monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <numbers>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/ErrorTexts.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/host/Clock.h"
#include "platform/host/Http.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "support/Game.h"
#include "support/Invariants.h"
#include "ui/screen/ScreenController.h"

namespace {

constexpr const char* PASSWORD = "monkey-pass";
// Game time with nothing to touch and nothing changing before the state counts as stuck; longer
// than any animation, transition or waiting overlay of the game.
constexpr long STUCK_FRAMES = 60L * 60;
// How long a frame waits at most for the replies of the server in flight.
constexpr double REPLY_WAIT_SECONDS = 10;
// How long after the server's last fault the game may still report its failed requests.
constexpr long FAULT_AFTERMATH_FRAMES = 60L * 20;
// How often the game is let settle and the invariants checked.
constexpr long CHECK_FRAMES = 400;
// The share of touches that started something which get a second input in their window.
constexpr double WINDOW_SHARE = 0.35;
// A held reply goes within this many frames, long before the game would give up on it.
constexpr int MAX_HOLD_FRAMES = 90;

// Error reports of a failed request: while the server suffers faults the game reports these and
// shows the player a message. Without a recent fault they are faults of the game.
bool serverErrorReport(const std::string& message) {
    const std::string_view texts[] = {"ServerError #", "NOT LOGGED IN", "Could not download preview",
                                      ErrorTexts::message(ErrorTexts::GENERAL), ErrorTexts::message(-10)};
    return std::any_of(std::begin(texts), std::end(texts),
                       [&](std::string_view t) { return message.find(t) != std::string::npos; });
}

const char* const TEXTS[] = {"a",
                             "mira",
                             "Banana King",
                             "12345",
                             "",
                             "x@y.invalid",
                             "ñandú ☃",
                             "a very long name that no field expects to hold at all, and more",
                             "<b>&amp;",
                             "'; --",
                             "\xF0\x9F\x90\x92"};

AppContext& ctx() { return AppContext::singleton(); }

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), rng_(options_.seed) {}

Monkey::~Monkey() {
    game_.reset();
    if (server_) server_->stop();
    Game::onFailure({});
}

float Monkey::x() { return std::uniform_real_distribution<float>(0, 1280)(rng_); }
float Monkey::y() {
    const float h = game_ ? game_->app().engine().stage().stageHeight() : 960;
    return std::uniform_real_distribution<float>(0, h)(rng_);
}

void Monkey::fail(std::string what) {
    if (!outcome_.ok) return;
    outcome_.ok = false;
    outcome_.fault = std::move(what);
}

Monkey::Outcome Monkey::run() {
    // A proxy of the machine must not stand between the game and its own server.
    ::setenv("no_proxy", "127.0.0.1", 1);
    if (options_.online) {
        server_ = std::make_unique<devserver::DevServer>();
        if (!server_->start()) {
            fail("the stand-in server did not start");
            return outcome_;
        }
        server_->addSamples();
    }
    Game::onFailure([this](const std::string& what) {
        // Offline, every request fails as the network's absence would have it.
        const bool recentFault = !server_ || faulty_ || outcome_.frames - lastFault_ < FAULT_AFTERMATH_FRAMES;
        if (recentFault && serverErrorReport(what)) return;
        fail(what);
    });

    GameOptions o;
    o.seed = options_.seed;
    if (server_) o.serverUrl = server_->url();
    o.height = options_.seed % 3 == 0 ? 720 : 960;
    o.iOS = options_.seed % 5 == 4;
    o.beforeFrame = [this] { beforeFrame(); };
    try {
        game_ = std::make_unique<Game>(o);
        if (server_) {
            // A healthy server has a picture of every challenge; the sample ones get the first screen.
            const std::vector<std::uint8_t> png = game_->picture().encodePng();
            server_->withWorld([&](devserver::DevWorld& w) {
                for (const auto& [id, challenge] : w.challenges()) w.screenshots.try_emplace(id, png);
            });
        }
        if (options_.advanced) setUpAdvancedPlayer();
        if (server_ && !options_.advanced) {
            game_->wait(1);
            logIn(addServerPlayer(false));
            game_->wait(1).restart();
        }
        watch_ = std::make_unique<Invariants::Watch>(*game_);
        nextCheck_ = outcome_.frames + CHECK_FRAMES;
        while (outcome_.ok && outcome_.frames < options_.frames) {
            act();
            if (game_->app().quitRequested()) {
                // The player left through the exit question: the next launch goes on.
                game_->restart();
            }
            if (outcome_.ok && outcome_.frames >= nextCheck_) {
                checkInvariants();
                nextCheck_ = outcome_.frames + CHECK_FRAMES;
            }
        }
        if (outcome_.ok) checkInvariants();
    } catch (const std::exception& e) {
        fail(std::string("uncaught exception: ") + e.what());
    } catch (...) {
        fail("uncaught exception of no standard kind");
    }
    if (!outcome_.ok && game_ && !options_.picture.empty()) {
        try {
            game_->savePicture(options_.picture);
        } catch (const std::exception&) {
            // The fault is reported all the same.
        }
    }
    return outcome_;
}

namespace {

// The campaign levels that the game ships, numbered from 1.
int shippedLevels() {
    std::error_code ec;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(TARVOLIN_TEST_APP_DIR) / Const::PATH_SINGLES, ec)) {
        const std::string name = entry.path().filename().string();
        count += entry.is_regular_file() && !name.empty() && name[0] >= '0' && name[0] <= '9';
    }
    return count;
}

}  // namespace

int Monkey::addServerPlayer(bool advanced) {
    // Far into the campaign, with a few of the shipped levels still to win.
    const int won = std::max(1, shippedLevels() - 4);
    return server_->withWorld([&](devserver::DevWorld& w) {
        const int id = w.addUser(advanced ? "MonkeyKing" : "MonkeyNew", PASSWORD, "monkey@example.invalid");
        if (!advanced) return id;
        devserver::DevUser& u = *w.user(id);
        u.bananas = 25000;
        u.gems = 60;
        u.farmingGamesCount = 9;
        u.unlockedProjectiles = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        u.projectileSupplyCount = {0, 0, 5, 5, 0, 0, 5, 0, 5, 5};
        for (int level = 0; level < won; ++level) u.campaignStars[level] = 1 + level % 3;
        return id;
    });
}

void Monkey::logIn(int userId) {
    bool done = false;
    const std::string name =
        server_->withWorld([&](devserver::DevWorld& w) { return w.user(userId)->userName; });
    ctx().serverDataCtrl->userLogin(
        name, PASSWORD,
        [&](const nlohmann::json& data) {
            nlohmann::json record = data;
            record["token"] = ctx().serverDataCtrl->getToken();
            ctx().userDataCtrl->resetUserData();
            ctx().userDataCtrl->setUserData(record);
            done = true;
        },
        [&](const ServerError& e) {
            fail("the player could not log in: " + e.toString());
            done = true;
        });
    for (int i = 0; i < 600 && !done; ++i) game_->frames(1);
    if (!done) fail("the player's login never ended");
}

void Monkey::setUpAdvancedPlayer() {
    const int won = std::max(1, shippedLevels() - 4);
    game_->wait(1);
    if (server_) {
        logIn(addServerPlayer(true));
    } else {
        // The same player on this device alone.
        ctx().userDataCtrl->setUserData({{"bananas", 25000},
                                         {"gems", 60},
                                         {"farmingGamesCount", 9},
                                         {"unlockedProjectiles", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                         {"projectileSupplyCount", {0, 0, 5, 5, 0, 0, 5, 0, 5, 5}}});
    }
    // Campaign levels won on this device too, as if played.
    for (int level = 1; level <= won; ++level) {
        ShootingGameResult won;
        won.shotsCount = 2;
        won.stars = 1 + level % 3;
        ctx().userDataCtrl->campaignLevelFinished(level, won);
        // Logged in, each win asks for a sync: one at a time, or a hundred wait on the server at
        // once and the last of them outlast the game's patience.
        for (int i = 0; i < 600 && Http::unfinished() > 0; ++i) game_->frames(1);
    }
    ctx().userDataCtrl->offsetFarmingGames(3);
    game_->wait(1).restart();
}

void Monkey::beforeFrame() {
    // Every reply in flight arrives before the frame, however fast the network is, but for those
    // the server holds: the replies and so the whole run depend on the seed alone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(REPLY_WAIT_SECONDS);
    const auto held = [this] { return server_ ? server_->held().size() : 0; };
    while (Http::unfinished() > held() && std::chrono::steady_clock::now() < end) Http::settle(0.005);
    ++outcome_.frames;
    if (server_) releaseDueReplies();
    if (watch_) watch_->frame();
    check();
}

void Monkey::releaseDueReplies() {
    const std::size_t held = server_->held().size();
    while (releaseAt_.size() < held) releaseAt_.push_back(outcome_.frames + 1 + pick(MAX_HOLD_FRAMES));
    releaseAt_.resize(held);
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < releaseAt_.size(); ++i)
        if (releaseAt_[i] <= outcome_.frames) due.push_back(i);
    if (due.empty()) return;
    // Any of those due, so that two held together may go in the other order.
    using Fault = devserver::DevServer::Fault;
    const std::size_t index = due[pick(static_cast<int>(due.size()))];
    static const Fault FAULTS[] = {Fault::drop, Fault::error500, Fault::garble};
    std::optional<Fault> fault;
    if (chance() < 0.25) fault = FAULTS[pick(std::size(FAULTS))];
    lastFault_ = outcome_.frames;
    server_->release(index, fault);
    releaseAt_.erase(releaseAt_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Monkey::checkInvariants() {
    if (checking_ || !game_) return;
    checking_ = true;
    // Whatever the server still holds or has planned goes now, so that the game can settle.
    if (server_) {
        server_->clearFaults();
        server_->releaseAll();
        releaseAt_.clear();
    }
    const bool recentFault = !server_ || faulty_ || outcome_.frames - lastFault_ < FAULT_AFTERMATH_FRAMES;
    faulty_ = false;
    Invariants::Options o;
    o.server = server_.get();
    const UserDataController& user = *ctx().userDataCtrl;
    o.userId = server_ && user.isLoggedIn() ? static_cast<int>(user.userData().userId) : 0;
    o.watch = watch_.get();
    o.serverFaults = recentFault;
    const long at = outcome_.frames;
    for (const auto& breach : Invariants::settleAndCheck(*game_, o)) {
        const std::string what = std::string("invariant (") + breach.invariant + ") on " +
                                 ctx().scrCtrl->activeScreenID() + ": " + breach.detail;
        if (!options_.goOn) {
            fail(what + " (at the check of frame " + std::to_string(at) + ")");
            break;
        }
        if (std::none_of(outcome_.breaches.begin(), outcome_.breaches.end(),
                         [&](const std::string& b) { return b.ends_with(what); }))
            outcome_.breaches.push_back("frame " + std::to_string(at) + ": " + what);
    }
    checking_ = false;
}

void Monkey::check() {
    if (!outcome_.ok || !game_) return;
    ScreenController* screens = ctx().scrCtrl;
    UserDataController* user = ctx().userDataCtrl;
    if (!screens || !user) return;
    const std::string& screen = screens->activeScreenID();
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        if (!screen.empty()) ++outcome_.screens[screen];
    }
    if (user->getBananas() < 0 || user->userData().bananas < 0)
        fail("negative bananas: " + std::to_string(user->getBananas()));
    if (user->getGems() < 0) fail("negative gems: " + std::to_string(user->getGems()));
}

std::string Monkey::whatIsOnTop() const {
    // What a touch in the middle of the stage reaches, from the stage down.
    Stage& stage = game_->app().engine().stage();
    const DisplayObject* hit = stage.hitTest(
        {static_cast<float>(stage.stageWidth()) / 2, static_cast<float>(stage.stageHeight()) / 2});
    std::string top;
    for (const DisplayObject* o = hit; o && o != &stage; o = o->parent()) {
        const std::string name = o->name().empty() ? typeid(*o).name() : o->name();
        top = top.empty() ? name : name + " > " + top;
    }
    if (!top.empty()) return top;
    // Nothing answers: name what stops the touches on the way to the screen.
    for (const DisplayObject* o = ctx().scrCtrl->activeScreen(); o; o = o->parent()) {
        if (!o->touchable() || !o->visible())
            top += std::string(top.empty() ? "" : ", ") +
                   (o->name().empty() ? typeid(*o).name() : o->name()) +
                   (o->touchable() ? " (hidden)" : " (untouchable)");
    }
    return top.empty() ? "nothing" : "nothing; in the way: " + top;
}

void Monkey::act() {
    // A stuck state: nothing to touch, and nothing on the stage changed for a long stretch of
    // game time while input kept coming.
    const std::vector<DisplayObject*> touchables = game_->touchables();
    if (touchables.empty()) {
        std::string signature = ctx().scrCtrl->activeScreenID();
        for (const std::string& t : game_->visibleTexts()) signature += "|" + t;
        if (signature != stillSignature_) {
            stillSignature_ = signature;
            stillSince_ = outcome_.frames;
        } else if (outcome_.frames - stillSince_ > STUCK_FRAMES) {
            fail("stuck on " + ctx().scrCtrl->activeScreenID() + " under " + whatIsOnTop() +
                 ": nothing could be touched for " + std::to_string(STUCK_FRAMES / 60) + " s");
            return;
        }
    } else {
        stillSignature_.clear();
    }

    auto* siege = dynamic_cast<SiegeScr*>(ctx().scrCtrl->activeScreen());
    if (siege && siege->gameStarted() && chance() < 0.25) return pullTheBand();

    const double r = chance();
    if (r < 0.50) {
        if (touchables.empty()) return tapAnywhere();
        tapOn(*chooseAmong(touchables));
    } else if (r < 0.60) {
        tapAnywhere();
    } else if (r < 0.67) {
        dragAnywhere();
    } else if (r < 0.69) {
        pinch();
    } else if (r < 0.74) {
        game_->pressBack();
    } else if (r < 0.78) {
        typeSomething();
    } else if (r < 0.90) {
        game_->wait(std::uniform_real_distribution<double>(0.1, 2.5)(rng_));
    } else if (r < 0.93) {
        game_->step(0.5);
    } else if (r < 0.94) {
        goAway();
    } else if (r < 0.945) {
        loseTheContext();
    } else if (r < 0.97) {
        if (server_) toggleServerFaults();
    } else {
        game_->frames(1);
    }
}

DisplayObject* Monkey::chooseAmong(const std::vector<DisplayObject*>& touchables) {
    // Mostly what has been touched least on this screen, so that the play goes deeper than the
    // first buttons of each screen.
    const std::string& screen = ctx().scrCtrl->activeScreenID();
    auto keyOf = [&](const DisplayObject* o) {
        const Point c = o->getBounds(nullptr).center();
        const std::string what = o->name().empty() ? typeid(*o).name() : o->name();
        return screen + "/" + what + "@" + std::to_string(static_cast<int>(c.x) / 40) + "," +
               std::to_string(static_cast<int>(c.y) / 40);
    };
    DisplayObject* chosen = touchables[pick(static_cast<int>(touchables.size()))];
    if (chance() < 0.7) {
        std::vector<double> weights;
        weights.reserve(touchables.size());
        for (const DisplayObject* o : touchables) weights.push_back(1.0 / (1 + touched_[keyOf(o)]));
        chosen = touchables[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
    }
    ++touched_[keyOf(chosen)];
    return chosen;
}

void Monkey::tapOn(DisplayObject& target) {
    // Somewhere on it that the touch reaches, not only its centre: a map or a board listens all
    // over, and what lies on it may answer a touch at one place only.
    Stage& stage = game_->app().engine().stage();
    const Rect b = target.getBounds(nullptr);
    Point at = b.center();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float left = std::max(0.f, b.x), top = std::max(0.f, b.y);
        const float right = std::min(static_cast<float>(stage.stageWidth()), b.x + b.width);
        const float bottom = std::min(static_cast<float>(stage.stageHeight()), b.y + b.height);
        if (right <= left || bottom <= top) break;
        const Point p{left + (right - left) * static_cast<float>(chance()),
                      top + (bottom - top) * static_cast<float>(chance())};
        DisplayObject* hit = stage.hitTest(p);
        if (hit && hit->isDescendantOf(&target)) {
            at = p;
            break;
        }
    }
    // Where the other things that took touches stood: a second input may fall on one of them.
    std::vector<Point> others;
    for (const DisplayObject* o : game_->touchables())
        if (o != &target) others.push_back(o->getBounds(nullptr).center());
    const std::string screenBefore = ctx().scrCtrl->activeScreenID();
    const std::size_t requestsBefore = Http::pending() + Http::unfinished();
    stage.touch(0, TouchPhase::began, at.x, at.y, Clock::nowMs() / 1000);
    game_->frames(2);
    stage.touch(0, TouchPhase::ended, at.x, at.y, Clock::nowMs() / 1000);
    // A touch that started something: a request, another screen, or what can be touched changed.
    const bool started = ctx().scrCtrl->activeScreenID() != screenBefore ||
                         Http::pending() + Http::unfinished() != requestsBefore ||
                         game_->touchables().size() != others.size() + 1;
    if (started && chance() < WINDOW_SHARE) return secondInput(at, others);
    game_->frames(1);
}

void Monkey::secondInput(Point at, const std::vector<Point>& others) {
    Stage& stage = game_->app().engine().stage();
    // At once in the same frame, after one frame, or after 0.05 to 1 s of game time.
    const int moment = pick(3);
    if (moment == 1) game_->frames(1);
    if (moment == 2) game_->wait(std::uniform_real_distribution<double>(0.05, 1)(rng_));
    const double r = chance();
    if (r < 0.3) {
        stage.key(EventType::KEY_DOWN, Key::back);
    } else {
        // The same spot again, or where another control stood before the first touch.
        const Point p = r < 0.65 || others.empty() ? at : others[pick(static_cast<int>(others.size()))];
        stage.touch(0, TouchPhase::began, p.x, p.y, Clock::nowMs() / 1000);
        if (moment != 0) game_->frames(2);
        stage.touch(0, TouchPhase::ended, p.x, p.y, Clock::nowMs() / 1000);
    }
    game_->frames(1);
}

void Monkey::tapAnywhere() { game_->touch(x(), y()); }

void Monkey::dragAnywhere() {
    game_->drag(x(), y(), x(), y(), std::uniform_real_distribution<double>(0.05, 1.2)(rng_));
}

void Monkey::pinch() {
    Stage& stage = game_->app().engine().stage();
    const float cx = x(), cy = y();
    const float from = 40 + 200 * static_cast<float>(chance()), to = 40 + 200 * static_cast<float>(chance());
    const double now = Clock::nowMs() / 1000;
    stage.touch(0, TouchPhase::began, cx - from, cy, now);
    stage.touch(1, TouchPhase::began, cx + from, cy, now);
    const int steps = 4 + pick(20);
    for (int i = 1; i <= steps && outcome_.ok; ++i) {
        game_->frames(1);
        const float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const double t = Clock::nowMs() / 1000;
        stage.touch(0, TouchPhase::moved, cx - d, cy, t);
        stage.touch(1, TouchPhase::moved, cx + d, cy, t);
    }
    const double end = Clock::nowMs() / 1000;
    stage.touch(0, TouchPhase::ended, cx - to, cy, end);
    stage.touch(1, TouchPhase::ended, cx + to, cy, end);
    game_->frames(1);
}

void Monkey::typeSomething() {
    if (chance() < 0.3) {
        static const Key KEYS[] = {Key::enter, Key::backspace, Key::del, Key::left, Key::right,
                                   Key::home,  Key::end,       Key::tab, Key::paste};
        game_->pressKey(KEYS[pick(std::size(KEYS))]);
    } else {
        game_->type(TEXTS[pick(std::size(TEXTS))]);
    }
}

void Monkey::pullTheBand() {
    auto* siege = dynamic_cast<SiegeScr*>(ctx().scrCtrl->activeScreen());
    Slingshot* slingshot = siege && siege->context() ? siege->context()->slingshot() : nullptr;
    if (!slingshot || !slingshot->strings) return tapAnywhere();
    const Point from = slingshot->strings->localToGlobal({0, 0});
    const double angle = std::uniform_real_distribution<double>(-0.6, 1.2)(rng_);
    const double power = std::uniform_real_distribution<double>(0.2, 1.0)(rng_);
    const Point to = slingshot->strings->localToGlobal(SlingshotStrings::pullFor(angle, power));
    game_->drag(from.x, from.y, to.x, to.y, std::uniform_real_distribution<double>(0.2, 0.8)(rng_));
    // Lets the shot fly for a while before the next input.
    game_->wait(std::uniform_real_distribution<double>(0.5, 6)(rng_));
}

void Monkey::toggleServerFaults() {
    using Fault = devserver::DevServer::Fault;
    if (faulty_ && chance() < 0.6) {
        server_->clearFaults();
        faulty_ = false;
        lastFault_ = outcome_.frames;
        return;
    }
    lastFault_ = outcome_.frames;
    if (chance() < 0.4) {
        // The next replies are held back, to go a little later and perhaps in another order.
        server_->hold(1 + pick(3));
        faulty_ = true;
        return;
    }
    static const Fault FAULTS[] = {Fault::delay, Fault::drop, Fault::error500, Fault::garble};
    const Fault fault = FAULTS[pick(std::size(FAULTS))];
    server_->inject(fault, 1 + pick(3),
                    std::chrono::milliseconds(fault == Fault::delay ? 20 + pick(200) : 0));
    faulty_ = true;
}

void Monkey::goAway() {
    game_->app().onDeactivated();
    game_->wait(std::uniform_real_distribution<double>(0.05, 3)(rng_));
    game_->app().onActivated();
    game_->frames(2);
}

void Monkey::loseTheContext() {
    game_->app().onContextCreated();
    game_->frames(1);
}
