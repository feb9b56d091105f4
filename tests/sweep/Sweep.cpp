// tarvolin-sweep [--plan FILE] [--shard I/N] [--every N] [--only KEY [--picture PNG]] [--states TEXT]
//                [--list]
//
// Opens the windows between the player's paths: from every settled state, each action (each
// control the hit test reaches, the back key, the gestures of the siege game and the farm) is
// replayed from a fresh game, followed by a second input at each moment of its window, and each
// reply it asks for is held, delayed, dropped, failed, garbled, refused or swapped with the next;
// then the game settles and every invariant is checked. A variant's key names it:
//
//     state/action/moment/second-input      map@new/level1/0.2s/back
//     state/action/reply1/fault             login@online/loginBtn/reply1/drop
//
// Each action is first replayed plainly, with no second input and every reply answered at once,
// again with the server out of reach, and once more given twice: what these change in the
// player's record is what its variants may change (one of them, or nothing), and (e) breaks
// when a variant's record moved otherwise.
//
// --plan writes (or with --shard reads) the variants' keys, one a line, and after "expect" and a
// tab what each action changes, so that the shards of a parallel run share one plan:
//
//     expect<TAB>mainmenu.video@advanced.online/~back<TAB>gives gems+5; unanswered gems+5; twice gems+5
//
// --only replays one variant and says what it saw, with the plan's expectations when given one
// and else after replaying its actions plainly first.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/objects/FarmObject.h"
#include "farming/screens/FarmingEndGameView.h"
#include "farming/screens/FarmingScr.h"
#include "global/AppContext.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Clock.h"
#include "platform/host/Http.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "support/Headless.h"
#include "support/Invariants.h"
#include "support/Ledger.h"
#include "sweep/States.h"
#include "ui/screen/ScreenController.h"

namespace {

using Clk = std::chrono::steady_clock;
using Fault = devserver::DevServer::Fault;

AppContext& ctx() { return AppContext::singleton(); }

// The moments after an action at which the second input comes: in the same frame, after one
// frame, after these times of game time, and one frame after the action's own animation ends.
const std::vector<std::string> MOMENTS = {"0f",    "1f",   "0.05s", "0.1s",  "0.2s",
                                          "0.35s", "0.5s", "1s",    "end+1f"};
// What a reply of the action suffers.
const std::vector<std::string> REPLY_FAULTS = {"delay0.5s", "delay2s", "delay20s", "drop",
                                               "500",       "garble",  "refused",  "swapped"};
// The second inputs given while a reply is held, and when.
const std::vector<std::string> HELD_MOMENTS = {"0f", "0.2s", "1s"};

// Where a variant's time goes, for --only: launch, reaching the state, settling there, the
// action with its window, and settling and checking at the end.
struct Phases {
    double launch = 0, reach = 0, settle = 0, action = 0, check = 0;
    Clk::time_point mark = Clk::now();
    double lap() {
        const auto t = Clk::now();
        const double s = std::chrono::duration<double>(t - mark).count();
        mark = t;
        return s;
    }
};
Phases& phases() {
    static Phases p;
    return p;
}

// With --only: the variant says what it saw.
bool& telling() {
    static bool tell = false;
    return tell;
}

// With --only: where the picture of the stage goes once the variant is checked.
std::string& picturePath() {
    static std::string path;
    return path;
}

// What goes wrong on the way, as opposed to a broken invariant: a state not reached, an
// action not found again.
std::vector<std::string>& sweepFaults() {
    static std::vector<std::string> faults;
    return faults;
}

std::string clean(std::string s) {
    for (char& c : s)
        if (c == '/' || c == '\n' || c == '\r' || c == '\t') c = '_';
    if (s.size() > 40) s = s.substr(0, 40);
    return s;
}

// The text a touchable shows, for its label when it has no name.
std::string firstText(DisplayObject* o) {
    if (auto* t = dynamic_cast<TextField*>(o); t && !t->text().empty()) return t->text();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        for (const auto& child : c->children()) {
            std::string t = firstText(child.get());
            if (!t.empty()) return t;
        }
    }
    return {};
}

