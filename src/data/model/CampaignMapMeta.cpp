#include "data/model/CampaignMapMeta.h"

#include <array>

#include "data/Conf.h"
#include "global/Const.h"

namespace {

// Most shots that still earn three stars, level 1 first.
constexpr std::array<unsigned char, 100> PERFECT_SHOTS{
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 2, 1, 1, 1, 2,  //
    1, 2, 2, 2, 2, 1, 1, 1, 2, 1,  //
    1, 2, 1, 1, 1, 2, 2, 2, 2, 1,  //
    1, 2, 1, 2, 1, 2, 2, 1, 2, 2,  //
    2, 2, 2, 2, 2, 2, 1, 2, 2, 1,  //
    2, 1, 2, 1, 3, 2, 2, 2, 2, 1,  //
    2, 2, 1, 2, 1, 2, 1, 1, 1, 1,  //
    1, 1, 2, 2, 1, 2, 1, 2, 1, 1,  //
    2, 2, 2, 2, 1, 2, 2, 2, 2, 2,  //
};

constexpr std::string_view MULTIPLAYER_TIP = "Reach level 8 to unlock the multiplayer!";

}  // namespace

SiegeSingleplayerRewards SiegeSingleplayerRewards::make(int reward1, int reward2, int reward3,
                                                        int farmingGames) {
    return {Conf::ig().REWARD_FOR_SINGLE, reward1, reward2, reward3, farmingGames};
}

unsigned CampaignMapMeta::starsFor(unsigned shots) const {
    if (shots <= perfectShots) return 3;
    if (shots <= goodShots) return 2;
    if (shots <= static_cast<unsigned>(Const::MIN_1STAR_SHOTS)) return 1;
    return 0;
}

unsigned CampaignMapMetas::perfectShots(int levelNum) {
    if (levelNum < 1 || levelNum > LEVELS) return 1;
    return PERFECT_SHOTS[static_cast<std::size_t>(levelNum - 1)];
}

CampaignMapMeta CampaignMapMetas::generate(int levelNum, bool multiplayerUnlocked) {
    CampaignMapMeta meta;
    meta.levelNum = levelNum;
    meta.perfectShots = perfectShots(levelNum);
    meta.goodShots = meta.perfectShots + 1;
    if (levelNum >= 2 && levelNum <= 7 && !multiplayerUnlocked) meta.tip = MULTIPLAYER_TIP;
    // Levels outside the campaign offer nothing rather than overflowing.
    const int level = levelNum >= 1 && levelNum <= LEVELS ? levelNum : 0;
    meta.rewards = SiegeSingleplayerRewards::make(level * 100, level * 200, level * 300);
    return meta;
}
