#include "support/Invariants.h"

#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <typeinfo>

#include "data/model/ErrorTexts.h"
#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/screens/FarmingScr.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Http.h"
#include "platform/services/RewardedVideoView.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "support/Game.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/pausemenu/PauseMenu.h"
#include "ui/popups/PopupBase.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/WaitingOverlay.h"

#if __has_include("support/Ledger.h")
#include "support/Ledger.h"
#define TARVOLIN_HAS_LEDGER 1
#endif

namespace Invariants {

namespace {

AppContext& ctx() { return AppContext::singleton(); }

// Below this an object counts as not drawn at all.
constexpr float TRANSPARENT = 0.01f;

float alphaOnStage(const DisplayObject* o) {
    float a = 1;
    for (; o; o = o->parent()) {
        if (!o->visible()) return 0;
        a *= o->alpha();
    }
    return a;
}

bool showing(const DisplayObject* o) { return alphaOnStage(o) > TRANSPARENT; }

template <class F>
void walk(DisplayObject* o, F&& visit) {
    visit(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        // A copy: nothing is changed while walking, but a child may hold the last reference.
        const auto children = c->children();
        for (const auto& child : children) walk(child.get(), visit);
    }
}

std::string kindOf(const DisplayObject* o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    std::string kind = status == 0 && name ? name : typeid(*o).name();
    std::free(name);
    return kind;
}

// The object's name, or its text, or its kind, and those of two of its owners: enough to find it.
std::string nameOf(const DisplayObject* o) {
    if (!o) return "nothing";
    if (!o->name().empty()) return o->name();
    if (auto* t = dynamic_cast<const TextField*>(o); t && !t->text().empty()) return "\"" + t->text() + "\"";
    std::string found;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(o)) {
        walk(const_cast<DisplayObjectContainer*>(c), [&](DisplayObject* d) {
            if (!found.empty()) return;
            if (auto* t = dynamic_cast<TextField*>(d); t && !t->text().empty())
                found = "\"" + t->text() + "\"";
        });
    }
    if (!found.empty()) return found;
    return kindOf(o);
}

std::string pathOf(const DisplayObject* o) {
    std::string path = nameOf(o);
    int depth = 0;
    for (const DisplayObject* p = o ? o->parent() : nullptr; p && depth < 3; p = p->parent()) {
        if (p->name().empty() && dynamic_cast<const Stage*>(p)) break;
        if (!p->name().empty()) {
            path = p->name() + " > " + path;
            ++depth;
        }
    }
    return path;
}

std::string screenId() { return ctx().scrCtrl ? ctx().scrCtrl->activeScreenID() : std::string(); }

bool listens(const DisplayObject* o) {
    return o->hasEventListener(EventType::TOUCH) || o->hasEventListener(EventType::TRIGGERED);
}

std::string at(Point p) {
    std::ostringstream out;
    out << "(" << static_cast<int>(p.x) << "," << static_cast<int>(p.y) << ")";
    return out.str();
}

// Requests of the game whose reply has not come, and replies that the server holds back.
std::size_t heldReplies(const Options& options) { return options.server ? options.server->held().size() : 0; }

// Lets every request in flight end, except those whose reply the server holds.
void letRepliesCome(const Options& options) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Http::unfinished() > heldReplies(options) && std::chrono::steady_clock::now() < end)
        Http::settle(0.005);
}

bool requestsUnderWay(const Options& options) { return Http::pending() > 0 || heldReplies(options) > 0; }

// A dark quad over (nearly) the whole stage, drawn: a modal dimmer or a screen's curtain.
bool dimmer(Stage& stage, Quad& q) {
    if ((q.color() & 0xFFFFFF) > 0x202020 || alphaOnStage(&q) < 0.05f) return false;
    const float sw = static_cast<float>(stage.stageWidth()), sh = static_cast<float>(stage.stageHeight());
    const Rect b = q.getBounds(nullptr);
    const float left = std::max(0.f, b.x), top = std::max(0.f, b.y);
    const float right = std::min(sw, b.x + b.width);
    const float bottom = std::min(sh, b.y + b.height);
    return right > left && bottom > top && (right - left) * (bottom - top) >= 0.9f * sw * sh;
}