struct Control {
    std::string label;  // unique among the state's controls
    Point at;           // the centre the hit test reaches
};

// The controls of the stage as the hit test finds them, each with a label that stays the same
// from one replay to the next: its name, else its text, else its kind, numbered when repeated.
std::vector<Control> controls(Game& game) {
    std::vector<Control> out;
    std::map<std::string, int> seen;
    for (DisplayObject* o : game.touchables()) {
        std::string label = !o->name().empty() ? o->name() : firstText(o);
        if (label.empty()) label = typeid(*o).name();
        label = clean(label);
        const int n = seen[label]++;
        if (n > 0) label += "#" + std::to_string(n + 1);
        out.push_back({label, o->getBounds(nullptr).center()});
    }
    return out;
}

std::optional<Control> findControl(Game& game, const std::string& label) {
    for (const Control& c : controls(game))
        if (c.label == label) return c;
    return std::nullopt;
}

Stage& stage(Game& game) { return game.app().engine().stage(); }
double now() { return Clock::nowMs() / 1000; }

SiegeScr* siegeGame() {
    auto* s = dynamic_cast<SiegeScr*>(ctx().scrCtrl->activeScreen());
    return s && s->gameStarted() && s->context() && s->context()->slingshot() ? s : nullptr;
}
FarmingScr* farmGame() {
    auto* f = dynamic_cast<FarmingScr*>(ctx().scrCtrl->activeScreen());
    return f && f->game() && f->game()->gameRunning() ? f : nullptr;
}

// The bananas that farming games paid as their scores, counted as each end view comes: how much
// a game scores is the player's play, not a result an action gives, so the record that (e)
// compares leaves them out.
int& farmScoresPaid() {
    static int paid = 0;
    return paid;
}
void watchFarmScores() {
    static const FarmingEndGameView* last = nullptr;
    auto* farm = dynamic_cast<FarmingScr*>(ctx().scrCtrl ? ctx().scrCtrl->activeScreen() : nullptr);
    const FarmingEndGameView* view = farm ? farm->endView() : nullptr;
    if (view && view != last && farm->farmingContext())
        farmScoresPaid() += farm->farmingContext()->scoresCurrentGame;
    last = view;
}
Ledger::Record record() {
    Ledger::Record r = Ledger::recordOfGame();
    r["bananas"] -= farmScoresPaid();
    return r;
}

// The gestures a state offers beyond its controls.
std::vector<std::string> gestures() {
    std::vector<std::string> out = {"~back"};
    if (siegeGame()) out.insert(out.end(), {"~pull", "~ability", "~slide", "~pinch"});
    if (farmGame()) out.insert(out.end(), {"~farm-tap", "~farm-hold"});
    return out;
}

// The point of a visible banana of the farm, or the middle of the stage.
Point farmPoint(Game& game) {
    if (FarmingScr* f = farmGame()) {
        for (const auto& b : f->game()->bananas())
            if (b->visible() && b->stage()) return b->getBounds(nullptr).center();
    }
    return {static_cast<float>(stage(game).stageWidth()) / 2,
            static_cast<float>(stage(game).stageHeight()) / 2};
}

