/*
 * Tries the level tool's rules and checks on one small straw hut and on variants of it that are
 * spoilt in a single way. The layout, weapon and power rules are called directly, while the full
 * check reads its level and solution from files that a helper puts in the system's temporary
 * folder. Faults come back as text and are searched for a phrase, so rewording a fault message
 * breaks these tests. Settings and rewards both come from the app's own config.json, so a change
 * of prices or payouts there can shift the expected results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

#include "Campaign.h"
#include "Check.h"
#include "LevelFile.h"
#include "Workers.h"
#include "data/model/MapData.h"
#include "siege/game/SiegeSettingsSource.h"
#include "siege/world/LevelMapData.h"

namespace {
constexpr double PI = std::numbers::pi;
// Two materials, then four models, the last two fields of a BlockEntry. Level files hold the same
// numbers as mat and mdl, so the crate written as 10 and 1 further down is a WOOD SQUARE_32.
constexpr int WOOD = 10, STRAW = 11, SQUARE_32 = 1, LONG_PLANK = 4, DISC_48 = 5, TRIANGLE_48 = 7;

nlohmann::json config() {
    std::ifstream in(std::string(TARVOLIN_TEST_APP_DIR) + "/config.json");
    return nlohmann::json::parse(in);
}

SiegeSettings shippedSettings() { return SiegeSettingsSource::applied(config().dump()).value(); }

// A straw hut over one banana: two posts, a roof and a gable of two triangles.
LevelLists hut() {
    LevelLists l;
    // Centres and radians, with y growing upwards from the ground at 0. The pieces touch exactly:
    // a post centred at 36 ends at 72, the roof centred at 80 fills 72 to 88, and the triangles
    // centred at 112 start at 88. Moving one piece means moving those resting on it.
    l.blocks = std::vector<BlockEntry>{{764, 36, PI / 2, STRAW, 3},
                                       {836, 36, PI / 2, STRAW, 3},
                                       {800, 80, 0, STRAW, LONG_PLANK},
                                       {776, 112, PI, STRAW, TRIANGLE_48},
                                       {824, 112, PI / 2, STRAW, TRIANGLE_48}};
    l.targets = std::vector<TargetEntry>{{800, 20, 0}};
    return l;
}

std::string writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("leveltool-" + name);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. A second call with the same name overwrites the file.
    std::ofstream(path) << text;
    return path.string();
}
}  // namespace

TEST(LevelToolLayout, AcceptsFacesLaidTogetherAndRefusesWhatTheEditorWouldMove) {
    EXPECT_TRUE(Campaign::layoutFaults(hut()).empty());

    struct Case {
        const char* what;
        BlockEntry extra;
        const char* fault;
    };
    // Each block breaks the rule named beside it. The 30 degree one is centred at 40, more than
    // its half diagonal of about 23, so it clears the ground and only its angle is wrong.
    const Case cases[] = {
        {"inside the roof", {800, 84, 0, WOOD, SQUARE_32}, "overlaps"},
        {"past the right edge", {1190, 16, 0, WOOD, SQUARE_32}, "out of the level area"},
        {"below the ground", {1000, 10, 0, WOOD, SQUARE_32}, "out of the level area"},
        {"between units", {1000.5, 16, 0, WOOD, SQUARE_32}, "whole coordinates"},
        {"turned by 30 degrees", {1000, 40, PI / 6, WOOD, SQUARE_32}, "45 degrees"},
        {"a disc on a post's shoulder", {764, 95, 0, WOOD, DISC_48}, "overlaps"},
    };
    for (const Case& c : cases) {
        LevelLists l = hut();
        l.blocks->push_back(c.extra);
        const auto faults = Campaign::layoutFaults(l);
        ASSERT_FALSE(faults.empty()) << c.what;
        // Only the first fault is compared, so the order in which faults are reported matters
        // here.
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.what << ": " << faults.front();
    }

    LevelLists none = hut();
    none.targets->clear();
    EXPECT_EQ(Campaign::layoutFaults(none).size(), 1u);
    LevelLists six = hut();
    // The hut's own banana and these five, at 900 to 1060, make six.
    for (int i = 0; i < 5; ++i) six.targets->push_back({900.0 + 40 * i, 20, 0});
    ASSERT_EQ(Campaign::layoutFaults(six).size(), 1u);
    EXPECT_NE(Campaign::layoutFaults(six)[0].find("6 targets"), std::string::npos);
}

TEST(LevelToolRules, TheBandReachesFullPowerExceptStraightUp) {
    EXPECT_DOUBLE_EQ(Campaign::maxPower(30), 1);
    EXPECT_DOUBLE_EQ(Campaign::maxPower(-10), 1);
    // Pulling straight down along the handle leaves the band little room.
    EXPECT_LT(Campaign::maxPower(88), 0.2);
    EXPECT_GT(Campaign::maxPower(70), Campaign::maxPower(80));
}

TEST(LevelToolRules, WeaponsFollowWhatTheCampaignHasPaidFor) {
    const Campaign::Rewards rewards(config());
    EXPECT_EQ(rewards.bananasBefore(1), 1000);
    // Level 1 pays 200 for the game and 600 for three stars.
    EXPECT_EQ(rewards.bananasBefore(2), 1800);

    struct Case {
        int level;
        std::vector<Shot> shots;
        bool allowed;
    };
    const Shot straw{1, 30, 0.8}, wood{2, 30, 0.8}, tnt{11, 30, 0.8, 1.0, 900, 100}, armadillo{10, 30, 0.8};
    // Levels 10 and 11 mark the border for wood: one shot is still refused at 10, two are allowed
    // at 11.
    const Case cases[] = {
        {3, {straw}, true},       {10, {wood}, false},      {11, {wood, wood}, true},
        {11, {tnt}, true},        {12, {armadillo}, false},  // sold for gems only
        {99, {straw, tnt}, true},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(rewards.allowed(c.shots, c.level, &why), c.allowed) << "level " << c.level << ": " << why;
    }
}

TEST(LevelToolFile, TheServerFormKeepsTheLevelWithinAMinuteOfArc) {
    const MapData record = LevelMapData::toMapData(hut());
    const LevelLists back = throughServerForm(record);
    ASSERT_EQ(back.blocks->size(), 5u);
    ASSERT_EQ(back.targets->size(), 1u);
    for (std::size_t i = 0; i < back.blocks->size(); ++i) {
        EXPECT_EQ((*back.blocks)[i].x, (*hut().blocks)[i].x);
        // A minute of arc is about 0.00029 radians. Together with the next line this lets an angle
        // come back slightly smaller but never larger.
        EXPECT_NEAR((*back.blocks)[i].r, (*hut().blocks)[i].r, PI / (180 * 60));
        EXPECT_LE((*back.blocks)[i].r, (*hut().blocks)[i].r);
    }
    // The JSON library's own parse error is not a std::runtime_error, so the reader has to report
    // broken text as one.
    EXPECT_THROW(readLevelRecord(writeTemp("broken", "{\"blocks\": [")), std::runtime_error);
}

TEST(LevelToolCheck, AFallingLevelWithoutASolutionFails) {
    // A crate left hanging in the air falls as soon as the level loads.
    const std::string level =
        writeTemp("fall", R"({"blocks": [{"x": 900, "y": 216, "r": 0, "mat": 10, "mdl": 1}],
      "targets": [{"x": 1000, "y": 20, "r": 0}]})");
    // The third field names a solution file that was never written, which gives the second fault
    // expected below.
    const auto row =
        Check::checkLevel({12, level, level + "-none"}, shippedSettings(), Campaign::Rewards(config()));
    std::string faults;
    for (const auto& f : row["faults"]) faults += f.get<std::string>() + "\n";
    EXPECT_NE(faults.find("drifts"), std::string::npos) << faults;
    EXPECT_NE(faults.find("no three-star solution"), std::string::npos) << faults;
}

TEST(LevelToolCheck, ASolutionThatMissesIsNoProof) {
    const std::string level = writeTemp("hut", LevelMapData::toMapData(hut()).toFileJson());
    // Weapon, angle in degrees and power, the same shot as Shot{1, 80, 0.1} in the replay test.
    const std::string solution = writeTemp("hut-solution", R"({"three": ["1:80:0.1"]})");
    const auto row = Check::checkLevel({1, level, solution}, shippedSettings(), Campaign::Rewards(config()));
    std::string faults;
    for (const auto& f : row["faults"]) faults += f.get<std::string>() + "\n";
    EXPECT_NE(faults.find("does not win three stars"), std::string::npos) << faults;
    EXPECT_NE(faults.find("hands win"), std::string::npos) << faults;
    EXPECT_NE(faults.find("0 of 8 seeds of chance"), std::string::npos) << faults;
    EXPECT_EQ(row["chance"], 0);
    // The hut must stand still by itself, so the faults above come from the shot alone.
    EXPECT_EQ(faults.find("drifts"), std::string::npos) << faults;
}

TEST(LevelToolCheck, TheExactSolutionIsReplayedOnEverySeedOfChance) {
    const SiegeSettings settings = shippedSettings();
    // This aim fits the hut's exact measurements; after a change to hut() it has to be found
    // again.
    EXPECT_EQ(Check::chanceWins(hut(), {Shot{1, 48.9, 0.521}}, 1, settings), Check::CHANCE_SEEDS);
    EXPECT_EQ(Check::chanceWins(hut(), {Shot{1, 80, 0.1}}, 1, settings), 0);
}

TEST(LevelToolWorkers, AnswersComeBackInOrderFromEveryWorker) {
    // Seven jobs for three workers, so some worker takes several, yet answer i must still belong
    // to job i: the last is 36.
    const auto answers = runInWorkers(7, 3, [](int i) { return nlohmann::json(i * i); });
    ASSERT_EQ(answers.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(answers[static_cast<std::size_t>(i)], i * i);
}