// (a): what makes the player wait, or dims the stage, and nothing explains it.
void checkWaiting(Stage& stage, const Options& options, std::vector<Breach>& out) {
    const bool underWay = requestsUnderWay(options);
    walk(&stage, [&](DisplayObject* o) {
        if (!showing(o)) return;
        if (dynamic_cast<WaitingOverlay*>(o) && !underWay) {
            out.push_back({'a', "a waiting overlay is up on " + screenId() + " with no request under way"});
        } else if (o->name() == "savingLayer") {
            out.push_back({'a', std::string("the \"") + HudShooting::SAVING + "\" layer is up on " +
                                    screenId() + " with no save under way"});
        } else if (dynamic_cast<LoadingAnimation*>(o) && !underWay) {
            out.push_back({'a', "a loading clock is up on " + screenId() + " at " + pathOf(o)});
        }
    });
    // A dark quad over (nearly) the whole stage is a modal dimmer; what stands above it in its
    // own parent is what it dims the stage for.
    walk(&stage, [&](DisplayObject* o) {
        auto* q = dynamic_cast<Quad*>(o);
        if (!q || !dimmer(stage, *q)) return;
        for (const DisplayObject* p = q->parent(); p; p = p->parent()) {
            // The waiting overlay and the saving layer answer for their own dimmers.
            if (dynamic_cast<const WaitingOverlay*>(p) || p->name() == "savingLayer") return;
        }
        const auto& siblings = q->parent()->children();
        const auto self =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == q; });
        const bool explained = std::any_of(std::next(self), siblings.end(), [](const auto& s) {
            auto* quad = dynamic_cast<const Quad*>(s.get());
            return showing(s.get()) && !(quad && (quad->color() & 0xFFFFFF) <= 0x202020);
        });
        if (!explained)
            out.push_back({'a', "a modal dimmer (alpha " + std::to_string(alphaOnStage(q)).substr(0, 4) +
                                    ") is up on " + screenId() + " at " + pathOf(q) +
                                    " with nothing above it"});
    });
}

// (b): a touch on the stage reaches something that is not drawn.
void checkTouches(Stage& stage, std::vector<Breach>& out) {
    std::vector<DisplayObject*> owners;
    walk(&stage, [&](DisplayObject* o) {
        if (o != &stage && listens(o)) owners.push_back(o);
    });
    for (DisplayObject* o : owners) {
        const Rect b = o->getBounds(nullptr);
        for (const auto& [fx, fy] :
             {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
            const Point p{b.x + b.width * fx, b.y + b.height * fy};
            if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) continue;
            DisplayObject* hit = stage.hitTest(p);
            if (!hit || !hit->isDescendantOf(o)) continue;
            // A bare quad that shows nothing is a hit area, laid over what its owner draws.
            const bool hitArea =
                dynamic_cast<Quad*>(o) && o->visible() && o->parent() && showing(o->parent());
            if (!showing(o) && !hitArea) {
                const DisplayObject* hiding = o;
                for (const DisplayObject* a = o; a; a = a->parent())
                    if (!a->visible() || a->alpha() <= TRANSPARENT) hiding = a;
                out.push_back({'b', pathOf(o) + " on " + screenId() + " takes touches at " + at(p) +
                                        " but is not drawn: " + (hiding == o ? "its" : "the") + " alpha of " +
                                        nameOf(hiding) + " is " +
                                        std::to_string(hiding->alpha()).substr(0, 4)});
            }
            break;
        }
    }
}

struct ClipSeen {
    std::weak_ptr<DisplayObject> clip;
    int frame;
    double time;
    std::string name;
};

// A frame clip under a game that is paused does not run, as the game does not.
bool underPausedGame(const DisplayObject* o) {
    auto* siege = dynamic_cast<SiegeScr*>(ctx().scrCtrl ? ctx().scrCtrl->activeScreen() : nullptr);
    if (!siege || !siege->context() || !siege->context()->initialized() || !siege->context()->paused())
        return false;
    return o->isDescendantOf(&siege->context()->root());
}