// Begins the action and gives its last touch; the second input may follow in the same frame.
// False when the action is not there.
bool act(Game& game, const std::string& action, std::optional<Control>& control) {
    Stage& st = stage(game);
    const float w = st.stageWidth(), h = st.stageHeight();
    if (action == "~back") {
        st.key(EventType::KEY_DOWN, Key::back);
        return true;
    }
    if (action == "~pull" || action == "~ability") {
        SiegeScr* s = siegeGame();
        if (!s || !s->context()->slingshot()->strings) return false;
        const SlingshotStrings& band = *s->context()->slingshot()->strings;
        const Point from = band.localToGlobal({0, 0});
        const Point to = band.localToGlobal(SlingshotStrings::pullFor(0.4, 0.9));
        st.touch(0, TouchPhase::began, from.x, from.y, now());
        for (int i = 1; i <= 20; ++i) {
            game.frames(1);
            st.touch(0, TouchPhase::moved, from.x + (to.x - from.x) * i / 20,
                     from.y + (to.y - from.y) * i / 20, now());
        }
        game.frames(1);
        st.touch(0, TouchPhase::ended, to.x, to.y, now());
        if (action == "~ability") {
            game.wait(0.6);
            st.touch(0, TouchPhase::began, w * 0.6f, h * 0.5f, now());
            st.touch(0, TouchPhase::ended, w * 0.6f, h * 0.5f, now());
        }
        return true;
    }
    if (action == "~slide") {
        st.touch(0, TouchPhase::began, w * 0.7f, h * 0.5f, now());
        for (int i = 1; i <= 10; ++i) {
            game.frames(1);
            st.touch(0, TouchPhase::moved, w * 0.7f - i * 30, h * 0.5f, now());
        }
        st.touch(0, TouchPhase::ended, w * 0.7f - 300, h * 0.5f, now());
        return true;
    }
    if (action == "~pinch") {
        const float cx = w / 2, cy = h / 2;
        st.touch(0, TouchPhase::began, cx - 200, cy, now());
        st.touch(1, TouchPhase::began, cx + 200, cy, now());
        for (int i = 1; i <= 10; ++i) {
            game.frames(1);
            st.touch(0, TouchPhase::moved, cx - 200 + i * 12, cy, now());
            st.touch(1, TouchPhase::moved, cx + 200 - i * 12, cy, now());
        }
        st.touch(0, TouchPhase::ended, cx - 80, cy, now());
        st.touch(1, TouchPhase::ended, cx + 80, cy, now());
        return true;
    }
    if (action == "~farm-tap" || action == "~farm-hold") {
        const Point p = farmPoint(game);
        st.touch(0, TouchPhase::began, p.x, p.y, now());
        game.wait(action == "~farm-hold" ? 0.6 : 2 * Game::FRAME);
        st.touch(0, TouchPhase::ended, p.x, p.y, now());
        return true;
    }
    control = findControl(game, action);
    if (!control) return false;
    st.touch(0, TouchPhase::began, control->at.x, control->at.y, now());
    game.frames(2);
    st.touch(0, TouchPhase::ended, control->at.x, control->at.y, now());
    return true;
}

// Steps the game up to the moment; "end+1f" waits until the stage has stopped changing.
void waitFor(Game& game, const std::string& moment) {
    if (moment == "0f") return;
    if (moment == "1f") {
        game.frames(1);
        return;
    }
    if (moment == "end+1f") {
        Invariants::Options o;
        o.settleSeconds = 5;
        Invariants::settle(game, o);
        game.frames(1);
        return;
    }
    game.wait(std::stod(moment));
}

void tapAt(Game& game, Point p) { game.touch(p.x, p.y); }

// The second input: the back key, the same control again, another control where it stood
// before the action, or a touch on the spot where the control stood.
void secondInput(Game& game, const std::string& input, const std::string& action,
                 const std::optional<Control>& control, const std::vector<Control>& before) {
    if (input == "back") {
        game.pressBack();
    } else if (input == "again") {
        if (action.starts_with("~")) {
            std::optional<Control> none;
            act(game, action, none);
            game.frames(1);
        } else if (auto c = findControl(game, action)) {
            tapAt(game, c->at);
        } else if (control) {
            tapAt(game, control->at);
        }
    } else if (input == "spot") {
        if (control) tapAt(game, control->at);
    } else if (input.starts_with("other:")) {
        const std::string label = input.substr(6);
        for (const Control& c : before)
            if (c.label == label) tapAt(game, c.at);
    }
}

struct VariantKey {
    std::string state, action, moment, input;
    std::string text() const { return state + "/" + action + "/" + moment + "/" + input; }
    static std::optional<VariantKey> parse(const std::string& s) {
        VariantKey k;
        std::stringstream in(s);
        if (!std::getline(in, k.state, '/') || !std::getline(in, k.action, '/') ||
            !std::getline(in, k.moment, '/') || !std::getline(in, k.input))
            return std::nullopt;
        return k;
    }
};

