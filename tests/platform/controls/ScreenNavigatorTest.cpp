/*
 * Checks how a navigator builds, swaps and clears screens by having every screen and the CHANGE
 * listener write into one journal, whose order is then compared. Two screens are registered with
 * routes that map an event type either to another screen's id or to a callback. Dispatching such
 * an event on the active screen is what moves the navigator on.
 */
#include <gtest/gtest.h>

#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Stage.h"

namespace {

// Writes what happens to it into a shared journal.
class JournalScreen : public Screen {
public:
    JournalScreen(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    void dispose() override {
        // Asked before the base class disposes, so a repeated call adds no second entry.
        if (!disposed()) journal_->push_back("dispose " + name_);
        Screen::dispose();
    }

protected:
    void initialize() override { journal_->push_back("initialize " + name_); }

private:
    std::string name_;
    // Not owned: it points at the fixture's vector, which has to be there whenever a screen is
    // initialized or disposed.
    std::vector<std::string>* journal_;
};

class ScreenNavigatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        navigator = stage->add<ScreenNavigator>();
        // Registered before any screen is shown, so the first change is recorded too.
        navigator->on(EventType::CHANGE,
                      [this] { journal.push_back("change " + navigator->activeScreenID()); });
        navigator->addScreen("menu", factory("menu"), {{"play", "game"}});
        navigator->addScreen(
            "game", factory("game"),
            {{"back", "menu"}, {"quit", [this](Event& e) { journal.push_back("quit " + e.type()); }}});
    }
    void TearDown() override {
        // Disposing the stage here lets a screen that is still showing write its last entry while
        // the journal exists. The journal is declared after the stage and would be destroyed
        // before it.
        stage->dispose();
        Graveyard::empty();
    }
    ScreenNavigator::Factory factory(const std::string& name) {
        // The name is captured by copy, because the factory runs long after the reference passed
        // in may have ended.
        return [this, name] {
            ++built;
            return std::make_shared<JournalScreen>(name, &journal);
        };
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 480);
    ScreenNavigator* navigator = nullptr;
    std::vector<std::string> journal;
    int built = 0;
};

}  // namespace

TEST_F(ScreenNavigatorFixture, EachShowBuildsANewScreenAndDisposesTheOldOneAfterwards) {
    Screen* first = navigator->showScreen("menu");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->width(), 640);  // it fills the navigator
    first->dispatchEventWith("play");
    EXPECT_EQ(navigator->activeScreenID(), "game");
    EXPECT_TRUE(first->disposed());
    navigator->activeScreen()->dispatchEventWith("back");
    EXPECT_NE(navigator->activeScreen(), first);
    EXPECT_EQ(built, 3);
    // On each switch the new screen is initialized first, then the old one is disposed, and CHANGE
    // comes last. Menu, game and menu again make the three builds; going back does not revive the
    // first menu.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"initialize menu", "change menu", "initialize game", "dispose menu",
                                        "change game", "initialize menu", "dispose game", "change menu"}));
}

TEST_F(ScreenNavigatorFixture, OnlyRoutesOfTheActiveScreenLeadAnywhere) {
    navigator->showScreen("game");
    // Drops the entries from showing the game, so that the comparison below sees only what the
    // routes cause.
    journal.clear();
    Screen* game = navigator->activeScreen();
    game->dispatchEventWith("quit");
    game->dispatchEventWith("play");  // a route of another screen
    auto* child = game->add<Sprite>();
    child->dispatchEventWith("back", true);  // bubbles through the screen, but is not the screen's
    // One entry from three events: the callback's own prefix followed by the event type. A
    // callback route runs without leaving the screen.
    EXPECT_EQ(journal, std::vector<std::string>{"quit quit"});
    EXPECT_EQ(navigator->activeScreen(), game);
    // An id that was never added yields null.
    EXPECT_EQ(navigator->showScreen("nowhere"), nullptr);

    navigator->clearScreen();
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_EQ(navigator->activeScreenID(), "");
    // Clearing dispatches CHANGE as well, and it is the last thing written, after the old screen's
    // disposal.
    EXPECT_EQ(journal.back(), "change ");
}
