// The table of help tips. The ids are stored in the user record, so they never change meaning;
// the gaps are ids of tips that are no longer shown.

#include "engine/help/Help.h"

namespace {
// Lets an entry be written as nested braces: the outer pair is the list of pages, each inner pair
// one page that begins with its text.
HelpVO tip(int id, std::vector<HelpPageVO> pages) { return HelpVO{id, std::move(pages)}; }
// Both shared texts must stay above the tips that use them. Objects in one source file are built
// from top to bottom, so a tip defined earlier would copy a string that does not exist yet.
const std::string SAME_WEAPONS = "You can test with all weapons and shoot as much as you like!";
const std::string FEW_SHOTS = "You need to destroy all the bananas with as few shots as possible.";
}  // namespace

// Neighbouring literals are joined with nothing between them, so each piece ends in its own space;
// without it the words on either side would run together. The tips are built during static
// initialisation, so initialisers in other source files must not read them.
const HelpVO Help::MULTIPLAYER =
    tip(1, {{"Here you will find hundreds of games and challenges created by others so "
             "you can play them. Visit this place often to discover more games!",
             {},
             60}});
const HelpVO Help::PUBLIC_ROOM =
    tip(2, {{"Everyone can place levels here so other people can play. To play a "
             "level, you need to pay the BET.",
             {},
             75}});
// The id jumps from 2 to 6. An id from a gap must not be given to a new tip: a user record that
// already lists it would make mustShow refuse the tip. Both pages here share one id, so they are
// recorded as seen together.
const HelpVO Help::CHALLENGE_LOG =
    tip(6, {{"One against one. Isn't that fun?", {}, 55},
            {"Here you will find your\npublic games and challenges.", {}, 55}});
const HelpVO Help::CURRENCY = tip(7, {{"The bananas and gems are your money.\nUse them wisely!", {}, 67}});
const HelpVO Help::SHOP = tip(8, {{"This is where you can spend your bananas and gems.\n\nMoreover, you can "
                                   "purchase weapons and unlock everything.",
                                   {},
                                   60},
                                  {"Using \u00BDgems will give you an edge.", {}, 40}});
// Spelled out because the sentence goes on where FEW_SHOTS ends; a change of wording there has to
// be made here as well.
const HelpVO Help::SIEGE_TRAIN =
    tip(9, {{"You need to destroy all the bananas with as few shots as possible to "
             "earn more stars.",
             {},
             75},
            {"You only get 5 shots.", {}, 50}});
// This tip and the next have the same text but separate ids, so seeing one does not use up the
// other.
const HelpVO Help::SIEGE_PRIVATE = tip(10, {{FEW_SHOTS, {}, 75}});
const HelpVO Help::SIEGE_PUBLIC = tip(11, {{FEW_SHOTS, {}, 60}});
const HelpVO Help::GIFTS =
    tip(14, {{"Here you can send or receive bananas as a gift with just a few clicks.", {}, 67}});
const HelpVO Help::WON_FARMING_GAME =
    tip(21, {{"Congratulations!\nYou won a bonus game of banana farming. Just "
              "click on the green palm trees on top.",
              {},
              65}});
const HelpVO Help::UNLOCKED_MULTIPLAYER = tip(
    22, {{"Congratulations!\nYou have now unlocked the multiplayer.\nEnjoy!", {}, 75},
         {"You can now use the BUILD function.\nJust click on the monkey to create your own version of the "
          "levels and send them to other players.",
          {},
          75}});
const HelpVO Help::UNLOCKED_BETTING =
    tip(23, {{"You can change the bananas you and your opponent will bet in a "
              "challenge.\n\nWinner takes all.",
              {},
              70}});
const HelpVO Help::UNLOCKED_PUBLIC_ROOM = tip(
    24, {{"Congratulations!\nYou can now visit the public games section in multiplayer. There, you can play "
          "the public games from all over the world!",
          {},
          70}});
const HelpVO Help::BETTER_WEAPONS =
    tip(25, {{"Did you know you can unlock and buy more powerful weapons!", {}, 65}});
const HelpVO Help::INSIDE_BUILD_MODE =
    tip(26, {{"Click on an unlocked level to edit it or use it for a new challenge!", {}, 65}});
const HelpVO Help::SINGLEPLAYER_BEAT = tip(27, {{"Congratulations!\nYou have beaten all levels. Explore the "
                                                 "multiplayer where you can have even more fun!",
                                                 {},
                                                 50}});
// The two shooting tips also share a text and are recorded separately, under 28 and 29.
const HelpVO Help::SHOOTING_TEST = tip(28, {{SAME_WEAPONS, {}, 50}});
const HelpVO Help::SHOOTING_CRASHTEST = tip(29, {{SAME_WEAPONS, {}, 50}});
const HelpVO Help::EDITING =
    tip(30, {{"Modify the level to your liking. Don't forget to save after crash test!", {}, 50}});

// A new tip needs a declaration in Help, a definition above and an entry here; without the entry
// it can still be shown by name but is missing from this list.
const std::vector<const HelpVO*>& Help::all() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. It stores the addresses of the tips, not copies.
    static const std::vector<const HelpVO*> table{
        &MULTIPLAYER,          &PUBLIC_ROOM,      &CHALLENGE_LOG,        &CURRENCY,       &SHOP,
        &SIEGE_TRAIN,          &SIEGE_PRIVATE,    &SIEGE_PUBLIC,         &GIFTS,          &WON_FARMING_GAME,
        &UNLOCKED_MULTIPLAYER, &UNLOCKED_BETTING, &UNLOCKED_PUBLIC_ROOM, &BETTER_WEAPONS, &INSIDE_BUILD_MODE,
        &SINGLEPLAYER_BEAT,    &SHOOTING_TEST,    &SHOOTING_CRASHTEST,   &EDITING};
    return table;
}
