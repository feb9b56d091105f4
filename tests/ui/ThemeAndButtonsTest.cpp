/*
 * Checks what the theme gives to fonts, buttons and text inputs, and how buttons answer to
 * touches. Skins and glyphs are compared with the regions of the main atlas; since skins and
 * states are applied in validate(), cases call it after a change and before they look. The touch
 * cases press, hold and release at stage coordinates and count the triggers. They cover the
 * shrinking press look, one-shot buttons, repeats while held, and buttons that get disabled while
 * a finger is down.
 */
#include "platform/controls/Scale3Image.h"
#include "platform/controls/Scale9Image.h"
#include "platform/controls/TextInput.h"
#include "ui/UiStage.h"
#include "ui/component/TextureButton.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/UIButtons.h"

namespace {

using ThemeTest = UiTest;

// The results are compared as shared pointers, that is by identity, so the checks hold only if the
// atlas returns the same Texture object for the same name.
std::shared_ptr<Texture> region(UiStage& ui, const char* name) {
    return ui.assets().getTextureAtlas("atlas_main")->getTexture(name);
}

}  // namespace

TEST_F(ThemeTest, FontDrawsTheIconGlyphsRaisedByHalfTheirExtraHeight) {
    ASSERT_TRUE(UISkin::FONT);
    EXPECT_EQ(UISkin::FONT_NAME, UISkin::FONT->name());
    EXPECT_EQ(BitmapFont::getFont(UISkin::FONT_NAME), UISkin::FONT);
    const BitmapChar* banana = UISkin::FONT->getChar(U'\u00BC');
    ASSERT_TRUE(banana);
    EXPECT_EQ(banana->texture, region(*ui, "icon-banana"));
    EXPECT_FLOAT_EQ(banana->xAdvance, banana->texture->width() + 3);
    const int size = static_cast<int>(UISkin::FONT->size());
    // Half the height beyond the font size, in whole pixels and upwards. With a height of 61 and a
    // size of 42, for example, 19 >> 1 is 9 and the offset is -9.
    EXPECT_FLOAT_EQ(banana->yOffset,
                    static_cast<float>(-((static_cast<int>(banana->texture->height()) - size) >> 1)));
    for (char32_t bracket : {U'<', U'>', U'{', U'}'})
        EXPECT_EQ(UISkin::FONT->getChar(bracket)->texture, region(*ui, "icon-monkey"));
    EXPECT_FLOAT_EQ(UISkin::TEXTFORMAT_DEFAULT.size, 42);
    EXPECT_FLOAT_EQ(UISkin::TEXTFORMAT_BIG.size, 56);
    EXPECT_FLOAT_EQ(UISkin::TEXTFORMAT_SMALL.size, 28);
    EXPECT_EQ(UISkin::TEXTFORMAT_DEFAULT_RED.color, 0xFF6622u);

    // A counter's text lays out the banana, the digits and the plus as glyphs of the one font.
    TextLayoutOptions o;
    const auto glyphs = UISkin::FONT->layout("\u00BC500 \u215C", o);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().ch->texture, region(*ui, "icon-banana"));
    EXPECT_EQ(glyphs.back().ch->texture, region(*ui, "icon-plus"));
}

TEST_F(ThemeTest, SkinsGoByExactClassAndOneImageServesEveryState) {
    auto* plain = ui->stage().add<UIButton>();
    plain->setLabel("OK");
    plain->validate();
    auto* skin = dynamic_cast<Scale3Image*>(plain->currentSkin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->textures().texture, region(*ui, "button-up-skin"));
    EXPECT_FLOAT_EQ(skin->textures().first, 55);
    EXPECT_FLOAT_EQ(skin->textures().second, 5);
    EXPECT_EQ(plain->labelField()->format().hAlign, HAlign::left);

    plain->setEnabled(false);
    plain->validate();
    // The same image object serves the disabled state and only its texture is swapped. Code that
    // holds on to the skin therefore sees the change, and the slicing stays at 55 and 5.
    EXPECT_EQ(plain->currentSkin(), skin);
    EXPECT_EQ(skin->textures().texture, region(*ui, "button-disabled-skin"));
    EXPECT_FLOAT_EQ(skin->textures().first, 55);
    plain->setEnabled(true);
    plain->validate();
    EXPECT_EQ(plain->currentSkin(), skin);
    EXPECT_EQ(skin->textures().texture, region(*ui, "button-up-skin"));

    struct Case {
        std::shared_ptr<UIButtonBase> button;
        // Null stands for a class the theme gives no skin.
        const char* region;
    };
    const std::vector<Case> cases{{std::make_shared<UIRedButton>(), "red-button-up-skin"},
                                  {std::make_shared<UIYellowButton>(), "yellow-button-up-skin"},
                                  {std::make_shared<BackButton>(), "back-btn-up"},
                                  {std::make_shared<CloseButton>(), "close-btn-up"},
                                  {std::make_shared<DeleteButton>(), "delete-btn-up"},
                                  {std::make_shared<UIButtonHoldable>(), nullptr}};
    for (const Case& c : cases) {
        ui->stage().addChild(c.button);
        c.button->validate();
        if (!c.region) {
            EXPECT_FALSE(c.button->currentSkin()) << "a subclass gets nothing from the theme";
            continue;
        }
        // Some skins are sliced in three and others are plain images, so both casts are tried and
        // the one that fits supplies the texture.
        auto* s3 = dynamic_cast<Scale3Image*>(c.button->currentSkin());
        auto* img = dynamic_cast<Image*>(c.button->currentSkin());
        ASSERT_TRUE(s3 || img) << c.region;
        EXPECT_EQ(s3 ? s3->textures().texture : img->texture(), region(*ui, c.region));
    }
}

