#pragma once
// Plays the real application at random for a number of frames: taps on what can be touched,
// taps anywhere, drags, pinches, the back key, typing, long frames, deactivation and a lost GPU
// context, shots with the slingshot, and second inputs in the moments right after a touch that
// started something. Offline the game has no server; online the player is logged in against a
// stand-in server whose replies now and then come late, break off, fail, arrive garbled or are
// held back and let go in another order. Every few hundred frames and at the end it lets the
// game settle and checks the invariants of tests/support (the record against the server's
// ledger among them, online). It stops at the first fault it sees: an exception, a negative
// balance, an error report (a missing asset among them), a broken invariant or a state that no
// input leaves. One seed and mode always play the same run.
//
//     Monkey monkey({.seed = 7, .frames = 20000});
//     const Monkey::Outcome outcome = monkey.run();

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

class Game;
class DisplayObject;
namespace devserver {
class DevServer;
}
namespace Invariants {
class Watch;
}

class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        long frames = 20000;
        // A player far into the campaign, with bananas, gems, weapons, farming games and an
        // account; otherwise a player who opens the game for the first time.
        bool advanced = false;
        // Logged in against the stand-in server, whose replies suffer faults at random.
        bool online = false;
        // A broken invariant is reported and play goes on; only a crash or a stuck state ends it.
        bool goOn = false;
        // Where the picture of the stage goes when a fault is found; none when empty.
        std::string picture;
    };
    struct Outcome {
        bool ok = true;
        long frames = 0;
        std::string fault;                    // empty when ok
        std::map<std::string, long> screens;  // how often each screen was entered
        std::vector<std::string> breaches;    // with goOn: each broken invariant once, first first
    };

    explicit Monkey(Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    Outcome run();

private:
    void setUpAdvancedPlayer();
    int addServerPlayer(bool advanced);
    void logIn(int userId);
    void checkInvariants();
    void releaseDueReplies();
    void secondInput(Point at, const std::vector<Point>& others);
    void act();
    void beforeFrame();
    void check();
    void fail(std::string what);

    DisplayObject* chooseAmong(const std::vector<DisplayObject*>& touchables);
    void tapOn(DisplayObject& target);
    void tapAnywhere();
    void dragAnywhere();
    void pinch();
    void typeSomething();
    void pullTheBand();
    void toggleServerFaults();
    void loseTheContext();
    void goAway();

    double chance() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float x();
    float y();
    std::string whatIsOnTop() const;

    Options options_;
    std::mt19937_64 rng_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<Game> game_;
    Outcome outcome_;
    std::string lastScreen_;
    // A stretch in which nothing could be touched and nothing on the stage changed.
    std::string stillSignature_;
    long stillSince_ = 0;
    std::map<std::string, int> touched_;  // taps on each thing, by screen, name and place
    bool faulty_ = false;                 // faults may still be queued at the server
    long lastFault_ = -1000000;
    std::unique_ptr<Invariants::Watch> watch_;
    long nextCheck_ = 0;
    std::vector<long> releaseAt_;  // the frame at which each reply held now is let go
    bool checking_ = false;
};