// (c): steps the game a few frames and names every playing clip whose time did not move on. Its
// time, not its frame: a clip may rest on one frame for seconds (the banana targets do), and
// one on the game clock moves at the clock's speed, a twentieth in the editor and a third after
// a game.
void checkClips(Game& game, std::vector<Breach>& out) {
    constexpr double WAIT = 0.1;
    std::vector<ClipSeen> clips;
    walk(&game.app().engine().stage(), [&](DisplayObject* o) {
        auto* clip = dynamic_cast<MovieClip*>(o);
        if (!clip || !showing(clip) || !clip->isPlaying() || clip->numFrames() < 2 || clip->isComplete())
            return;
        if (underPausedGame(clip)) return;
        clips.push_back({clip->self(), clip->currentFrame(), clip->currentTime(), pathOf(clip)});
    });
    if (clips.empty()) return;
    game.wait(WAIT);
    for (const ClipSeen& seen : clips) {
        auto o = seen.clip.lock();
        auto* clip = dynamic_cast<MovieClip*>(o.get());
        if (!clip || !clip->stage() || !showing(clip) || !clip->isPlaying() || clip->isComplete()) continue;
        if (clip->currentTime() == seen.time && !underPausedGame(clip))
            out.push_back({'c', "the frame clip " + seen.name + " on " + screenId() +
                                    " plays but stays on frame " + std::to_string(seen.frame)});
    }
}

std::string stageSignature(Game& game) {
    std::string s = screenId();
    for (DisplayObject* o : game.touchables()) {
        const Point c = o->getBounds(nullptr).center();
        s.append("|").append(nameOf(o)).append(at({std::round(c.x / 16) * 16, std::round(c.y / 16) * 16}));
    }
    for (const std::string& t : game.visibleTexts()) s.append("|").append(t);
    // A dimmer or curtain that still fades: a screen change or a popup on its way.
    Stage& stage = game.app().engine().stage();
    walk(&stage, [&](DisplayObject* o) {
        if (auto* q = dynamic_cast<Quad*>(o); q && dimmer(stage, *q))
            s.append("|dim").append(std::to_string(std::lround(alphaOnStage(q) * 100)));
    });
    return s;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The player's own level files: the rebuilt campaign levels and the levels of their own.
std::map<std::string, std::string> levelFiles(const std::filesystem::path& storage) {
    std::map<std::string, std::string> files;
    for (const std::string_view folder : {Const::PATH_REBUILDS, Const::PATH_MY_LEVELS}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(storage / std::string(folder), ec)) {
            if (!entry.is_regular_file()) continue;
            // The contents and the time written: a save of an unchanged level still writes it.
            const auto written = entry.last_write_time(ec).time_since_epoch().count();
            files[std::string(folder) + entry.path().filename().string()] =
                std::to_string(written) + ":" + readFile(entry.path());
        }
    }
    return files;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Breach& breach) {
    return out << "(" << breach.invariant << ") " << breach.detail;
}

bool serverErrorReport(const std::string& message) {
    const std::string_view texts[] = {"ServerError #", "NOT LOGGED IN", "Could not download preview",
                                      ErrorTexts::message(ErrorTexts::GENERAL), ErrorTexts::message(-10)};
    return std::any_of(std::begin(texts), std::end(texts),
                       [&](std::string_view t) { return message.find(t) != std::string::npos; });
}

namespace {

// The tweens and calls on the clocks that run which have an end and have not reached it: an
// entry under way whose later parts have not shown yet, as a help page fading in piece by
// piece, a fade of what is already transparent that carries the next step, or a pause before
// it. The stage looks still meanwhile. What waits on a paused game's clock waits for the game.
std::set<std::uint64_t> unfinished() {
    std::set<std::uint64_t> out;
    const auto add = [&out](const Juggler& j) {
        for (const std::uint64_t a : j.unfinished()) out.insert(a);
    };
    if (ctx().uiJuggler) add(*ctx().uiJuggler);
    BaseScr* screen = ctx().scrCtrl ? ctx().scrCtrl->activeScreen() : nullptr;
    if (auto* siege = dynamic_cast<SiegeScr*>(screen);
        siege && siege->context() && siege->context()->initialized()) {
        SiegeContext& c = *siege->context();
        add(c.uiJuggler());
        if (!c.paused()) add(c.juggler());
    }
    if (auto* farm = dynamic_cast<FarmingScr*>(screen); farm && farm->farmingContext()) {
        const FarmingContext& c = *farm->farmingContext();
        if (!c.paused()) add(c.juggler());
    }
    return out;
}

// Whether a tween still waits out its delay on a clock that runs: the later parts of an entry,
// still to show.
bool entering() {
    if (ctx().uiJuggler && ctx().uiJuggler->waiting()) return true;
    BaseScr* screen = ctx().scrCtrl ? ctx().scrCtrl->activeScreen() : nullptr;
    if (auto* siege = dynamic_cast<SiegeScr*>(screen);
        siege && siege->context() && siege->context()->initialized()) {
        SiegeContext& c = *siege->context();
        if (c.uiJuggler().waiting() || (!c.paused() && c.juggler().waiting())) return true;
    }
    if (auto* farm = dynamic_cast<FarmingScr*>(screen); farm && farm->farmingContext()) {
        const FarmingContext& c = *farm->farmingContext();
        if (!c.paused() && c.juggler().waiting()) return true;
    }
    return false;
}

// Whether any of those is still under way.
bool anyUnfinished(const std::set<std::uint64_t>& these) {
    if (these.empty()) return false;
    for (const std::uint64_t a : unfinished())
        if (these.count(a)) return true;
    return false;
}

// Whether a rewarded video still counts down to its reward: its countdown changes once a second
// only, so the stage looks still in between, and the reward is still to come.
bool videoPlaying(Stage& stage) {
    bool playing = false;
    walk(&stage, [&](DisplayObject* o) {
        if (auto* v = dynamic_cast<RewardedVideoView*>(o); v && v->remainingSeconds() > 0) playing = true;
    });
    return playing;
}

}  // namespace

