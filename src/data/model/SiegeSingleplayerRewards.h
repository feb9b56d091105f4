#pragma once
// Bananas per star and farming games: what a campaign level offers, and what a finished game paid.

struct SiegeSingleplayerRewards {
    int base_bananas = 0;
    int reward1 = 0;
    int reward2 = 0;
    int reward3 = 0;
    int farmingGames = 0;

    // base_bananas comes from the configuration's REWARD_FOR_SINGLE at the moment of making.
    static SiegeSingleplayerRewards make(int reward1, int reward2, int reward3, int farmingGames = 0);
    int forStar(int star) const {
        return star == 1 ? reward1 : star == 2 ? reward2 : star == 3 ? reward3 : 0;
    }
    bool operator==(const SiegeSingleplayerRewards&) const = default;
};
