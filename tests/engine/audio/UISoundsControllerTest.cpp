/*
 * Checks that one UISoundsController can exist at a time and that its operations play the expected
 * sound ids. The constructor claims the singleton and the destructor releases it, so controllers
 * must follow one another and not overlap.
 */
#include "engine/audio/UISoundsController.h"

#include "AudioFixture.h"

namespace {

class UISoundsControllerTest : public AudioFixture {};

TEST_F(UISoundsControllerTest, ThereIsOnlyOne) {
    {
        UISoundsController first;
        EXPECT_EQ(UISoundsController::singleton(), &first);
        try {
            // The failed constructor must leave the singleton pointing at the first controller,
            // which is checked after the catch.
            UISoundsController second;
            ADD_FAILURE() << "a second controller was made";
        } catch (const SoundError& e) {
            EXPECT_STREQ(e.what(), "You are trying to instantiate a second UISoundsController. You won't.");
        }
        EXPECT_EQ(UISoundsController::singleton(), &first);
    }
    EXPECT_EQ(UISoundsController::singleton(), nullptr);
}

TEST_F(UISoundsControllerTest, EachOperationPlaysItsSound) {
    const std::vector<std::pair<void (UISoundsController::*)(), std::string>> cases = {
        {&UISoundsController::playSoundButtonClick, "button-clicked"},
        {&UISoundsController::playSoundListItemClick, "button-clicked-2"},
        {&UISoundsController::playSoundScreenLeave, "swish-med"},
        {&UISoundsController::playSoundScreenLeaveBack, "swish-med"},
        {&UISoundsController::playSoundPurchaseSuccess, "shop-successful-purchase"},
        {&UISoundsController::playSoundChallengeFinishedVictory, "challenge-result-victory"},
        {&UISoundsController::playSoundChallengeFinishedDefeat, "challenge-result-defeat"},
        {&UISoundsController::playSoundBananasIncrease, "banana-counting"},
    };
    for (const auto& [operation, id] : cases) {
        auto manager = std::make_shared<SoundManager>();
        // This controller is destroyed at the end of each pass, which lets the next pass make its
        // own.
        UISoundsController ui(manager);
        // Only the expected id is registered, so an operation asking for another one would log an
        // error and leave this sound silent.
        ui.addSound(id, tone::sound(100));
        (ui.*operation)();
        EXPECT_TRUE(manager->soundIsPlaying(id)) << id;
        ui.clearSoundsAll();
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
