#pragma once
// Whether the game and the stand-in server agree on what the player holds, and whether the
// server's ledger shows anything counted twice or lost on the way.
//
//     EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{});

#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace Ledger {
// What breaks the agreement between the game's record and the stand-in server's for the
// player it knows by userId: bananas, gems, farming games, supplies, unlocks and campaign
// records that differ, and every bet, bonus, reward, purchase, gift or farming game that the
// server's ledger shows counted twice or lost. Call once no request is in flight. What the
// change journal still holds counts as not yet on the server, but for a batch whose reply was
// lost and which the server's ledger shows applied. Empty when all is well.
std::vector<std::string> check(devserver::DevServer& server, int userId);
}  // namespace Ledger