const Sweep::State* stateNamed(const std::string& name) {
    for (const Sweep::State& s : Sweep::states())
        if (s.name == name) return &s;
    return nullptr;
}

// A fresh world at the state: a new game on new storage, and a server of its own.
std::unique_ptr<Sweep::World> reach(const Sweep::State& state, Invariants::Watch** watch,
                                    std::unique_ptr<Invariants::Watch>& watchOwner) {
    auto w = std::make_unique<Sweep::World>();
    w->online = state.online;
    w->advanced = state.advanced;
    w->server = std::make_unique<OnlineWorld>();
    GameOptions o;
    if (state.online) {
        o = w->server->options();
        o.services.facebookGraphUrl = w->server->server.graphUrl();
        o.services.facebookAppId = "sweep";
    }
    o.services.videoAds = state.services.videoAds;
    o.services.videoSeconds = state.services.videoSeconds;
    o.beforeFrame = [watch] {
        watchFarmScores();
        if (*watch) (*watch)->frame();
    };
    phases().lap();
    w->game = std::make_unique<Game>(o);
    phases().launch += phases().lap();
    const std::size_t faults = sweepFaults().size();
    if (!state.reach(*w) || sweepFaults().size() != faults) {
        std::string texts;
        for (const std::string& t : w->game->visibleTexts()) texts += " \"" + clean(t) + "\"";
        sweepFaults().push_back("the state " + state.name + " was not reached; on " +
                                ctx().scrCtrl->activeScreenID() + " showing" + texts.substr(0, 300));
        return nullptr;
    }
    phases().reach += phases().lap();
    Invariants::Options settleOptions;
    settleOptions.server = &w->server->server;
    // A state may be a moment of a rewarded video: it is reached while the video still plays.
    settleOptions.untilVideoEnds = false;
    Invariants::settle(*w->game, settleOptions);
    phases().settle += phases().lap();
    watchOwner = std::make_unique<Invariants::Watch>(*w->game);
    *watch = watchOwner.get();
    return w;
}

struct Outcome {
    bool ran = false;
    std::vector<Invariants::Breach> breaches;
};

void release(devserver::DevServer& server, const std::string& fault) {
    if (fault == "drop")
        server.release(0, Fault::drop);
    else if (fault == "500")
        server.release(0, Fault::error500);
    else if (fault == "garble")
        server.release(0, Fault::garble);
    else if (fault == "refused")
        server.release(0, std::string(R"({"status":1,"data":{"error":[{"code":1}]}})"));
    else
        server.release(0);
}

// Frames with the real time that the requests need to reach the server.
void pumpFor(Game& game, devserver::DevServer& server, double seconds) {
    Sweep::pump(
        game, [] { return false; }, seconds - Game::FRAME / 2, &server);
}

// What the plain replay of an action found: the requests it made, and what it changed; none
// when the game did not settle after it, so that nothing is known to compare with.
struct Reference {
    bool found = false;
    std::size_t requests = 0;
    std::optional<Ledger::Expected> expected;
};

bool settled(Sweep::World& w) {
    Invariants::Options o;
    o.server = &w.server->server;
    return Invariants::settle(*w.game, o);
}

// Replays the action from the state with no second input: its replies answered at once, then
// the action again once that has settled; and, when it asks the server for anything, once more
// from the state with every request failing on its way, as with no connection.
Reference reference(const Sweep::State& state, const std::string& action) {
    Reference ref;
    Invariants::Watch* watch = nullptr;
    std::unique_ptr<Invariants::Watch> watchOwner;
    auto w = reach(state, &watch, watchOwner);
    if (!w) return ref;
    watch = nullptr;
    devserver::DevServer& server = w->server->server;
    const std::vector<Control> before = controls(*w->game);
    const Ledger::Record start = record();
    const std::size_t seen = server.requests().size();
    std::optional<Control> control;
    if (!act(*w->game, action, control)) return ref;
    ref.found = true;
    pumpFor(*w->game, server, 3);
    ref.requests = server.requests().size() - seen;
    if (!settled(*w)) return ref;
    Ledger::Expected e;
    e.answered = Ledger::Delta::between(start, record());
    secondInput(*w->game, "again", action, control, before);
    if (!settled(*w)) return ref;
    e.twice = Ledger::Delta::between(start, record());
    e.unanswered = e.answered;
    w.reset();
    if (state.online && ref.requests > 0) {
        auto out = reach(state, &watch, watchOwner);
        if (!out) return ref;
        watch = nullptr;
        const Ledger::Record from = record();
        out->server->server.inject(Fault::drop, 10000);
        if (!act(*out->game, action, control) || !settled(*out)) return ref;
        e.unanswered = Ledger::Delta::between(from, record());
        out->server->server.clearFaults();
    }
    ref.expected = e;
    return ref;
}