TEST_F(ThemeTest, TextInputShowsOneSlicingWhateverItsState) {
    auto* input = ui->stage().add<TextInput>();
    input->validate();
    std::vector<const Scale9Image*> seen;
    // Step 0 is the input at rest, step 1 focused, step 2 disabled. The steps build on each other:
    // the input is not reset between them.
    for (int step = 0; step < 3; ++step) {
        if (step == 1) input->setFocus();
        if (step == 2) input->setEnabled(false);
        input->validate();
        const auto* skin = dynamic_cast<const Scale9Image*>(input->getChildAt(0));
        ASSERT_TRUE(skin) << step;
        EXPECT_EQ(skin->textures().centre, (Rect{120, 41, 5, 1}));
        seen.push_back(skin);
    }
    EXPECT_NE(seen[0], seen[1]);  // separate images, one cut
}

TEST_F(ThemeTest, PressShrinksAboutTheCentreAndKeepsTheRestTouchArea) {
    auto* b = ui->stage().add<UIButton>();
    b->setLabel("PLAY");
    b->validate();
    b->alignPivot();
    b->setPosition(400, 300);
    // Taken before the press as the reference for the centre and, further down, for the touch
    // area.
    const Rect rest = b->getBounds(nullptr);
    int triggered = 0, clicks = 0;
    b->onClickedSoundCallback = [&] { ++clicks; };
    b->on(EventType::TRIGGERED, [&] { ++triggered; });

    ui->down(400, 300);
    b->validate();
    // At 0.9 a button 200 wide, for example, loses 10 on each side. A touch 2 inside the rest edge
    // then misses the picture but must still count.
    EXPECT_FLOAT_EQ(b->scaleX(), 0.9f);
    const Rect pressed = b->getBounds(nullptr);
    EXPECT_NEAR(pressed.x + pressed.width / 2, rest.x + rest.width / 2, 0.01);
    EXPECT_NEAR(pressed.y + pressed.height / 2, rest.y + rest.height / 2, 0.01);
    // Near the rest edge, outside the shrunk picture, the touch still lies on the button.
    ui->stage().touch(1, TouchPhase::moved, rest.x + 2, rest.y + 2, 0.1);
    ui->up(rest.x + 2, rest.y + 2);
    b->validate();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
    // Coming back up must restore the position exactly, or the button would creep with each press.
    EXPECT_FLOAT_EQ(b->x(), 400);
    EXPECT_FLOAT_EQ(b->y(), 300);

    // Without a skin nothing moves.
    auto* bare = ui->stage().add<UIButtonHoldable>();
    bare->setHoldable(false);
    bare->setPosition(10, 10);
    auto* unskinned = ui->stage().add<UIButtonBase>();
    unskinned->setLabel("x");
    unskinned->setPosition(700, 700);
    unskinned->validate();
    ui->down(705, 705);
    unskinned->validate();
    // This button is pressed without a skin, so it keeps both its scale and its place.
    EXPECT_FLOAT_EQ(unskinned->scaleX(), 1);
    EXPECT_FLOAT_EQ(unskinned->x(), 700);
    ui->up(705, 705);
}

