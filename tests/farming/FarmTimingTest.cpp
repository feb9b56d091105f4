/*
 * Checks the numbers behind a banana's life and the choice of music without a stage or a game.
 * Respawning a FarmTiming draws a start delay, a fall time, a place and a circle speed from the
 * shared random source, then shortens the time scale for the life after it; the tests seed that
 * source, sample many lives and compare the spans. The remaining cases feed circle scales and play
 * times to static functions that keep no state.
 */
#include "farming/objects/FarmTiming.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farming/FarmingMusic.h"
#include "platform/host/Random.h"

namespace {

const Rect FIELD{155, 0, 650, 1205};

// Many lives drawn from one seed, all at the same time scale.
struct Spans {
    // The minimums start far above and the maximums at 0, so the first draw replaces them.
    double delayMin = 1e9, delayMax = 0, fallMin = 1e9, fallMax = 0;
    float xMin = 1e9, xMax = 0;
};
// Returns the extremes over 2000 lives. 0 steps samples first lives; 1 step respawns once more and
// samples second lives, drawn at 0.8 of the length.
Spans drawLives(double timeScaleSteps) {
    Spans s;
    for (int i = 0; i < 2000; ++i) {
        // A fresh object for each sample, because the time scale carries over from one respawn to
        // the next.
        FarmTiming t;
        t.respawn(FIELD);
        for (int k = 0; k < timeScaleSteps; ++k) t.respawn(FIELD);
        s.delayMin = std::min(s.delayMin, t.startDelay), s.delayMax = std::max(s.delayMax, t.startDelay);
        s.fallMin = std::min(s.fallMin, t.fallTime), s.fallMax = std::max(s.fallMax, t.fallTime);
        s.xMin = std::min(s.xMin, t.x), s.xMax = std::max(s.xMax, t.x);
        EXPECT_EQ(t.y, FIELD.y);
        // The fall covers the whole field in its drawn time: 20 s gives 1205 / 20 = 60.25 units a
        // second.
        EXPECT_DOUBLE_EQ(t.speedFalling, FIELD.height / t.fallTime);
        // The circle closes in 40 % to 100 % of the fall.
        const double closes = (1 - FarmTiming::CIRCLE_TO_BACKGROUND_RATIO) / t.circleTime;
        // circleTime is the scale lost per second, so dividing the way from 1 down to the disc's
        // ratio by it gives seconds. For a fall of 20 s the circle closes after 8 s to just under
        // 20 s, before the banana reaches the bottom.
        EXPECT_GE(closes, 0.4 * t.fallTime - 1e-9);
        EXPECT_LT(closes, t.fallTime);
    }
    return s;
}

}  // namespace

TEST(FarmTiming, FirstLifeAndSecondLifeDrawFromTheirSpans) {
    // A fixed seed makes the draws repeat from run to run, so the checks near the ends of the
    // spans cannot fail by chance now and then.
    Random::seed(7);
    struct Case {
        int earlierLives;
        double delayLo, delayHi, fallLo, fallHi;
    };
    // The second row is the first times 0.8: delays of 1 to 11 s become 0.8 to 8.8 s, falls of 20
    // to 40 s become 16 to 32 s.
    for (const Case& c : {Case{0, 1, 11, 20, 40}, Case{1, 0.8, 8.8, 16, 32}}) {
        const Spans s = drawLives(c.earlierLives);
        EXPECT_GE(s.delayMin, c.delayLo);
        EXPECT_LT(s.delayMax, c.delayHi);
        // With 2000 even draws over 10 s the average gap is 0.005 s, so one within 0.1 s of each
        // end is as good as certain.
        EXPECT_LT(s.delayMin, c.delayLo + 0.1) << "the span is used to its ends";
        EXPECT_GT(s.delayMax, c.delayHi - 0.1);
        EXPECT_GE(s.fallMin, c.fallLo);
        EXPECT_LT(s.fallMax, c.fallHi);
        EXPECT_LT(s.fallMin, c.fallLo + 0.2);
        EXPECT_GT(s.fallMax, c.fallHi - 0.2);
    }
    const Spans s = drawLives(0);
    // The field spans 155 to 805, so x lies from 230 up to, but not including, 730. That margin
    // keeps the disc, 151 wide, about inside the field.
    EXPECT_GE(s.xMin, FIELD.x + 75);
    EXPECT_LT(s.xMax, FIELD.right() - 75);
}

TEST(FarmTiming, TheSameSeedDrawsTheSameLives) {
    FarmTiming a, b;
    Random::seed(42);
    a.respawn(FIELD);
    // Seeding again before the second respawn rewinds the source. A value drawn from elsewhere, or
    // left over from an earlier life, would differ here.
    Random::seed(42);
    b.respawn(FIELD);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.startDelay, b.startDelay);
    EXPECT_EQ(a.fallTime, b.fallTime);
    EXPECT_EQ(a.circleTime, b.circleTime);
}