// What each action changes on its plain replay, by "state/action": from the plan, or measured
// when a variant needs it.
std::map<std::string, std::optional<Ledger::Expected>>& expectations() {
    static std::map<std::string, std::optional<Ledger::Expected>> known;
    return known;
}

constexpr std::string_view EXPECT = "expect\t";

std::string expectLine(const std::string& stateAction, const std::optional<Ledger::Expected>& e) {
    return std::string(EXPECT) + stateAction + "\t" +
           (e ? e->text() : "unknown: the game did not settle after the plain replay");
}

// Reads a line of the plan that says what an action changes; false when it is not one.
bool readExpectLine(const std::string& line) {
    if (!line.starts_with(EXPECT)) return false;
    const std::string rest = line.substr(EXPECT.size());
    const auto tab = rest.find('\t');
    if (tab == std::string::npos) {
        sweepFaults().push_back("not an expectation: " + line);
        return true;
    }
    const std::string what = rest.substr(tab + 1);
    auto e = Ledger::Expected::parse(what);
    if (!e && !what.starts_with("unknown")) sweepFaults().push_back("not an expectation: " + line);
    expectations()[rest.substr(0, tab)] = e;
    return true;
}

const std::optional<Ledger::Expected>& expectationOf(const Sweep::State& state, const std::string& action) {
    const std::string key = state.name + "/" + action;
    auto it = expectations().find(key);
    if (it == expectations().end()) {
        const Reference ref = reference(state, action);
        it = expectations().emplace(key, ref.expected).first;
        std::printf("  measured %s\n", expectLine(key, ref.expected).c_str());
    }
    return it->second;
}

// What the action and then the second input, once the action has settled, change together;
// none when the game does not settle. Measured once a process, when a variant needs it.
const std::optional<Ledger::Delta>& afterSettled(const Sweep::State& state, const std::string& action,
                                                 const std::string& input) {
    static std::map<std::string, std::optional<Ledger::Delta>> known;
    const std::string key = state.name + "/" + action + "/" + input;
    if (const auto it = known.find(key); it != known.end()) return it->second;
    std::optional<Ledger::Delta> found;
    Invariants::Watch* watch = nullptr;
    std::unique_ptr<Invariants::Watch> watchOwner;
    if (auto w = reach(state, &watch, watchOwner)) {
        watch = nullptr;
        const std::vector<Control> before = controls(*w->game);
        const Ledger::Record start = record();
        std::optional<Control> control;
        if (act(*w->game, action, control)) {
            pumpFor(*w->game, w->server->server, 3);
            if (settled(*w)) {
                secondInput(*w->game, input, action, control, before);
                if (settled(*w)) found = Ledger::Delta::between(start, record());
            }
        }
    }
    std::printf("  measured %s/%s, then %s once it had settled: %s\n", state.name.c_str(), action.c_str(),
                input.c_str(), found ? found->text().c_str() : "unknown: the game did not settle");
    return known.emplace(key, found).first->second;
}

