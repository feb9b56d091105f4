#include <gtest/gtest.h>

#include <array>

#include "platform/controls/Button.h"
#include "platform/controls/Scale3Image.h"
#include "platform/controls/Scale9Image.h"
#include "platform/controls/Theme.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Stage.h"
#include "support/Gpu.h"

namespace {

// Counts its layouts and measures to a fixed size.
class Counting : public Control {
public:
    int initialized = 0, drawn = 0;
    float padding = 0;
    void setPadding(float p) {
        padding = p;
        invalidate(LAYOUT);
    }

protected:
    void initialize() override { ++initialized; }
    void draw() override {
        ++drawn;
        setSizeInternal(100 + padding, 40);
    }
};

class Tab : public Button {};

}  // namespace

TEST(Control, ManySettersLayOutOnceWhenMeasuredAndExplicitSizesWin) {
    Sprite parent;
    auto* c = parent.add<Counting>();
    for (int i = 0; i < 10; ++i) c->setPadding(static_cast<float>(i));
    c->setMinHeight(50);
    EXPECT_EQ(c->drawn, 0);
    EXPECT_FLOAT_EQ(c->width(), 109);
    EXPECT_FLOAT_EQ(c->height(), 50);  // the minimum
    EXPECT_EQ(c->initialized, 1);
    EXPECT_EQ(c->drawn, 1);
    c->setWidth(30);
    EXPECT_FLOAT_EQ(c->width(), 30);
    c->setScale(2);  // the scale stays a scale
    EXPECT_FLOAT_EQ(c->width(), 60);
    EXPECT_FLOAT_EQ(c->actualWidth(), 30);
    EXPECT_EQ(c->drawn, 2);
    EXPECT_EQ(c->initialized, 1);
}

TEST(Theme, RunsTheInitializerOfTheExactClassOnceAndNotForSubclasses) {
    auto stage = std::make_shared<Stage>(400, 300);
    Theme theme(*stage);
    int buttons = 0;
    theme.setInitializer<Button>([&](Button& b) {
        ++buttons;
        b.setLabel("themed");
    });
    auto* panel = stage->add<Sprite>();
    auto* button = panel->add<Button>();
    auto* tab = panel->add<Tab>();
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(button->label(), "themed");
    EXPECT_EQ(tab->label(), "");

    // Moving it does not style it again; a container that joins with a button inside does.
    stage->addChild(button->self());
    auto box = std::make_shared<Sprite>();
    box->add<Button>();
    stage->addChild(box);
    EXPECT_EQ(buttons, 2);

    // Outside the watched root nothing happens.
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->add<Button>();
    EXPECT_EQ(buttons, 2);
    stage->dispose();
    Graveyard::empty();
}

class SlicedImages : public GpuTest {};

TEST_F(SlicedImages, Scale9KeepsItsBordersAndStretchesTheMiddle) {
    // A 30 x 20 picture with a 10 x 4 centre at (10, 6): borders of 10 | 10 across and 6 | 10 down.
    auto texture = Texture::fromBitmap(Bitmap(30, 20));
    struct Case {
        float w, h;
        std::array<float, 3> columns, rows;  // widths and heights of the target bands
    };
    const Case cases[] = {
        {100, 50, {10, 80, 10}, {6, 34, 10}},
        {30, 20, {10, 10, 10}, {6, 4, 10}},
        {10, 8, {5, 0, 5}, {3, 0, 5}},  // smaller than the borders: they shrink together
    };
    for (const Case& c : cases) {
        Scale9Image image({texture, Rect{10, 6, 10, 4}});
        image.setSize(c.w, c.h);
        const auto slices = image.slices();
        ASSERT_EQ(slices.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(slices[i].target.width, c.columns[i % 3]) << c.w << " slice " << i;
            EXPECT_FLOAT_EQ(slices[i].target.height, c.rows[i / 3]) << c.h << " slice " << i;
        }
        EXPECT_FLOAT_EQ(slices[8].target.right(), c.w);
        EXPECT_FLOAT_EQ(slices[8].target.bottom(), c.h);
        EXPECT_EQ(slices[4].source, (Rect{10, 6, 10, 4}));
    }
}

TEST_F(SlicedImages, Scale3EndsScaleWithTheThickness) {
    auto texture = Texture::fromBitmap(Bitmap(40, 20));  // 15 | 5 | 20
    Scale3Image across({texture, 15, 5});
    across.setSize(200, 40);  // twice as thick: ends of 30 and 40
    auto s = across.slices();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].target, (Rect{0, 0, 30, 40}));
    EXPECT_EQ(s[1].target, (Rect{30, 0, 130, 40}));
    EXPECT_EQ(s[2].target, (Rect{160, 0, 40, 40}));
    Scale3Image down({texture, 10, 5, Scale3Textures::Direction::vertical});
    down.setSize(80, 100);  // 20 high: 10 | 5 | 5, and twice as wide
    s = down.slices();
    EXPECT_EQ(s[0].target, (Rect{0, 0, 80, 20}));
    EXPECT_EQ(s[2].target, (Rect{0, 90, 80, 10}));
}