bool settle(Game& game, const Options& options) {
    constexpr int STILL_FRAMES = 30;
    std::string last;
    int still = 0;
    // What had an end to reach when the stage last changed: the game has settled once all of it
    // has ended. What starts later is not waited for, so that a loop made of one tween after
    // another, as a pulse, counts as a loop.
    std::set<std::uint64_t> pending;
    for (double t = 0; t < options.settleSeconds; t += Game::FRAME) {
        letRepliesCome(options);
        const std::string now = stageSignature(game);
        still = now == last ? still + 1 : 0;
        last = now;
        if (still == 0) pending = unfinished();
        if (still >= STILL_FRAMES && !requestsUnderWay(options) && !entering() && !anyUnfinished(pending) &&
            !(options.untilVideoEnds && videoPlaying(game.app().engine().stage())))
            return true;
        game.frames(1);
    }
    return false;
}

std::vector<Breach> check(Game& game, const Options& options) {
    std::vector<Breach> out;
    Stage& stage = game.app().engine().stage();
    checkWaiting(stage, options, out);
    checkTouches(stage, out);
    checkClips(game, out);
    if (options.watch) {
        auto seen = options.watch->take(options.serverFaults);
        out.insert(out.end(), seen.begin(), seen.end());
    }
    return out;
}

std::vector<Breach> settleAndCheck(Game& game, const Options& options) {
    std::vector<Breach> out;
    if (!settle(game, options)) {
        out.push_back({'a', "the game did not settle within " +
                                std::to_string(static_cast<int>(options.settleSeconds)) + " s on " +
                                screenId() +
                                (requestsUnderWay(options) ? ": a request is still under way" : "")});
    }
    auto rest = check(game, options);
    out.insert(out.end(), rest.begin(), rest.end());
#ifdef TARVOLIN_HAS_LEDGER
    if (options.server && options.userId && !requestsUnderWay(options)) {
        for (std::string& d : Ledger::check(*options.server, options.userId))
            out.push_back({'e', std::move(d)});
    }
#endif
    return out;
}

// What (d) compares from one frame to the next while a question is up over a game.
struct Watch::GameSnapshot {
    std::string screen;
    std::string question;  // what is up over the game; empty when nothing is
    bool siegeStarted = false;
    double worldMotion = 0;
    std::uint32_t shots = 0;
    std::int32_t gameTimeMs = 0;
    std::vector<int> supplies;
    bool farmRunning = false;
    int farmingGames = 0;
};

Watch::Watch(Game& game) : game_(game), errorsSeen_(game.errors().size()) {
    levelFiles_ = levelFiles(game.storage());
}

Watch::~Watch() = default;

void Watch::frame() {
    if (!ctx().scrCtrl || !ctx().userDataCtrl) return;
    watchGame();
    watchFiles();
}