// (e) for what the variant changed: the action and its second input can give it.
void checkChange(const Sweep::State& state, const VariantKey& key, const Ledger::Delta& seen,
                 std::vector<Invariants::Breach>& out) {
    const bool replyFault = key.moment.starts_with("reply");
    std::string input = key.input;
    if (replyFault) {
        const auto plus = input.find('+');
        input = plus == std::string::npos ? "" : input.substr(plus + 1, input.find('@') - plus - 1);
    }
    std::string other;
    if (input == "back") other = "~back";
    if (input.starts_with("other:")) other = input.substr(6);
    Ledger::Second second;
    second.again = input == "again" || input == "spot" || other == key.action;
    const auto& action = expectationOf(state, key.action);
    std::optional<Ledger::Expected> otherExpected;
    if (!second.again && !other.empty()) otherExpected = expectationOf(state, other);
    if (telling()) std::printf("  the player's record moved by %s\n", seen.text().c_str());
    // Nothing to compare with when a plain replay did not settle.
    if (!action || (!second.again && !other.empty() && !otherExpected)) return;
    second.other = otherExpected ? &*otherExpected : nullptr;
    auto why = Ledger::unexplained(seen, *action, second, replyFault);
    if (why && !input.empty()) {
        second.afterSettled = afterSettled(state, key.action, input);
        why = Ledger::unexplained(seen, *action, second, replyFault);
    }
    if (why) out.push_back({'e', *why});
}

// Replays one variant from scratch and checks the invariants once it has settled.
Outcome run(const VariantKey& key) {
    Outcome outcome;
    const Sweep::State* state = stateNamed(key.state);
    if (!state) {
        sweepFaults().push_back("no state " + key.state);
        return outcome;
    }
    Invariants::Watch* watch = nullptr;
    std::unique_ptr<Invariants::Watch> watchOwner;
    auto w = reach(*state, &watch, watchOwner);
    if (!w) return outcome;
    Game& game = *w->game;
    devserver::DevServer& server = w->server->server;
    const std::vector<Control> before = controls(game);
    const Ledger::Record start = record();
    std::optional<Control> control;
    bool serverFaults = false;

    if (key.moment.starts_with("reply")) {
        // replyN: the Nth request that the action makes; its reply suffers the fault.
        const int nth = std::stoi(key.moment.substr(5));
        const std::size_t seen = server.requests().size();
        const std::string fault = key.input.substr(0, key.input.find('+'));
        if (fault == "refused") {
            // A server that refuses a request has not carried it out.
            server.hold(nth - 1);
            server.hold(1, {}, devserver::DevServer::Carry::onRelease);
        } else {
            server.hold(nth + (fault == "swapped" ? 1 : 0));
        }
        if (!act(game, key.action, control)) {
            sweepFaults().push_back(key.text() + ": the action is not there");
            return outcome;
        }
        // Frames until the action's requests have come, and the one asked for is held. A request
        // that the game makes only once an earlier one is answered waits for that reply: the
        // earlier replies go as they come.
        const std::size_t wanted = static_cast<std::size_t>(nth) + (fault == "swapped");
        std::size_t passed = 0;
        for (int i = 0; i < 600 && passed + server.held().size() < wanted; ++i) {
            while (fault != "swapped" && !server.held().empty() &&
                   passed + 1 < static_cast<std::size_t>(nth)) {
                server.release(0);
                ++passed;
            }
            pumpFor(game, server, Game::FRAME);
        }
        // What was held for requests that never came must not catch those after the action.
        server.clearFaults();
        const std::size_t held = server.held().size();
        if (held == 0) {
            // The action asked for nothing this time: what it did is still checked.
            server.releaseAll();
        } else {
            // The replies before the one asked for go at once, as they would.
            while (server.held().size() > 1 && fault != "swapped") server.release(0);
            if (fault == "swapped" && server.held().size() >= 2) {
                server.release(1);
                pumpFor(game, server, 0.2);
                server.release(0);
            } else {
                serverFaults = !fault.starts_with("delay");
                double wait = 0;
                if (fault.starts_with("delay")) wait = std::stod(fault.substr(5));
                // A second input while the reply is held: "fault+input@moment".
                if (const auto plus = key.input.find('+'); plus != std::string::npos) {
                    const std::string rest = key.input.substr(plus + 1);
                    const std::string input = rest.substr(0, rest.find('@'));
                    const std::string moment = rest.substr(rest.find('@') + 1);
                    waitFor(game, moment);
                    secondInput(game, input, key.action, control, before);
                    wait = std::max(wait, 1.0);
                }
                pumpFor(game, server, wait);
                if (!server.held().empty()) release(server, fault);
            }
        }
        (void)seen;
    } else {
        if (!act(game, key.action, control)) {
            sweepFaults().push_back(key.text() + ": the action is not there");
            return outcome;
        }
        waitFor(game, key.moment);
        secondInput(game, key.input, key.action, control, before);
    }
    // Whatever was held for a later request goes as it is.
    server.releaseAll();
    phases().action += phases().lap();
    Invariants::Options check;
    check.server = w->online ? &server : nullptr;
    check.userId = w->userId;
    check.watch = watch;
    check.serverFaults = serverFaults;
    outcome.breaches = Invariants::settleAndCheck(game, check);
    if (!picturePath().empty()) game.savePicture(picturePath());
    outcome.ran = true;
    watch = nullptr;
    const Ledger::Delta seen = Ledger::Delta::between(start, record());
    w.reset();
    checkChange(*state, key, seen, outcome.breaches);
    phases().check += phases().lap();
    return outcome;
}