// A button disabled under the finger, by its own trigger or a reply, lets go of the touch when it
// ends: the holdable one ends its repeat, the other comes back unpressed.
TEST_F(ThemeTest, TheEndOfATouchReleasesAButtonDisabledMeanwhile) {
    auto* held = ui->stage().add<UIButtonHoldable>();
    // Gives the button a body of 100 by 100, so that the touch at 50, 50 hits it.
    held->setDefaultSkin(std::make_shared<Quad>(100, 100));
    held->validate();
    int triggers = 0;
    held->on(EventType::TRIGGERED, [&] {
        ++triggers;
        // The holdable button triggers on touch-down, so it is already disabled when the finger
        // lifts.
        held->setEnabled(false);
    });
    ui->down(50, 50);
    ui->up(50, 50);
    held->setEnabled(true);
    // Repeats start 0.35 s after the touch. Had the release been missed while the button was
    // disabled, a second would be enough to raise the count above one.
    ui->wait(1);
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(held->repeating());

    auto* b = ui->stage().add<UIButton>();
    b->setLabel("SEND");
    b->setPosition(400, 300);
    b->validate();
    const Rect rest = b->getBounds(nullptr);
    const Point c = rest.center();
    ui->down(c.x, c.y);
    b->validate();
    // Here the button is disabled between press and release, from outside and not by its own
    // trigger.
    b->setEnabled(false);
    ui->up(c.x, c.y);
    b->setEnabled(true);
    b->validate();
    EXPECT_EQ(b->currentState(), ButtonState::UP);
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
}

TEST_F(ThemeTest, OneShotButtonsRunTheirCallbackOnceWithOneClick) {
    auto* b = ui->stage().add<UIButton>();
    b->setLabel("BUY");
    b->oneTimeTriggerOnly = true;
    int clicks = 0, calls = 0, second = 0;
    b->onClickedSoundCallback = [&] { ++clicks; };
    b->on(EventType::TRIGGERED, [&] { ++calls; });
    b->on(EventType::TRIGGERED, [&] { ++second; });
    b->validate();
    // Two taps with no time between them: the second finds the button already used.
    ui->tap(*b);
    ui->tap(*b);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second, 1);  // the first trigger reached every listener
    EXPECT_EQ(clicks, 1);

    std::vector<std::string> order;
    auto texture = region(*ui, "button-shop");
    auto* t = ui->stage().addChild(std::make_shared<TextureButton>(
        texture, "", [&] { order.push_back("callback"); }, [&] { order.push_back("sound"); }, true));
    t->setPosition(600, 600);
    ui->tap(*t);
    ui->tap(*t);
    // Two taps leave one pair, and the callback runs before the sound.
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "sound"}));
}

TEST_F(ThemeTest, HoldableButtonRepeatsFasterAndFasterWhileHeld) {
    auto* b = ui->stage().add<UIButtonHoldable>();
    b->setDefaultSkin(std::make_shared<Quad>(100, 100));
    b->validate();
    std::vector<double> times;
    double t = 0;
    b->on(EventType::TRIGGERED, [&] { times.push_back(t); });
    ui->down(50, 50);
    EXPECT_EQ(b->currentState(), ButtonState::UP);  // no press look
    for (int i = 0; i < 1000; ++i) {                // 1 s in frames of 1 ms
        // Moved on before the frame, so a repeat is stamped with the end of the frame that
        // delivers it.
        t += 0.001;
        ui->frame(0.001);
    }
    ui->up(50, 50);
    // The first trigger comes with the touch itself and the next after 0.35 s. From there the gaps
    // shrink: 0.097, 0.094, 0.091, 0.088, 0.085, 0.083, 0.080.
    const std::vector<double> expected{0, 0.35, 0.447, 0.541, 0.632, 0.720, 0.805, 0.888, 0.968};
    ASSERT_EQ(times.size(), expected.size());
    // The tolerance is a little more than one frame of 1 ms, since a repeat can only fall on a
    // frame.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.0015) << i;
    ui->wait(1);
    EXPECT_EQ(times.size(), expected.size());

    // A stall of 2 s delivers at most 20 repeats; the rest waits in the accumulator.
    times.clear();
    ui->down(50, 50);
    ui->frame(2);
    // The touch-down trigger plus the 20 repeats allowed in one frame.
    EXPECT_EQ(times.size(), 1u + 20u);
    ui->frame(0.001);
    // A single millisecond could not earn a repeat by itself; these come out of the time left over
    // from the stall.
    EXPECT_GT(times.size(), 21u);
    ui->up(50, 50);

    // Switched off on the touch-down trigger: exactly one trigger.
    times.clear();
    // The earlier listener also writes to times; left in place, it would record every trigger
    // twice.
    b->removeEventListeners(EventType::TRIGGERED);
    b->on(EventType::TRIGGERED, [&] {
        times.push_back(t);
        b->setHoldable(false);
    });
    ui->down(50, 50);
    ui->wait(1);
    ui->up(50, 50);
    EXPECT_EQ(times.size(), 1u);

    b->setEnabled(false);
    EXPECT_FLOAT_EQ(b->alpha(), 0.5f);
}
