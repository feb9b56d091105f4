// Which sound each event of a siege game plays, and the crowd limit that keeps a collapsing tower
// from stacking its breaking sounds.

#include "siege/game/SiegeSoundsController.h"

#include "engine/audio/AudioFixture.h"
#include "platform/host/SoundChannel.h"

namespace {

// Fires the events of a siege game at a SiegeSoundsController and reads back from the sound
// manager which names are then playing. Most tests get their controller from make(), which
// registers a tone under every name listed here, and compare the result of playing() with the
// expected names. The list therefore sets both what can sound and what playing() can see: a sound
// missing here would go unnoticed. Complaints are checked through the fixture's errors, which must
// stay empty unless a test provokes one.
const std::vector<std::string> NAMES = {"slingshot-pull",
                                        "slingshot-pull-mid",
                                        "slingshot-pull-maxed",
                                        "slingshot-release",
                                        "dmg-mat-brick-stone",
                                        "dmg-mat-glass-ice-ceramic",
                                        "dmg-mat-metal",
                                        "dmg-mat-wood",
                                        "dmg-mat-straw",
                                        "die-mat-brick-stone",
                                        "die-mat-glass-ice-ceramic",
                                        "die-mat-metal",
                                        "die-mat-wood",
                                        "die-mat-straw",
                                        "die-default",
                                        "die-treasure",
                                        "die-pro-armadillo-hedge",
                                        "die-pro-tnt",
                                        "die-pro-superbomb",
                                        "act-pro-mangustan",
                                        "act-pro-rocket",
                                        "act-pro-armadillo",
                                        "act-pro-hedgehog",
                                        "object-select",
                                        "object-deselect",
                                        "object-rotate",
                                        "crash-test",
                                        "crash-test-back",
                                        "game-over-star-1",
                                        "game-over-star-2",
                                        "game-over-star-3",
                                        "game-over-win",
                                        "game-over-lose"};

// The manager is shared between the controller under test and the checks, so a test can ask about
// channels and volumes that the controller itself does not hand out.
class SiegeSoundsControllerTest : public AudioFixture {
protected:
    // Each call replaces the manager, so playing() reports on the latest controller made here and
    // no longer on earlier ones. The names are registered even with enabled false, so silence then
    // comes from the switch and not from missing sounds.
    std::unique_ptr<SiegeSoundsController> make(bool enabled = true) {
        manager = std::make_shared<SoundManager>();
        auto sounds = std::make_unique<SiegeSoundsController>(manager, enabled);
        for (const auto& name : NAMES) sounds->addSound(name, tone::sound(1000));
        return sounds;
    }
    // The result follows the order of NAMES, not the order in which the sounds began. A pull-mid
    // started after pull-maxed is still listed before it, and expected lists have to be written
    // that way.
    std::vector<std::string> playing() const {
        std::vector<std::string> out;
        for (const auto& name : NAMES)
            if (manager->soundIsPlaying(name)) out.push_back(name);
        return out;
    }
    // Null until make() has run; playing() dereferences it without a check.
    std::shared_ptr<SoundManager> manager;
};

TEST_F(SiegeSoundsControllerTest, EachEventPlaysTheSoundOfItsMaterialOrProjectile) {
    using S = SiegeSoundsController;
    // One event and the single sound it must leave playing.
    struct Case {
        std::function<void(S&)> play;
        std::string sound;
    };
    // Block and projectile numbers are separate scales: 10 is wood as a block, but as a damaged
    // projectile it sounds like the armadillo. Several numbers may share a sound, as blocks 5 and
    // 6 do, and those without one of their own fall back to die-default, even for a hit, as block
    // 2 shows.
    const std::vector<Case> cases = {
        {[](S& s) { s.playSoundObjectDieBlock(1); }, "die-mat-brick-stone"},
        {[](S& s) { s.playSoundObjectDieBlock(9); }, "die-mat-brick-stone"},
        {[](S& s) { s.playSoundObjectDieBlock(5); }, "die-mat-glass-ice-ceramic"},
        {[](S& s) { s.playSoundObjectDieBlock(6); }, "die-mat-glass-ice-ceramic"},
        {[](S& s) { s.playSoundObjectDieBlock(8); }, "die-mat-metal"},
        {[](S& s) { s.playSoundObjectDieBlock(10); }, "die-mat-wood"},
        {[](S& s) { s.playSoundObjectDieBlock(11); }, "die-mat-straw"},
        {[](S& s) { s.playSoundObjectDieBlock(3); }, "die-default"},
        {[](S& s) { s.playSoundObjectDamageBlock(1); }, "dmg-mat-brick-stone"},
        {[](S& s) { s.playSoundObjectDamageBlock(6); }, "dmg-mat-glass-ice-ceramic"},
        {[](S& s) { s.playSoundObjectDamageBlock(8); }, "dmg-mat-metal"},
        {[](S& s) { s.playSoundObjectDamageBlock(10); }, "dmg-mat-wood"},
        {[](S& s) { s.playSoundObjectDamageBlock(11); }, "dmg-mat-straw"},
        {[](S& s) { s.playSoundObjectDamageBlock(2); }, "die-default"},
        {[](S& s) { s.playSoundObjectDieProjectile(1); }, "die-mat-straw"},
        {[](S& s) { s.playSoundObjectDieProjectile(4); }, "die-mat-glass-ice-ceramic"},
        {[](S& s) { s.playSoundObjectDieProjectile(7); }, "die-mat-metal"},
        {[](S& s) { s.playSoundObjectDieProjectile(9); }, "die-mat-straw"},
        {[](S& s) { s.playSoundObjectDieProjectile(11); }, "die-pro-tnt"},
        {[](S& s) { s.playSoundObjectDieProjectile(13); }, "die-mat-glass-ice-ceramic"},
        {[](S& s) { s.playSoundObjectDieProjectile(15); }, "die-pro-superbomb"},
        {[](S& s) { s.playSoundObjectDieProjectile(20); }, "die-default"},
        {[](S& s) { s.playSoundObjectDamageProjectile(2); }, "dmg-mat-wood"},
        {[](S& s) { s.playSoundObjectDamageProjectile(5); }, "dmg-mat-brick-stone"},
        // The specials have no hit sounds of their own: they sound as when they die.
        {[](S& s) { s.playSoundObjectDamageProjectile(10); }, "die-pro-armadillo-hedge"},
        {[](S& s) { s.playSoundObjectDamageProjectile(12); }, "die-pro-armadillo-hedge"},
        {[](S& s) { s.playSoundObjectDamageProjectile(14); }, "die-default"},
        {[](S& s) { s.playSoundObjectActivateProjectile(8); }, "act-pro-mangustan"},
        {[](S& s) { s.playSoundObjectActivateProjectile(9); }, "act-pro-rocket"},
        {[](S& s) { s.playSoundObjectActivateProjectile(10); }, "act-pro-armadillo"},
        {[](S& s) { s.playSoundObjectActivateProjectile(12); }, "act-pro-hedgehog"},
        {[](S& s) { s.playSoundObjectDieTreasure(); }, "die-treasure"},
        {[](S& s) { s.playSoundObjectDieDefault(); }, "die-default"},
        {[](S& s) { s.playSoundSlingshotRelease(); }, "slingshot-release"},
        {[](S& s) { s.playSoundBuildingObjectSelect(); }, "object-select"},
        {[](S& s) { s.playSoundBuildingObjectDeselect(); }, "object-deselect"},
        {[](S& s) { s.playSoundBuildingObjectRotate(); }, "object-rotate"},
        {[](S& s) { s.playSoundBuildingCrashTest(); }, "crash-test"},
        {[](S& s) { s.playSoundBuildingCrashTestBack(); }, "crash-test-back"},
        {[](S& s) { s.playSoundEndScreenWin(); }, "game-over-win"},
        {[](S& s) { s.playSoundEndScreenLose(); }, "game-over-lose"},
    };
    for (const Case& c : cases) {
        // A fresh controller for each case keeps earlier sounds out of the list and the count
        // below the crowd limit, which would otherwise start dropping hits after a few cases.
        auto sounds = make();
        c.play(*sounds);
        // Comparing the whole list also proves that no second sound came along.
        EXPECT_EQ(playing(), std::vector<std::string>{c.sound}) << c.sound;
    }
    // Falling back to the default sound is normal behaviour and must not be reported as an error.
    EXPECT_TRUE(errors.empty());
}

// The limit acts once three sounds are playing: a further hit is dropped, while a break stops the
// others and plays alone.
TEST_F(SiegeSoundsControllerTest, ACrowdOfThreeDropsHitsAndGivesWayToABreak) {
    auto sounds = make();
    sounds->playSoundObjectDieBlock(8);
    sounds->playSoundObjectDieBlock(11);
    // Two playing: a glass hit still sounds, at half volume.
    sounds->playSoundObjectDamageBlock(5);
    ASSERT_TRUE(manager->soundIsPlaying("dmg-mat-glass-ice-ceramic"));
    EXPECT_DOUBLE_EQ(manager->getSoundChannel("dmg-mat-glass-ice-ceramic")->volume(), 0.5);
    // The hit counts towards the crowd just as the two breaks do, so the limit is now reached.
    ASSERT_EQ(sounds->playingCount(), 3);

    sounds->playSoundObjectDamageBlock(10);
    EXPECT_FALSE(manager->soundIsPlaying("dmg-mat-wood"));
    EXPECT_EQ(sounds->playingCount(), 3);

    sounds->playSoundObjectDieBlock(10);
    EXPECT_EQ(playing(), std::vector<std::string>{"die-mat-wood"});

    // A silent ability, as the bomb's, still quiets a crowd; the default death never looks at it.
    sounds->playSoundObjectDieBlock(1);
    // With the wood and brick breaks this makes three again, so the default death that follows
    // meets a full crowd and still adds a fourth.
    sounds->playSoundObjectDieTreasure();
    sounds->playSoundObjectDieDefault();
    EXPECT_EQ(sounds->playingCount(), 4);
    sounds->playSoundObjectActivateProjectile(11);
    EXPECT_TRUE(playing().empty());
}

TEST_F(SiegeSoundsControllerTest, GlassAndIceShareOneBreakingSoundThatRestarts) {
    auto sounds = make();
    sounds->playSoundObjectDieBlock(5);
    // Time must pass between the two breaks. Without it the position would be near the start
    // anyway, and the last check could not tell a restart from a sound that simply ran on.
    advance(200);
    sounds->playSoundObjectDieBlock(6);
    EXPECT_EQ(playing(), std::vector<std::string>{"die-mat-glass-ice-ceramic"});
    EXPECT_LT(manager->getSoundChannel("die-mat-glass-ice-ceramic")->position(), 1);
}

// The two ordinary pulls stop one another, whichever comes first. The full stretch stays outside
// that exchange, so it plays on through a later pull.
TEST_F(SiegeSoundsControllerTest, TheBandsPullsReplaceEachOtherAndTheFullStretchAdds) {
    auto sounds = make();
    sounds->playSoundSlingshotPullMid();
    sounds->playSoundSlingshotPull();
    EXPECT_EQ(playing(), std::vector<std::string>{"slingshot-pull"});
    sounds->playSoundSlingshotPullMaxed();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(playing(), (std::vector<std::string>{"slingshot-pull", "slingshot-pull-maxed"}));
    sounds->playSoundSlingshotPullMid();
    EXPECT_EQ(playing(), (std::vector<std::string>{"slingshot-pull-mid", "slingshot-pull-maxed"}));
    sounds->playSoundSlingshotRelease();
    // Letting go ends the pull that was sounding but leaves the full stretch to run out.
    EXPECT_EQ(playing(), (std::vector<std::string>{"slingshot-pull-maxed", "slingshot-release"}));
}

TEST_F(SiegeSoundsControllerTest, EndScreenStarsAreNumberedOneToThree) {
    auto sounds = make();
    for (int star = 1; star <= 3; ++star) {
        sounds->playSoundEndScreenStar(star);
        // Asks for this star's name alone, since the earlier stars may still be sounding.
        EXPECT_TRUE(manager->soundIsPlaying("game-over-star-" + std::to_string(star)));
    }
    // The three stars have to be silenced first, or the empty list below would not show that star
    // 4 started nothing.
    sounds->clearSoundsAll();
    sounds->playSoundEndScreenStar(4);
    EXPECT_TRUE(playing().empty());
    // Stops the test here if nothing was reported, before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot play sounds for star #4 in game-over screen. Please supply no other "
                             "number than 1, 2 or 3,"),
              std::string::npos);
}

TEST_F(SiegeSoundsControllerTest, WithEffectsOffNothingPlaysAndAMissingSoundIsReported) {
    auto off = make(false);
    off->playSoundObjectDieBlock(10);
    off->playSoundSlingshotPull();
    off->playSoundEndScreenWin();
    EXPECT_TRUE(playing().empty());
    // Also makes sure that the single error counted further down comes from the second controller.
    EXPECT_TRUE(errors.empty());

    // Built without make(), so its manager has no sounds registered and the first event finds its
    // name missing.
    auto on = std::make_unique<SiegeSoundsController>(std::make_shared<SoundManager>(), true);
    on->playSoundObjectDieTreasure();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("die-treasure"), std::string::npos);
}

}  // namespace