namespace {

// A popup, the pause menu or a dialog over the game now; empty when there is none.
std::string questionOver(BaseScr* screen) {
    std::string found;
    walk(screen, [&](DisplayObject* o) {
        if (!found.empty()) return;
        if (dynamic_cast<PopupBase*>(o) && alphaOnStage(o) >= 0.99f) found = "the popup " + pathOf(o);
        if (dynamic_cast<PauseMenu*>(o) && alphaOnStage(o) >= 0.99f) found = "the pause menu";
    });
    if (auto* siege = dynamic_cast<SiegeScr*>(screen); found.empty() && siege && siege->currentPopup())
        found = "the popup " + pathOf(siege->currentPopup());
    if (auto* farm = dynamic_cast<FarmingScr*>(screen); found.empty() && farm && farm->exitConfirVisible())
        found = "the farm's exit question";
    return found;
}

}  // namespace

void Watch::watchGame() {
    auto* screen = dynamic_cast<BaseScr*>(ctx().scrCtrl->activeScreen());
    auto now = std::make_unique<GameSnapshot>();
    now->screen = screenId();
    UserDataController& user = *ctx().userDataCtrl;
    for (int id = 0; id <= 12; ++id) now->supplies.push_back(user.getProjectileSupplyCount(id));
    now->farmingGames = user.userData().farmingGamesCount;
    bool game = false;
    if (auto* siege = dynamic_cast<SiegeScr*>(screen);
        siege && siege->context() && siege->context()->initialized()) {
        game = siege->gameStarted();
        now->siegeStarted = siege->gameStarted();
        if (SiegeWorld* world = siege->context()->world()) {
            for (const auto& o : world->objects()) now->worldMotion += std::abs(o->x()) + std::abs(o->y());
        }
        if (ShootingContext* shooting = siege->context()->shooting()) {
            now->shots = shooting->gameResult.shotsCount;
            now->gameTimeMs = shooting->gameResult.time;
        }
    }
    if (auto* farm = dynamic_cast<FarmingScr*>(screen); farm && farm->game()) {
        game = true;
        now->farmRunning = farm->game()->gameRunning();
    }
    if (game && screen) now->question = questionOver(screen);

    const GameSnapshot* before = last_.get();
    if (before && before->screen == now->screen && !before->question.empty() && !now->question.empty()) {
        const std::string over = " while " + now->question + " is up over the game on " + now->screen;
        auto breach = [&](const std::string& what) {
            if (reported_.insert("d" + what).second) breaches_.push_back({'d', what + over});
        };
        if (!before->siegeStarted && now->siegeStarted) breach("the siege game started");
        if (std::abs(now->worldMotion - before->worldMotion) > 0.01) breach("the siege world moved");
        if (now->shots != before->shots) breach("a shot was counted");
        if (now->gameTimeMs != before->gameTimeMs) breach("the game's time ran");
        for (std::size_t id = 0; id < now->supplies.size(); ++id)
            if (now->supplies[id] < before->supplies[id])
                breach("a shot of weapon " + std::to_string(id) + " was spent");
        if (!before->farmRunning && now->farmRunning) breach("a farming game started");
        if (now->farmingGames < before->farmingGames) breach("a farming game was spent");
    }
    last_ = std::move(now);
}

void Watch::watchFiles() {
    if (auto* siege = dynamic_cast<SiegeScr*>(ctx().scrCtrl->activeScreen());
        siege && siege->context() && siege->context()->initialized() && siege->context()->hud()) {
        if (HudShooting* hud = siege->context()->hud()->shooting(); hud && hud->saving()) saveStarted_ = true;
    }
}

std::vector<Breach> Watch::take(bool serverFaults) {
    const auto& errors = game_.errors();
    for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
        const std::string& e = errors[errorsSeen_];
        if (serverFaults && serverErrorReport(e)) continue;
        breaches_.push_back({'g', "an error report: " + e});
    }
    const auto files = levelFiles(game_.storage());
    if (saveStarted_) {
        const bool written = std::any_of(files.begin(), files.end(), [&](const auto& f) {
            const auto was = levelFiles_.find(f.first);
            return was == levelFiles_.end() || was->second != f.second;
        });
        if (!written) breaches_.push_back({'f', "the player saved a level, and no level file was written"});
        saveStarted_ = false;
    }
    if (!lossAllowed_) {
        for (const auto& [file, contents] : levelFiles_) {
            if (!files.contains(file)) breaches_.push_back({'f', "the level file " + file + " is gone"});
        }
    }
    levelFiles_ = files;
    lossAllowed_ = false;
    return std::exchange(breaches_, {});
}

}  // namespace Invariants
