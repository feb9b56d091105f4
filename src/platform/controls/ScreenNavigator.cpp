#include "platform/controls/ScreenNavigator.h"

#include "platform/display/Stage.h"

void ScreenNavigator::addScreen(std::string id, Factory factory, Routes routes) {
    screens_[std::move(id)] = {std::move(factory), std::move(routes)};
}

void ScreenNavigator::removeScreen(const std::string& id) { screens_.erase(id); }

Screen* ScreenNavigator::showScreen(const std::string& id) {
    auto it = screens_.find(id);
    if (it == screens_.end() || !it->second.factory) return nullptr;
    std::shared_ptr<Screen> screen = it->second.factory();
    if (!screen) return nullptr;
    screen->screenID_ = id;
    screen->navigator_ = this;
    validate();
    screen->setSize(actualWidth(), actualHeight());
    for (const auto& [type, r] : it->second.routes) {
        screen->addEventListener(
            type, [this, r](Event& e) { route(r, e); }, screen->guard());
    }
    std::shared_ptr<Screen> old = std::move(active_);
    active_ = screen;
    activeID_ = id;
    addChild(screen);
    screen->validate();  // its initialize() runs now, while the old screen is still there
    if (old) old->removeFromParent(true);
    dispatchEventWith(EventType::CHANGE);
    return screen.get();
}

void ScreenNavigator::clearScreen() {
    if (!active_) return;
    std::shared_ptr<Screen> old = std::move(active_);
    activeID_.clear();
    old->removeFromParent(true);
    dispatchEventWith(EventType::CHANGE);
}

// Only the active screen's own events lead anywhere: one from a child bubbling through the
// screen, or from a screen already replaced, does not.
void ScreenNavigator::route(const Route& r, Event& event) {
    if (event.target() != active_.get()) return;
    if (r.action) {
        r.action(event);
    } else if (!r.target.empty()) {
        showScreen(r.target);
    }
}

// The stage's size unless given one.
void ScreenNavigator::draw() {
    const Stage* s = stage();
    setSizeInternal(s ? static_cast<float>(s->stageWidth()) : 0,
                    s ? static_cast<float>(s->stageHeight()) : 0);
    if (active_) active_->setSize(actualWidth(), actualHeight());
}
