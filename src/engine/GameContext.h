#pragma once
// What lives exactly as long as one game: two asset managers, the game clock, a tween scheduler
// advanced by game time, and a small listener registry through which the context sends its
// per-frame event to the world, the HUD and the game logic. A game mode derives its own context.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameContextEvent.h"
#include "engine/TimeManager.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Juggler.h"

class AppContext;
class DisplayObject;
class DisplayObjectContainer;
class EnterFrameEvent;
class Stage;

class GameContext {
public:
    // Largest game-time steps: the start-up sets onIOS from the device before any game is made.
    static constexpr double IOS_MAX_DELTA = 0.033;
    static constexpr double OTHER_MAX_DELTA = 0.067;
    static constexpr double MIN_SPEED = 0.05;
    static inline bool onIOS = false;

    using Listener = std::function<void(Event&)>;

    // The root is the screen that owns the context and must be on the stage.
    GameContext(DisplayObjectContainer& root, AppContext& appContext);
    virtual ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    bool paused() const { return paused_; }
    virtual void setPaused(bool value) { paused_ = value; }

    // A listener holds one type: registering the same key again, for any type, replaces it.
    // The key is whoever listens; an owner's guard drops the listener once the owner has ended.
    void addEventListener(std::string_view type, const void* key, Listener listener, Guard owner = {});
    template <class E>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; the check misses a move in a template
    void on(std::string_view type, const void* key, std::function<void(E&)> listener, Guard owner = {}) {
        addEventListener(
            type, key,
            [fn = std::move(listener)](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            std::move(owner));
    }
    // Removes the key's registration whatever type it holds; the type is not compared.
    void removeEventListener(std::string_view type, const void* key);
    bool hasEventListener(const void* key) const;
    void dispatchEvent(Event& event);

    // Both subclasses call this first, then free their own parts.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    DisplayObjectContainer& root() const { return root_; }
    Stage* stage() const { return stage_; }
    // These four are valid until dispose.
    AppContext& appContext() const { return *appContext_; }
    AdvancedAssetsManager& assetsUI() const { return *assetsUI_; }
    AdvancedAssetsManager& assets() const { return *assets_; }
    TimeManager& time() const { return *time_; }
    Juggler& juggler() const { return *juggler_; }

protected:
    // Told of every frame of the stage, with its real time.
    virtual void onEnterFrame(EnterFrameEvent& event);
    void updateContext();

    // The real time of the display frame being handled, seconds.
    double timeDelta = 0;

private:
    struct Registration {
        const void* key;
        std::string type;
        Listener fn;
        Guard owner;
        bool removed = false;
    };
    void compact();

    DisplayObjectContainer& root_;
    Stage* stage_;
    bool paused_ = false;
    AppContext* appContext_;
    std::unique_ptr<AdvancedAssetsManager> assetsUI_;
    std::unique_ptr<AdvancedAssetsManager> assets_;
    std::unique_ptr<TimeManager> time_;
    std::unique_ptr<Juggler> juggler_;
    bool disposed_ = false;
    GameContextEvent enterFrameEvent{GameContextEvent::ENTER_FRAME};
    std::vector<std::unique_ptr<Registration>> listeners;
    int dispatching_ = 0;
    std::weak_ptr<DisplayObject> frameSource_;
    ListenerId frameListener_ = 0;
    Lifetime life_;
};
