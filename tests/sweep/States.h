#pragma once
// The settled states the sweep starts its variants from: every screen of the screen table and
// every overlay that stands on one, for a new player and one far into the game, offline and
// logged in against the stand-in server. A state is a recipe that brings a fresh game there
// by the player's own touches wherever the driver allows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Game.h"
#include "support/Online.h"

namespace Sweep {

// One variant's whole world: the stand-in server (also offline, where the game is not given its
// address, so that requests can be counted the same way), the game and its player.
struct World {
    bool online = false;
    bool advanced = false;
    std::unique_ptr<OnlineWorld> server;
    std::unique_ptr<Game> game;
    int userId = 0;
};

struct State {
    std::string name;
    bool online = false;
    bool advanced = false;
    ServicesSettings services;
    // Brings the fresh game to the state; false when it could not.
    std::function<bool(World&)> reach;
};

// Steps the game until done() holds, at most gameSeconds of game time. Before each frame it
// waits (in real time) for the requests in flight, but for those whose replies the server holds,
// so that a reply comes in the frame after its request whatever the machine's load, and no
// frame waits when nothing is under way.
bool pump(Game& game, const std::function<bool()>& done, double gameSeconds,
          devserver::DevServer* server = nullptr);

// Every state of the sweep, in a fixed order.
const std::vector<State>& states();

}  // namespace Sweep
