/*
 * Draws a whole screen of controls into an off-screen texture, reads the pixels back and compares
 * a few chosen points with exact colours. The frame picture gives corners, edges and middle a
 * colour each, so a pixel tells which slice was drawn there. Text uses a solid white glyph
 * texture, which makes a point inside a glyph show the text colour. The theme factories are
 * installed before the controls are created and reset at the end, since they are global.
 */
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/Scale3Image.h"
#include "platform/controls/Scale9Image.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Theme.h"
#include "platform/core/Graveyard.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "support/Gpu.h"
#include "support/TestFont.h"

namespace {

// A frame picture: a dark border of `border` points around a light middle, red corners.
Bitmap framePicture(int w, int h, int border) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            // A corner lies within the border on both axes, an edge on at least one. With 30 x 30
            // and a border of 8, the light middle covers 8 to 21 each way, which matches the 14 x
            // 14 centre used for the slices.
            const bool corner = (x < border || x >= w - border) && (y < border || y >= h - border);
            auto* p = b.at(x, y);
            // Corner must be asked first, because every corner pixel also counts as edge. The
            // results are 0xDC1E1E for corners and 0xC8D2E6 for the middle, the values expected
            // further down.
            p[0] = corner ? 220 : edge ? 40 : 200;
            p[1] = corner ? 30 : edge ? 60 : 210;
            p[2] = corner ? 30 : edge ? 120 : 230;
            p[3] = 255;
        }
    return b;
}

class Row : public ItemRenderer<std::string> {
public:
    Row() {
        // Added before the label so that the label is drawn on top. The 1 x 1 size is only a
        // start; draw stretches it.
        background_ = add<Quad>(1, 1, 0x335577);
        label_ = add<Label>();
    }

protected:
    // Runs with the row's item and index, so a row reused for another item must set both text and
    // colour here. Odd and even rows alternate in shade.
    void commitData(const std::string& item, int index) override {
        label_->setText(item);
        background_->setColor(index % 2 ? 0x335577 : 0x446688);
    }
    void draw() override {
        // The size has to be set first, since the next lines read the actual width and height. At
        // 36 high the background gets 34, which leaves a strip of 2 points between rows.
        setSizeInternal(200, 36);
        background_->setQuadSize(actualWidth(), actualHeight() - 2);
        label_->setPosition(8, (actualHeight() - label_->height()) / 2);
    }

private:
    Quad* background_;
    Label* label_;
};

}  // namespace

class Look : public GpuTest {};

TEST_F(Look, AScreenOfControlsDrawsItsSkinsTextAndClipping) {
    Bitmap white(32, 32);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    auto font = makeTestFont(Texture::fromBitmap(white));
    BitmapFont::registerFont("Test", font);
    Theme::setDefaultTextRendererFactory([font] {
        auto f =
            std::make_shared<TextField>(0, 0, "", TextFormat{font, 16, 0xFFFFFF, HAlign::left, VAlign::top});
        return f;
    });
    // This style names the font instead of holding it, so it relies on the registration above.
    Theme::setDefaultTextEditorFactory([] { return TextEditorStyle{"Test", 16, 0x000000}; });
    auto frame = Texture::fromBitmap(framePicture(30, 30, 8));
    auto stage = std::make_shared<Stage>(640, 480);
    auto* panel = stage->add<Scale9Image>(Scale9Textures{frame, Rect{8, 8, 14, 14}});
    panel->setSize(600, 440);
    panel->setPosition(20, 20);
    auto* button = stage->add<Button>();
    // Cuts the 30-point picture into 8 | 14 | 8; only the middle part stretches along the button.
    button->setDefaultSkin(std::make_shared<Scale3Image>(Scale3Textures{frame, 8, 14}));
    button->setLabel("PLAY");
    button->setPadding(8, 20, 8, 20);
    button->setPosition(60, 60);
    auto* check = stage->add<Check>();
    check->setDefaultIcon(std::make_shared<Quad>(24, 24, 0x999999));
    check->setDefaultSelectedIcon(std::make_shared<Quad>(24, 24, 0x33CC33));
    check->setLabel("Sound");
    check->setGap(8);
    check->setSelected(true);
    check->setPosition(60, 130);
    auto* input = stage->add<TextInput>();
    input->setBackgroundSkin(std::make_shared<Scale9Image>(Scale9Textures{frame, Rect{8, 8, 14, 14}}));
    input->setPadding(10);
    input->setSize(260, 44);
    input->setPrompt("Username");
    input->setPosition(60, 180);
    auto* input2 = stage->add<TextInput>();
    input2->setBackgroundSkin(std::make_shared<Scale9Image>(Scale9Textures{frame, Rect{8, 8, 14, 14}}));
    input2->setPadding(10);
    input2->setSize(260, 44);
    input2->setDisplayAsPassword(true);
    // The first field stays empty to show its prompt, while this one has text to show its mask.
    input2->setText("secret");
    input2->setPosition(60, 240);
    input2->setFocus();
    auto* list = stage->add<TypedList<std::string>>();
    list->setItemRenderer<Row>();
    std::vector<std::string> rows;
    for (int i = 0; i < 100; ++i) rows.push_back("Row " + std::to_string(i));
    list->setItems(rows);
    list->setSize(220, 300);
    list->setPosition(360, 60);
    // With rows 36 high, 50 cuts into the second row: 14 points of it are already above the top
    // edge.
    list->setScrollPosition(50);

    RenderTexture rt(640, 480);
    rt.clear(0x202020, 1);
    // The identity matrix makes stage points and texture pixels the same, so the coordinates below
    // can be worked out from the positions set above.
    rt.draw(*stage, Matrix{});
    const Bitmap px = rt.readPixels();
    // Packs red, green and blue into one number and leaves alpha out.
    auto rgb = [&](int x, int y) {
        const auto* p = px.at(x, y);
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    // The panel starts at (20, 20), so this is 2 points into its 8-point corner.
    EXPECT_EQ(rgb(22, 22), 0xDC1E1E);    // the panel's corner keeps its own picture
    // 10 points in from the panel's left side, just past the 8-point border.
    EXPECT_EQ(rgb(30, 240), 0xC8D2E6);   // the stretched middle does not bleed the border in
    // The list spans 60 to 360 down, so 365 is 5 points below it and shows the panel behind.
    EXPECT_EQ(rgb(470, 365), 0xC8D2E6);  // rows beyond the list's bottom are clipped away
    // Text starts at 60 + 10 = 70 across, so this is 4 points into the first mask character,
    // halfway down the 44-point field.
    EXPECT_EQ(rgb(74, 262), 0x000000);   // the masked password, in the editor's colour
    // The label starts at 60 + 20 = 80 across and 60 + 8 = 68 down, which puts this point inside
    // the "P".
    EXPECT_EQ(rgb(84, 77), 0xFFFFFF);    // the button's label, inside its padding
    stage->dispose();
    Graveyard::empty();
    Theme::setDefaultTextRendererFactory({});
    Theme::setDefaultTextEditorFactory({});
}
