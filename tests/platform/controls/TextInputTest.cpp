/*
 * Tests a text field the way a user meets it: touches give or take focus, and the stage then
 * passes typed text and key presses to the focused field. The fixture installs a global editor
 * style and a clipboard source that reads a string the tests can set, and removes both afterwards.
 * Text and caret index are checked directly after input, while what is displayed (mask, prompt,
 * caret, scroll offset) is read after a validate or a frame.
 */
#include <gtest/gtest.h>

#include "platform/controls/TextInput.h"
#include "platform/core/Graveyard.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"
#include "support/Gpu.h"
#include "support/TestFont.h"

namespace {

// A 200 x 40 field at (50, 50) on a stage, in the test font: 12 points of advance per character.
class TextInputFixture : public GpuTest {
protected:
    void SetUp() override {
        Bitmap white(16, 16);
        std::fill(white.pixels.begin(), white.pixels.end(), 255);
        BitmapFont::registerFont("Test", makeTestFont(Texture::fromBitmap(white)));
        Theme::setDefaultTextEditorFactory([] { return TextEditorStyle{"Test", 20, 0x000000}; });
        // Reads the fixture's string at the moment of pasting, so a test can set it just before.
        // The captured fixture is also why TearDown must replace this source.
        TextInput::setClipboardSource([this] { return clipboard; });
        input = stage->add<TextInput>();
        input->setSize(200, 40);
        input->setPosition(50, 50);
        input->on(EventType::CHANGE, [this] { ++changes; });
    }
    void TearDown() override {
        stage->dispose();
        Graveyard::empty();
        Theme::setDefaultTextEditorFactory({});
        TextInput::setClipboardSource({});
    }
    void tap(float x, float y) {
        stage->touch(1, TouchPhase::began, x, y, time += 1);
        stage->touch(1, TouchPhase::ended, x, y, time += 0.1);
    }
    void press(Key key, bool ctrl = false) { stage->key(EventType::KEY_DOWN, key, ctrl); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TextInput* input = nullptr;
    std::string clipboard;
    int changes = 0;
    double time = 0;
};

}  // namespace

TEST_F(TextInputFixture, TypingEditingAndPastingAtTheCaret) {
    stage->text("ignored");  // not focused yet
    tap(60, 60);
    ASSERT_TRUE(input->hasFocus());
    // A whole string sent at once counts as a single edit, however many characters it has.
    stage->text("helo");
    press(Key::left);
    // One step left of the end puts the caret between "l" and "o" of "helo", and the new letter
    // goes in there.
    stage->text("l");
    EXPECT_EQ(input->text(), "hello");
    press(Key::home);
    press(Key::del);
    press(Key::end);
    // Delete at the start took the "h" and backspace at the end takes the "o". Together with the
    // two insertions that makes four changes.
    press(Key::backspace);
    EXPECT_EQ(input->text(), "ell");
    EXPECT_EQ(changes, 4);  // one for each edit; moving the caret changes nothing

    input->setMaxChars(6);
    clipboard = "a\nbcdef";  // a line break never enters a one-line field
    // Three places are left of six. Without its line break the clipboard reads "abcdef", so "abc"
    // goes in at the caret and the rest is dropped.
    press(Key::paste, true);
    EXPECT_EQ(input->text(), "ellabc");
    stage->text("x");
    EXPECT_EQ(input->text(), "ellabc");

    int entered = 0;
    input->on(ControlEvent::ENTER, [&] { ++entered; });
    press(Key::enter);
    EXPECT_EQ(entered, 1);
}

TEST_F(TextInputFixture, RestrictedFieldsTakeOnlyAllowedCharacters) {
    input->setRestrict("0123456789");
    input->setFocus();
    stage->text("a1b2 3");
    EXPECT_EQ(input->text(), "123");
    // The predicate replaces the digit list, but the digits already entered stay. Refused
    // characters are skipped one by one and do not reject the whole input.
    input->setRestrict([](char32_t c) { return c != ' '; });
    stage->text("x y");
    EXPECT_EQ(input->text(), "123xy");
}

TEST_F(TextInputFixture, PasswordsAreMaskedAndThePromptShowsWhileEmpty) {
    input->setPrompt("Password");
    input->validate();
    EXPECT_TRUE(input->promptField()->visible());
    input->setDisplayAsPassword(true);
    // The real text stays in the input; only the inner field that is drawn gets one mask character
    // for each letter.
    input->setText("abc");
    input->validate();
    EXPECT_FALSE(input->promptField()->visible());
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(input->textField()->text(), "***");  // the test font has no bullet; the fallback mask
    input->setText("");
    input->validate();
    EXPECT_TRUE(input->promptField()->visible());
}

TEST_F(TextInputFixture, FocusComesWithATapAndGoesWithATapElsewhere) {
    input->setText("abcd");
    // Works out to x = 75: the field's left edge at 50, two advances of 12, and 1 point more. The
    // nearest gap is the one after the second character.
    tap(50 + 2 * 12 + 1, 60);  // between the second and third character
    EXPECT_EQ(stage->focus(), input);
    EXPECT_EQ(input->caretIndex(), 2);
    input->validate();
    EXPECT_TRUE(input->isCaretShown());
    DisplayObject::broadcastEnterFrame(*stage, 0.6f);
    EXPECT_FALSE(input->isCaretShown());  // it blinks
    // 1.1 has passed in total by now: the caret was hidden at 0.6 and is back again.
    DisplayObject::broadcastEnterFrame(*stage, 0.5f);
    EXPECT_TRUE(input->isCaretShown());

    tap(350, 250);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(stage->focus(), nullptr);
    // With no focus the typed text reaches no field, so the content stays as it was.
    stage->text("z");
    EXPECT_EQ(input->text(), "abcd");

    input->setEnabled(false);
    tap(60, 60);
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(TextInputFixture, LongTextScrollsToKeepTheCaretInView) {
    input->setFocus();
    stage->text("abcdefghijklmnopqrstuvwxyz");  // 312 points in a 200-point field
    input->validate();
    // The text is 112 points wider than the field, so it is shifted left to show the caret at its
    // end.
    EXPECT_LT(input->textField()->x(), 0);
    // With the caret at the start, the shift has to be undone completely.
    press(Key::home);
    input->validate();
    EXPECT_FLOAT_EQ(input->textField()->x(), 0);
}
