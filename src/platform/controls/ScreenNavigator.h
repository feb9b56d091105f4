#pragma once
// Shows one screen at a time. Screens are registered under ids with a factory and their routes;
// every show builds a new instance, so a screen's state lasts only while it is shown. An event
// that the active screen dispatches, whose type is one of its routes, leads to another screen or
// runs a function. The new screen is set up (initialized) before the old one is disposed, and
// only then does the navigator send "change".
//     navigator->addScreen("options", [] { return std::make_shared<OptionsScreen>(); },
//                          {{"back", "mainMenu"}, {"shop", [this](Event& e) { openShop(e); }}});

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/controls/Screen.h"

class ScreenNavigator : public Control {
public:
    using Factory = std::function<std::shared_ptr<Screen>()>;

    // Where an event of the active screen leads: a screen id, or a function given the event.
    struct Route {
        Route(std::string screenID) : target(std::move(screenID)) {}
        Route(const char* screenID) : target(screenID) {}
        template <class F>
        requires std::is_invocable_v<F, Event&> Route(F fn) : action(std::move(fn)) {}
        std::string target;
        std::function<void(Event&)> action;
    };
    using Routes = std::map<std::string, Route, std::less<>>;

    void addScreen(std::string id, Factory factory, Routes routes = {});
    void removeScreen(const std::string& id);
    bool hasScreen(const std::string& id) const { return screens_.contains(id); }

    // Builds the screen anew and shows it; none when the id is not registered.
    Screen* showScreen(const std::string& id);
    // Removes and disposes the active screen.
    void clearScreen();

    Screen* activeScreen() const { return active_.get(); }
    const std::string& activeScreenID() const { return activeID_; }

protected:
    void draw() override;

private:
    struct Entry {
        Factory factory;
        Routes routes;
    };
    void route(const Route& route, Event& event);
    std::map<std::string, Entry, std::less<>> screens_;
    std::shared_ptr<Screen> active_;
    std::string activeID_;
};
