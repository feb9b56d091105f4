#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {

constexpr float ROW = 40;

// A row that shows a number, with a small button of its own at its right end.
class NumberRow : public ItemRenderer<int> {
public:
    explicit NumberRow(int* made) {
        ++*made;
        add<Quad>(300, ROW);
        button = add<Button>();
        button->setDefaultSkin(std::make_shared<Quad>(40, ROW, 0xFF0000));
        button->setX(260);
    }
    int shown = -1;
    Button* button;

protected:
    void commitData(const int& item, int) override { shown = item; }
    void draw() override { setSizeInternal(300, ROW); }
};

// A 300 x 400 list of 1000 numbers at (0, 100) on a stage.
class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        list = stage->add<TypedList<int>>();
        list->setItemRendererFactory([this] { return std::make_shared<NumberRow>(&made); });
        std::vector<int> items(1000);
        for (int i = 0; i < 1000; ++i) items[i] = i;
        list->setItems(items);
        list->setSize(300, 400);
        list->setY(100);
        list->on<DataEvent<int>>(EventType::SELECT,
                                 [this](DataEvent<int>& e) { selected.push_back(e.data); });
    }
    void TearDown() override {
        stage->dispose();
        Graveyard::empty();
    }
    // A finger from one point to another in steps of 20 points, one frame apart.
    void drag(Point from, Point to, double pauseBeforeLift = 0) {
        stage->touch(1, TouchPhase::began, from.x, from.y, time);
        const Point step = (to - from) * (20 / (to - from).length());
        for (Point p = from; (to - p).length() > 1;) {
            p = (to - p).length() < 20 ? to : p + step;
            stage->touch(1, TouchPhase::moved, p.x, p.y, time += 1.0 / 60);
        }
        stage->touch(1, TouchPhase::ended, to.x, to.y, time += 1.0 / 60 + pauseBeforeLift);
    }
    void tap(float x, float y) {
        stage->touch(1, TouchPhase::began, x, y, time += 1);
        stage->touch(1, TouchPhase::ended, x, y, time += 0.1);
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) DisplayObject::broadcastEnterFrame(*stage, 1.0f / 60);
    }
    // Every row in view shows the item of its position.
    void expectRowsMatch() {
        const int first = static_cast<int>(list->scrollPosition() / ROW);
        for (int i = first; i < first + 10; ++i) {
            auto* row = dynamic_cast<NumberRow*>(list->rendererAt(i));
            ASSERT_TRUE(row) << i;
            EXPECT_EQ(row->shown, i);
            EXPECT_NEAR(row->getBounds(list).y, i * ROW - list->scrollPosition(),
                        0.5);  // drawn on whole points
        }
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 600);
    TypedList<int>* list = nullptr;
    int made = 0;
    std::vector<int> selected;
    double time = 0;
};

}  // namespace

TEST_F(ListFixture, MakesOnlyAScreenfulOfRowsAndRecyclesThemAsItScrolls) {
    list->validate();
    EXPECT_FLOAT_EQ(list->maxScrollPosition(), 1000 * ROW - 400);
    EXPECT_LE(made, 12);
    drag({150, 450}, {150, 150});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 280);  // the first 20 points only decided it was a drag
    frames(3);                                     // it went on with the finger's speed, then stopped
    EXPECT_GT(list->scrollPosition(), 400);
    EXPECT_FALSE(list->isScrolling());
    expectRowsMatch();
    EXPECT_LE(made, 12);
    EXPECT_TRUE(selected.empty());  // the drag ended on a row, but it was no tap

    // A tap on moving rows catches them and selects nothing.
    drag({150, 450}, {150, 150});
    frames(0.2f);
    ASSERT_TRUE(list->isScrolling());
    tap(150, 300);
    const float caught = list->scrollPosition();
    frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), caught);
    EXPECT_TRUE(selected.empty());
    expectRowsMatch();
}

