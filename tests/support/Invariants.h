#pragma once
// What must hold of the running game whatever the player did and however the server answered,
// checked once the game has settled (no request in flight, nothing moving but what loops):
//
//   (a) no waiting overlay, "Saving..." layer, loading clock or modal dimmer is up without a
//       popup, request or animation that explains it;
//   (b) whatever takes touches is on the stage, visible and not fully transparent;
//   (c) every frame clip on the stage that is playing advances;
//   (d) while a question or popup is up over a game, that game does not run, start or spend;
//   (e) the game's record agrees with the server's, and nothing was counted twice or lost;
//   (f) a level that the player saved is in its file, and no level file was lost;
//   (g) no error report that the player's path did not cause on purpose.
//
// (d), (f) and (g) concern what happened between checks: a Watch given the game's frames sees
// them, and settleAndCheck reports them with the rest.
//
//     Invariants::Watch watch(game);            // before the steps to look at
//     ...
//     for (const auto& b : Invariants::settleAndCheck(game, {.watch = &watch})) ADD_FAILURE() << b;

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class Game;
class DisplayObject;
namespace devserver {
class DevServer;
}

namespace Invariants {

struct Breach {
    char invariant;      // 'a' to 'g'
    std::string detail;  // what broke, with the names of the objects involved
};
std::ostream& operator<<(std::ostream& out, const Breach& breach);

class Watch;

struct Options {
    devserver::DevServer* server = nullptr;  // when set, (e) is checked for userId
    int userId = 0;
    double settleSeconds = 30;  // game time given to settle at most
    Watch* watch = nullptr;     // what it saw between checks: (d), (f) and (g)
    // Error reports of failed requests are allowed: the server was made to fail on purpose.
    bool serverFaults = false;
    // A rewarded video counting down is not settled: its reward is still to come. A state that is
    // a moment of the video itself settles without waiting for its end.
    bool untilVideoEnds = true;
};

// Lets the game settle (no request in flight, no change on the stage but what loops), at most
// settleSeconds of game time, and returns every invariant it then breaks.
std::vector<Breach> settleAndCheck(Game& game, const Options& options = {});

// Whether the game has settled now: no request in flight or held, no tween waiting out its delay,
// no rewarded video counting down (unless told not to wait for it), and what can be touched, what is written
// on the stage and how far its dimmers are faded the same over the last half second of frames.
bool settle(Game& game, const Options& options = {});

// (a), (b) and (c) as the stage stands, and what the watch saw; no settling, no (e). The
// monkey calls it between its actions. (c) steps the game a few frames to see the clips move.
std::vector<Breach> check(Game& game, const Options& options = {});

// Whether an error report is one that a failed, dropped or garbled reply produces.
bool serverErrorReport(const std::string& message);

// Watches every frame of a game, through GameOptions::beforeFrame (call frame() from it), for
// what only shows between checks: a game that runs or spends under a question (d), a save that
// never reaches its file or a level file that goes (f), and the error reports of the game (g).
class Watch {
public:
    explicit Watch(Game& game);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Called before every frame of the game.
    void frame();
    // The player discarded what went (a level deleted, edits given up): no breach of (f) then.
    void allowLoss() { lossAllowed_ = true; }
    // Takes the breaches seen so far, together with those of the files at this moment.
    std::vector<Breach> take(bool serverFaults);

private:
    struct GameSnapshot;
    void watchGame();
    void watchFiles();

    Game& game_;
    std::size_t errorsSeen_ = 0;
    std::vector<Breach> breaches_;
    std::set<std::string> reported_;
    std::unique_ptr<GameSnapshot> last_;
    std::map<std::string, std::string> levelFiles_;  // file: contents, when the watch began
    bool saveStarted_ = false;
    bool lossAllowed_ = false;
};

}  // namespace Invariants
