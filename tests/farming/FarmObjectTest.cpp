/*
 * Drives single touch and hold bananas through their lives on the field and checks what they show
 * and which events they send. A test makes a banana, runs it until its start delay is over, then
 * presses, drags or releases it through the fixture; the field's HARVEST and MISSED events are
 * copied into one list for the checks. The scoring cases set the circle's scale by hand right
 * before the press, because that scale decides score and rating and would otherwise depend on the
 * randomly drawn fall.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "FarmFixture.h"
#include "farming/objects/FarmObjectHold.h"
#include "farming/objects/FarmObjectTouch.h"

namespace {

// Each kind of banana alone in the field, with what it reports.
class Banana : public FarmFixture {
protected:
    template <class Kind>
    Kind& make() {
        auto* b = field->add<Kind>(*context);
        // The listeners sit on the field, so one registration also serves bananas made later in
        // the same test. Without this flag a second make() would register again and one harvest
        // would be heard twice.
        if (!listening) {
            field->on<FarmObjectEvent>(FarmObjectEvent::HARVEST,
                                       [this](FarmObjectEvent& e) { heard.push_back(e); });
            field->on<FarmObjectEvent>(FarmObjectEvent::MISSED,
                                       [this](FarmObjectEvent& e) { heard.push_back(e); });
            listening = true;
        }
        b->reset(true);
        return *b;
    }
    // As the game does: the banana's step, then the frame that moves its tweens.
    void play(FarmObject& b, double s) {
        // The 1e-9 keeps rounding noise from adding a step: for s equal to FRAME the quotient is 1
        // and ceil(1 - 1e-9) gives exactly one step. A part of a frame counts as a whole one.
        for (int i = 0; i < static_cast<int>(std::ceil(s / FRAME - 1e-9)); ++i) {
            b.loop(FRAME);
            frames(1);
        }
    }
    // Runs out the start delay: the banana shows, but has not yet moved.
    void untilShown(FarmObject& b) {
        // Steps one frame at a time so that it stops in the very frame the banana shows. The bound
        // ends the loop if it never does, and the assertion then reports it.
        for (int i = 0; i < 1000 && !b.visible(); ++i) play(b, FRAME);
        ASSERT_TRUE(b.visible());
    }
    std::vector<FarmObjectEvent> heard;
    bool listening = false;
};

}  // namespace

TEST_F(Banana, WaitsUnseenAndUntouchableThroughItsStartDelay) {
    auto& b = make<FarmObjectTouch>();
    const double delay = b.startDelay();
    EXPECT_GE(delay, 1);
    EXPECT_LT(delay, 11);
    EXPECT_FALSE(b.visible());
    const float startY = b.y();
    // This touch falls within the start delay, and the empty list at the end of the test proves
    // that it was neither harvested nor missed.
    press(1, centre(b));
    release(1, centre(b));
    play(b, delay - 0.1);
    EXPECT_FALSE(b.visible());
    untilShown(b);
    EXPECT_EQ(b.y(), startY) << "it does not move in the frame it shows";
    play(b, FRAME);
    EXPECT_GT(b.y(), startY);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Banana, ATouchHarvestsWithTheScoreAndWordOfTheCircle) {
    struct Case {
        float circle;
        int score;
        FarmRating rating;
    };
    // The circle is 274 wide at scale 1 and the disc 151, so it travels 123. At 0.6 it is 164.4
    // wide, 13.4 or 10.9 % of the travel away, which scores 89; at 0.57 it is 5.18 or 4.2 % away,
    // which scores 95.
    for (const Case& c : {Case{0.6f, 89, FarmRating::nice}, Case{0.57f, 95, FarmRating::perfect},
                          Case{1, 0, FarmRating::none}}) {
        heard.clear();
        auto& b = make<FarmObjectTouch>();
        untilShown(b);
        b.circle().setScale(c.circle);
        press(1, centre(b));
        release(1, centre(b));
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].type(), FarmObjectEvent::HARVEST);
        EXPECT_EQ(heard[0].score, c.score);
        EXPECT_EQ(heard[0].rating, c.rating);
        // The text appears for a score of 0 too, as "+0"; what stays hidden without a rating is
        // the word's image.
        EXPECT_EQ(b.scoreText().text(), fmt::format("+{}", c.score));
        EXPECT_EQ(b.labelImage().visible(), c.rating != FarmRating::none);
        if (c.rating != FarmRating::none) {
            EXPECT_EQ(b.labelImage().texture(), context->texture(std::string(farmRatingWord(c.rating))));
        }
        // A harvested banana takes no more touches and comes back once, after its puff.
        EXPECT_TRUE(b.stopped());
        press(2, centre(b));
        EXPECT_EQ(heard.size(), 1u);
        seconds(b.puffTime() + 2 * FRAME);
        EXPECT_FALSE(b.stopped());
        // The first life leaves the scale at 0.8 and one respawn makes it 0.8 * 0.8 = 0.64. A
        // second respawn by mistake would show as 0.512.
        EXPECT_NEAR(b.timing().timeScale(), 0.64, 1e-12);
        // Takes this banana away so that the next case's banana is alone under the touch.
        b.removeFromParent(true);
    }
}

TEST_F(Banana, WithDoubleFarmingTheScoreTextCarriesTheMark) {
    user->farmingDouble(true);
    auto& b = make<FarmObjectTouch>();
    untilShown(b);
    b.circle().setScale(0.57f);
    press(1, centre(b));
    EXPECT_EQ(b.scoreText().text(), "+95 ⅞");
    EXPECT_EQ(heard.at(0).score, 95) << "the game doubles it, not the banana";
}

TEST_F(Banana, AnUntouchedBananaIsMissedWhenItsCircleReachesTheDisc) {
    for (int kind = 0; kind < 2; ++kind) {
        heard.clear();
        // The casts give both branches the common type FarmObject&; the two kinds are different
        // classes and could not share one conditional expression otherwise.
        FarmObject& b = kind == 0 ? static_cast<FarmObject&>(make<FarmObjectTouch>())
                                  : static_cast<FarmObject&>(make<FarmObjectHold>());
        untilShown(b);
        const float top = b.y();
        // Steps the banana without running frames, so its tweens stand still and the checks below
        // see it just as the miss left it.
        for (int i = 0; i < 10000 && heard.empty(); ++i) b.loop(FRAME);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0].type(), FarmObjectEvent::MISSED);
        EXPECT_EQ(heard[0].rating, FarmRating::miss);
        EXPECT_LE(274 * b.circleScale(), 151);
        // The circle needs at least 40 % of the fall to close, and 0.4 * 1205 = 482, so no miss
        // comes higher up than that; the 1 is slack for rounding. The upper bound is the whole
        // height of the fall.
        EXPECT_GT(b.y() - top, 482 - 1);
        EXPECT_LE(b.y() - top, 1205);
        EXPECT_TRUE(b.labelImage().visible());
        EXPECT_EQ(b.labelImage().texture(), context->texture("miss"));
        EXPECT_FALSE(b.touchable());
        // Both shrinks bring a life: a touch banana lives twice, a hold banana stops the second.
        seconds(FarmObject::HIDE_TIME + 2 * FRAME);
        EXPECT_FALSE(b.stopped());
        // Two new lives take the scale from 0.8 through 0.64 to 0.512; a single one stops at 0.64.
        EXPECT_NEAR(b.timing().timeScale(), kind == 0 ? 0.512 : 0.64, 1e-12) << kind;
        EXPECT_EQ(heard.size(), 1u);
        b.removeFromParent(true);
    }
}

TEST_F(Banana, AHoldBananaHeldHalfASecondIsHarvestedWhereverItWasDragged) {
    auto& b = make<FarmObjectHold>();
    untilShown(b);
    b.circle().setScale(0.6f);
    const Point start = centre(b);
    press(1, start);
    EXPECT_TRUE(b.holded());
    EXPECT_FALSE(b.circle().visible());
    // The score is fixed at the press, from the circle's scale at that moment. The drag and the
    // wait that follow do not change it, and the harvest reports the same 89.
    EXPECT_EQ(b.score(), 89);
    const Point elsewhere{start.x + 120, start.y + 200};
    drag(1, elsewhere);
    EXPECT_EQ(centre(b).x, elsewhere.x);
    const float yHeld = b.y();
    // 0.45 s stays short of the half second and the further 0.1 s passes it, so the harvest must
    // come from the time held and not from the release, which is sent last and adds no event.
    play(b, 0.45);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(b.y(), yHeld) << "a held banana does not fall";
    EXPECT_GT(b.disc().width(), 151) << "its disc swells";
    play(b, 0.1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type(), FarmObjectEvent::HARVEST);
    EXPECT_EQ(heard[0].score, 89);
    release(1, elsewhere);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Banana, AHoldBananaLetGoEarlyFails) {
    auto& b = make<FarmObjectHold>();
    untilShown(b);
    b.circle().setScale(0.57f);
    press(1, centre(b));
    // 0.3 s is less than the half second a hold needs. The press itself was worth a perfect 95,
    // yet the early release turns it into a miss rated fail.
    play(b, 0.3);
    release(1, centre(b));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type(), FarmObjectEvent::MISSED);
    EXPECT_EQ(heard[0].rating, FarmRating::fail);
    EXPECT_EQ(b.labelImage().texture(), context->texture("fail"));
    seconds(FarmObject::HIDE_TIME + 2 * FRAME);
    // Holding had made the disc swell, so the respawn has to put its width back to 151.
    EXPECT_FLOAT_EQ(b.disc().width(), 151) << "the next life starts with the small disc";
    EXPECT_FALSE(b.holded());
}

TEST_F(Banana, OnlyTheDiscTakesTouches) {
    auto& b = make<FarmObjectTouch>();
    untilShown(b);
    press(1, {b.x() + 76, b.y()});  // just outside the disc's radius of 75.5
    EXPECT_TRUE(heard.empty());
    // A second touch id is used because the first touch is still down.
    press(2, {b.x() + 75, b.y()});
    EXPECT_EQ(heard.size(), 1u);
}