// The variants of one state: discovered by reaching it once and replaying each action with no
// second input, to see the requests it makes and what it changes (in expects).
std::vector<std::string> plan(const Sweep::State& state, std::vector<std::string>& expects) {
    std::vector<std::string> keys;
    Invariants::Watch* watch = nullptr;
    std::unique_ptr<Invariants::Watch> watchOwner;
    auto w = reach(state, &watch, watchOwner);
    if (!w) return keys;
    const std::vector<Control> before = controls(*w->game);
    std::vector<std::string> actions = gestures();
    for (const Control& c : before) actions.push_back(c.label);
    watch = nullptr;
    w.reset();
    for (const std::string& action : actions) {
        std::vector<std::string> inputs = {"back", "again", "spot"};
        if (action.starts_with("~")) inputs = {"back", "again"};
        for (const Control& c : before)
            if (c.label != action) inputs.push_back("other:" + c.label);
        for (const std::string& moment : MOMENTS)
            for (const std::string& input : inputs)
                keys.push_back(VariantKey{state.name, action, moment, input}.text());
        // The plain replay: what the action changes, and the requests it makes.
        const Reference ref = reference(state, action);
        expects.push_back(expectLine(state.name + "/" + action, ref.expected));
        if (!state.online || !ref.found) continue;
        const std::size_t made = ref.requests;
        for (std::size_t n = 1; n <= std::min<std::size_t>(made, 2); ++n) {
            for (const std::string& fault : REPLY_FAULTS) {
                if (fault == "swapped" && n + 1 > made) continue;
                keys.push_back(VariantKey{state.name, action, "reply" + std::to_string(n), fault}.text());
            }
            for (const std::string& moment : HELD_MOMENTS)
                for (const char* input : {"back", "again", "spot"})
                    keys.push_back(VariantKey{state.name, action, "reply" + std::to_string(n),
                                              "delay2s+" + std::string(input) + "@" + moment}
                                       .text());
        }
    }
    return keys;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tarvolin-sweep [--plan FILE] [--shard I/N] [--every N] [--only KEY [--picture PNG]] "
                 "[--states TEXT] "
                 "[--list]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Headless::prepare();
    ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    // Every variant's game writes its storage afresh and syncs it: in memory, that costs nothing.
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 0);
    // Each variant starts the game afresh: the pictures and sounds are decoded once.
    AssetManager::keepDecoded(true);
    std::string planFile, only, statesFilter;
    int shard = 0, shards = 1, every = 1;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plan" && i + 1 < argc) {
            planFile = argv[++i];
        } else if (arg == "--shard" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 ||
                shard >= shards)
                return usage();
        } else if (arg == "--every" && i + 1 < argc) {
            every = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--picture" && i + 1 < argc) {
            picturePath() = argv[++i];
        } else if (arg == "--states" && i + 1 < argc) {
            statesFilter = argv[++i];
        } else if (arg == "--list") {
            list = true;
        } else {
            return usage();
        }
    }
    // What the driver reports on the way (a thing to tap missing): a fault of the sweep. Error
    // reports are the game's, and the watch turns them into breaches of (g).
    Game::onFailure([](const std::string& what) {
        if (!what.starts_with("unexpected error report")) sweepFaults().push_back(what);
    });
    const auto started = Clk::now();

    std::vector<std::string> keys;
    std::set<std::string> statesSeen;
    const bool planned = !planFile.empty() && !list && std::ifstream(planFile);
    if (planned) {
        std::ifstream in(planFile);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && !readExpectLine(line) && only.empty()) keys.push_back(line);
    }
    if (!only.empty()) {
        keys.push_back(only);
        telling() = true;
    } else if (!planned) {
        // Planning: the states are shared out among the shards.
        std::vector<std::string> expects;
        int index = 0;
        for (const Sweep::State& s : Sweep::states()) {
            if (!statesFilter.empty() && s.name.find(statesFilter) == std::string::npos) continue;
            if (index++ % shards != shard) continue;
            const auto found = plan(s, expects);
            std::printf("state %s: %zu variants\n", s.name.c_str(), found.size());
            std::fflush(stdout);
            keys.insert(keys.end(), found.begin(), found.end());
        }
        std::ofstream out(planFile.empty() ? "/dev/stdout" : planFile, std::ios::app);
        if (!planFile.empty() || list) {
            for (const std::string& k : keys) out << k << "\n";
            for (const std::string& e : expects) out << e << "\n";
        }
        for (const std::string& f : sweepFaults()) std::printf("SWEEP FAULT: %s\n", f.c_str());
        std::printf("planned %zu variants in %.0f s\n", keys.size(),
                    std::chrono::duration<double>(Clk::now() - started).count());
        return sweepFaults().empty() ? 0 : 1;
    }

    std::set<std::string> actions;
    long ran = 0, failed = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Every Nth variant of the plan, shared out in turn among the shards.
        const auto n = static_cast<std::size_t>(every);
        if (only.empty() &&
            (i % n != 0 || (i / n) % static_cast<std::size_t>(shards) != static_cast<std::size_t>(shard)))
            continue;
        const auto k = VariantKey::parse(keys[i]);
        if (!k) {
            sweepFaults().push_back("not a variant's key: " + keys[i]);
            continue;
        }
        const auto t0 = Clk::now();
        const Outcome o = run(*k);
        if (!o.ran) continue;
        ++ran;
        // The run adds up the states and actions of all its shards from these lines.
        if (only.empty()) std::printf("ran %s\n", keys[i].c_str());
        statesSeen.insert(k->state);
        actions.insert(k->state + "/" + k->action);
        if (!o.breaches.empty()) {
            ++failed;
            std::printf("FAIL %s\n", keys[i].c_str());
            std::printf("  state %s, action %s, %s %s\n", k->state.c_str(), k->action.c_str(),
                        k->moment.starts_with("reply") ? "reply" : "moment", k->moment.c_str());
            std::printf("  %s %s\n", k->moment.starts_with("reply") ? "fault" : "second input",
                        k->input.c_str());
            for (const auto& b : o.breaches)
                std::printf("  breaks (%c): %s\n", b.invariant, b.detail.c_str());
        } else if (!only.empty()) {
            std::printf("ok %s\n", keys[i].c_str());
        }
        if (!only.empty()) {
            const Phases& p = phases();
            std::printf("  took %.2f s: launch %.2f, reach %.2f, settle %.2f, action %.2f, check %.2f\n",
                        std::chrono::duration<double>(Clk::now() - t0).count(), p.launch, p.reach, p.settle,
                        p.action, p.check);
        }
        std::fflush(stdout);
    }
    for (const std::string& f : sweepFaults()) std::printf("SWEEP FAULT: %s\n", f.c_str());
    std::printf("shard %d/%d: %zu states, %zu actions, %ld variants, %ld failed, %zu sweep faults, %.0f s\n",
                shard, shards, statesSeen.size(), actions.size(), ran, failed, sweepFaults().size(),
                std::chrono::duration<double>(Clk::now() - started).count());
    return failed == 0 && sweepFaults().empty() ? 0 : 1;
}