TEST(FarmTiming, EachLifeRunsAtFourFifthsOfTheLastDownToTheNinthPower) {
    FarmTiming t;
    t.respawn(FIELD, true);
    // Runs past nine on purpose: the scale must stay at 0.8 to the ninth, about 0.134, for lives
    // 10 to 12. The check stands before the respawn, so k = 1 sees the state the first life left.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(t.timeScale(), std::pow(0.8, std::min(k, 9)), 1e-12) << "after life " << k;
        t.respawn(FIELD);
    }
    // The shortest fall: 20 s at 0.8 to the ninth.
    EXPECT_GE(t.fallTime, 20 * std::pow(0.8, 9) - 1e-9);
    // Passing true drops the accumulated shortening; the 0.8 seen afterwards is already the scale
    // for the second life.
    t.respawn(FIELD, true);
    EXPECT_NEAR(t.timeScale(), 0.8, 1e-12) << "a new game's first life runs at full length";
}

TEST(FarmTiming, TheCircleMeetsTheDiscAtItsScale) {
    EXPECT_NEAR(FarmTiming::CIRCLE_TO_BACKGROUND_RATIO, 0.551094890510949, 1e-15);
    EXPECT_NEAR(FarmTiming::percentTiming(FarmTiming::CIRCLE_TO_BACKGROUND_RATIO), 0, 1e-12);
    // Equality counts as on the disc: a circle exactly 151 wide has met it, one of 151.5 has not.
    EXPECT_TRUE(FarmTiming::circleOnDisc(151.0 / 274));
    EXPECT_FALSE(FarmTiming::circleOnDisc(151.5 / 274));
}

TEST(FarmTiming, APressIsScoredAndWordedByTheCircle) {
    struct Case {
        double circleScale;
        int score;
        FarmRating rating;
    };
    const Case cases[] = {
        {1, 0, FarmRating::none},
        {0.6, 89, FarmRating::nice},
        {0.57, 95, FarmRating::perfect},
        // Either side of each window's edge, in percent of the circle's travel.
        {(151 + 0.1501 * 123) / 274.0, 84, FarmRating::none},
        {(151 + 0.1499 * 123) / 274.0, 85, FarmRating::nice},
        {(151 + 0.1001 * 123) / 274.0, 89, FarmRating::nice},
        {(151 + 0.0999 * 123) / 274.0, 90, FarmRating::great},
        {(151 + 0.0501 * 123) / 274.0, 94, FarmRating::great},
        {(151 + 0.0499 * 123) / 274.0, 95, FarmRating::perfect},
        {(151 + 0.0001 * 123) / 274.0, 99, FarmRating::perfect},
    };
    // Score and rating change at the same places because the score is rounded down: 14.99 % of the
    // travel leaves 85.01, so 85 and nice, while 15.01 % leaves 84.99, so 84 and no rating.
    for (const Case& c : cases) {
        const double p = FarmTiming::percentTiming(c.circleScale);
        EXPECT_EQ(FarmTiming::scoreFor(p), c.score) << c.circleScale;
        EXPECT_EQ(FarmTiming::ratingFor(p), c.rating) << c.circleScale;
    }
    EXPECT_EQ(farmRatingWord(FarmRating::nice), "nice");
    EXPECT_EQ(farmRatingWord(FarmRating::fail), "fail");
    EXPECT_EQ(farmRatingWord(FarmRating::none), "");
}

TEST(FarmingMusic, LaterLoopsTakeOverAsPlayGoesOn) {
    struct Case {
        double elapsed;
        std::optional<std::string> current;
        std::optional<std::string_view> next;
    };
    const Case cases[] = {
        {0, std::nullopt, "gameBg1"},  {10, "gameBg4", "gameBg1"},     // a replay starts over
        {10, "gameBg1", std::nullopt}, {30, "gameBg1", std::nullopt},  // exactly 30 s is not yet
        {30.01, "gameBg1", "gameBg2"}, {40.01, "gameBg2", "gameBg3"}, {50.01, "gameBg3", "gameBg4"},
        {60.01, "gameBg4", "gameBg5"}, {70.01, "gameBg5", "gameBg6"}, {500, "gameBg6", std::nullopt},
        {75, "gameBg1", "gameBg2"},  // one step a frame
    };
    // An empty result means that the current loop plays on. That holds between two thresholds and
    // also for the last loop, however long the game lasts.
    for (const Case& c : cases) {
        EXPECT_EQ(FarmingMusic::nextTrack(c.elapsed, c.current), c.next)
            << c.elapsed << " " << c.current.value_or("none");
    }
}