TEST_F(ListFixture, TheWheelScrollsAndTheStageDoesNotGetIt) {
    int scrolls = 0;
    list->on(EventType::SCROLL, [&] { ++scrolls; });
    EXPECT_TRUE(stage->wheel(150, 300, -2));
    EXPECT_FLOAT_EQ(list->scrollPosition(), 120);
    EXPECT_TRUE(stage->wheel(150, 300, 5));
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);  // no further than the top
    EXPECT_EQ(scrolls, 2);
    EXPECT_FALSE(stage->wheel(350, 300, 1));  // beside the list
}

TEST_F(ListFixture, PulledPastEitherEndItSpringsBack) {
    drag({150, 150}, {150, 450}, 0.5);  // pulled down at the top, held, let go
    EXPECT_LT(list->scrollPosition(), -50);
    EXPECT_GT(list->scrollPosition(), -300);  // it resisted
    frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);

    list->scrollToIndex(999);
    const float end = list->maxScrollPosition();
    EXPECT_FLOAT_EQ(list->scrollPosition(), end);
    drag({150, 450}, {150, 150}, 0.5);
    EXPECT_GT(list->scrollPosition(), end);
    frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), end);
    expectRowsMatch();
}

TEST_F(ListFixture, ATapSelectsTheRowUnderItAndReachesTheRowsOwnButtons) {
    list->setScrollPosition(10 * ROW + 20);
    int rowTriggered = 0;
    tap(100, 100 + 3 * ROW);  // the fourth row in view: item 13 begins 20 points above it
    ASSERT_EQ(selected, std::vector<int>{13});
    EXPECT_EQ(list->selectedIndex(), 13);
    EXPECT_EQ(*list->selectedItem(), 13);

    auto* row = dynamic_cast<NumberRow*>(list->rendererAt(15));
    ASSERT_TRUE(row);
    int buttonTriggered = 0;
    row->button->on(EventType::TRIGGERED, [&] { ++buttonTriggered; });
    row->on(EventType::TRIGGERED, [&] { ++rowTriggered; });
    const Rect b = row->button->getBounds(nullptr);
    tap(b.center().x, b.center().y);
    EXPECT_EQ(buttonTriggered, 1);
    EXPECT_EQ(rowTriggered, 1);
    // A drag that starts on the button scrolls the list and triggers nothing.
    drag(b.center(), b.center() + Point{0, -100});
    EXPECT_EQ(buttonTriggered, 1);
    EXPECT_EQ(list->selectedIndex(), 15);
}

TEST_F(ListFixture, AHorizontalListCanSnapToPages) {
    list->setDirection(Scroller::Direction::horizontal);
    list->setItemSize(100);
    list->setStretchItems(true);
    list->setSnapToPages(true);
    drag({290, 120}, {90, 120}, 0.5);  // 200 points: more than half of the 300-point view
    frames(1);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 300);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->rendererAt(3)->getBounds(list).x, 0);
}

TEST(ScrollContainer, ClipsItsChildrenAndScrollsAsFarAsTheyReach) {
    auto stage = std::make_shared<Stage>(400, 600);
    auto* box = stage->add<ScrollContainer>();
    box->setSize(300, 200);
    auto* tall = box->content().add<Quad>(300, 1000);
    EXPECT_FLOAT_EQ(box->maxScrollPosition(), 800);
    EXPECT_EQ(stage->hitTest({150, 100}), tall);
    EXPECT_EQ(stage->hitTest({150, 300}), stage.get());  // clipped away
    box->scrollTo(500, 0.5f);
    for (int i = 0; i < 40; ++i) DisplayObject::broadcastEnterFrame(*stage, 1.0f / 60);
    EXPECT_FLOAT_EQ(box->verticalScrollPosition(), 500);
    EXPECT_FLOAT_EQ(tall->getBounds(box).y, -500);
    tall->setQuadSize(300, 400);  // the content shrank: the position comes back inside
    box->invalidate();            // as every frame does
    EXPECT_FLOAT_EQ(box->maxScrollPosition(), 200);
    EXPECT_FLOAT_EQ(box->scrollPosition(), 200);
    stage->dispose();
    Graveyard::empty();
}
