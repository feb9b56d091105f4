/*
 * Runs the SDL window and turns its events into touches, wheel moves, keys and text for the stage.
 * Each pump first brings the screen turn up to date, then drains the queue, mapping pointer
 * positions through toStage before the stage sees them; events about the window itself come back
 * in HostEvents. The mouse and the wheel are presented as touches with ids of their own, and press
 * state is kept between pumps so that a drag can span many of them. pace keeps its own schedule of
 * frame times, started by open.
 */
#include "platform/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/host/Clock.h"
#include "platform/host/Gpu.h"
#include "platform/host/ScreenTurn.h"

namespace {

constexpr int MOUSE_TOUCH = 0;
constexpr int MIRROR_TOUCH = 1;
constexpr int PINCH_A = 1000, PINCH_B = 1001;
constexpr int FINGER_BASE = 100;
constexpr float PINCH_SPAN = 100;
constexpr float PINCH_STEP = 1.1f;

// The header holds the window as void*, so that its users need not include SDL.
SDL_Window* sdl(void* w) { return static_cast<SDL_Window*>(w); }
double seconds() { return Clock::nowMs() / 1000.0; }
bool ctrlHeld() { return (SDL_GetModState() & KMOD_CTRL) != 0; }
bool shiftHeld() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

// Ctrl is read from the event itself, so V or C counts as paste or copy only if Ctrl was down at
// that very press or release.
Key keyOf(const SDL_KeyboardEvent& k) {
    const bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    switch (k.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::del;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_TAB: return Key::tab;
        case SDLK_v: return ctrl ? Key::paste : Key::other;
        case SDLK_c: return ctrl ? Key::copy : Key::other;
        default: return Key::other;
    }
}

}  // namespace

bool Window::initVideo(std::string* why) {
    // These two stop SDL from making touches out of the mouse and mouse events out of touches. The
    // pump handles both kinds, so one press would otherwise reach the stage twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    // SDL may start with text input on; switching it off leaves that to startTextInput.
    SDL_StopTextInput();
    return true;
}

void Window::shutdown() { SDL_Quit(); }

bool Window::open(const WindowSettings& settings, std::string* why) {
    settings_ = settings;
    int w = settings.stageWidth, h = settings.stageHeight;
    SDL_Rect usable{};
    // A hidden window keeps the full stage size whatever the screen. Otherwise the tighter side
    // decides: a 1280 by 960 stage on 1366 by 728 usable gets min(1, 1.01, 0.698), so the window
    // is 893 by 669. The 1 keeps it from opening larger than the stage.
    if (!settings.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Fit the screen, keeping the stage's proportions.
        const float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.92f / h});
        w = static_cast<int>(w * fit);
        h = static_cast<int>(h * fit);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        if (why) *why = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!Gpu::open(window_, why)) {
        // Undone so that isOpen() stays false after a failed open.
        SDL_DestroyWindow(sdl(window_));
        window_ = nullptr;
        return false;
    }
    Gpu::get().setLogicalSize(settings.stageWidth, settings.stageHeight);
    lastFrameMs_ = Clock::nowMs();
    return true;
}

void Window::close() {
    // The GPU was opened on this window, so it is closed before the window is destroyed.
    Gpu::close();
    if (window_) SDL_DestroyWindow(sdl(window_));
    window_ = nullptr;
}

void Window::followOrientation(Stage& stage) {
    // Nobody turns a monitor by hand: once no screen holds the stage turned, it comes back level.
    if (stage.orientation() != StageOrientation::DEFAULT &&
        !stage.hasEventListener(EventType::ORIENTATION_CHANGING))
        stage.changeOrientation(StageOrientation::DEFAULT);
    const int turn = stage.orientation() == StageOrientation::ROTATED_RIGHT  ? 1
                     : stage.orientation() == StageOrientation::ROTATED_LEFT ? -1
                                                                             : 0;
    if (turn != turn_ && Gpu::isOpen()) {
        // Touches under way began in coordinates of the old turn, so they are cancelled before
        // later events are mapped with the new one.
        stage.cancelTouches();
        Gpu::get().setScreenTurn(turn);
    }
    turn_ = turn;
}

// Changes x and y in place, using the turn that followOrientation last stored.
void Window::toStage(const Stage& stage, float& x, float& y) const {
    ScreenTurn::screenToStage(turn_, static_cast<float>(stage.stageWidth()),
                              static_cast<float>(stage.stageHeight()), x, y);
}

HostEvents Window::pump(Stage& stage) {
    HostEvents out;
    followOrientation(stage);
    SDL_Event e;
    // While minimised, waits at most 250 ms, so the caller still gets control about four times a
    // second. Only the first event is waited for; the rest are polled.
    bool have = minimized_ ? SDL_WaitEventTimeout(&e, 250) != 0 : SDL_PollEvent(&e) != 0;
    while (have) {
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            case SDL_WINDOWEVENT:
                // Checking minimized_ reports each change once, though SDL may send several events
                // for one restore. If the window is minimised and restored within one pump, both
                // flags come back set.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
                    minimized_ = true;
                    out.deactivated = true;
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                            e.window.event == SDL_WINDOWEVENT_SHOWN ||
                            e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                           minimized_) {
                    minimized_ = false;
                    out.activated = true;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.resized = true;
                }
                break;
            case SDL_RENDER_DEVICE_RESET: out.deviceReset = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: handleMouse(stage, &e); break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The wheel handler asks for the mouse position in window coordinates, so it must
                // be converted to logical ones before toStage.
                SDL_GetMouseState(&mx, &my);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(SDL_GetRenderer(sdl(window_)), mx, my, &lx, &ly);
                toStage(stage, lx, ly);
                // Smooth wheels and touchpads report fractions of a step; the whole-step value
                // serves when there is no fraction to use.
                const float delta = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
                // The stage has first claim on the wheel, and only a move it does not take becomes
                // a pinch.
                if (!stage.wheel(lx, ly, delta)) simulatePinch(stage, lx, ly, delta);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: handleFinger(stage, &e); break;
            case SDL_KEYDOWN:
                stage.key(EventType::KEY_DOWN, keyOf(e.key), (e.key.keysym.mod & KMOD_CTRL) != 0,
                          (e.key.keysym.mod & KMOD_SHIFT) != 0);
                break;
            case SDL_KEYUP: stage.key(EventType::KEY_UP, keyOf(e.key)); break;
            case SDL_TEXTINPUT: stage.text(e.text.text); break;
            default: break;
        }
        have = SDL_PollEvent(&e) != 0;
    }
    return out;
}

void Window::handleMouse(Stage& stage, const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    // SDL has already scaled button and motion positions to the renderer's logical size, so unlike
    // the wheel and fingers they go straight to toStage.
    float x = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
    float y = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
    toStage(stage, x, y);
    // The point opposite through the stage's centre: on 1280 by 960, (300, 200) gives (980, 760).
    const float mx = stage.stageWidth() - x, my = stage.stageHeight() - y;
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        stage.touch(MOUSE_TOUCH, TouchPhase::began, x, y, seconds(), ctrlHeld(), shiftHeld());
        // Decided at the press and kept for the whole drag, so letting go of Ctrl midway still
        // moves and ends the second touch.
        mirrorTouch_ = ctrlHeld();
        if (mirrorTouch_) stage.touch(MIRROR_TOUCH, TouchPhase::began, mx, my, seconds(), true);
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        // Reached only after a press seen here, so the stage gets no end without a beginning.
        mouseDown_ = false;
        stage.touch(MOUSE_TOUCH, TouchPhase::ended, x, y, seconds());
        if (mirrorTouch_) stage.touch(MIRROR_TOUCH, TouchPhase::ended, mx, my, seconds());
        mirrorTouch_ = false;
    } else if (e.type == SDL_MOUSEMOTION && !mouseDown_) {
        updateCursor(stage, x, y);
    } else if (e.type == SDL_MOUSEMOTION && mouseDown_) {
        stage.touch(MOUSE_TOUCH, TouchPhase::moved, x, y, seconds(), ctrlHeld(), shiftHeld());
        if (mirrorTouch_) stage.touch(MIRROR_TOUCH, TouchPhase::moved, mx, my, seconds(), true);
    }
}

void Window::handleFinger(Stage& stage, const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl(window_), &ww, &wh);
    float x = 0, y = 0;
    // Finger positions are fractions of the window, so 0.5 across an 800 wide window is 400 before
    // it is made logical.
    SDL_RenderWindowToLogical(SDL_GetRenderer(sdl(window_)), static_cast<int>(e.tfinger.x * ww),
                              static_cast<int>(e.tfinger.y * wh), &x, &y);
    toStage(stage, x, y);
    // SDL's finger ids are 64 bits wide; the remainder brings them down to an int, and the base
    // sets them apart from the mouse: finger 3 becomes touch 103.
    const int id = FINGER_BASE + static_cast<int>(e.tfinger.fingerId % 1000);
    const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                             : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                      : TouchPhase::moved;
    stage.touch(id, phase, x, y, seconds());
}

// Plays a whole two-finger gesture in one call, centred on the pointer. With delta 1 each finger
// moves from 50 to 55 away, so the span grows from 100 to 110; with delta -1 it shrinks to about
// 91. Both touches end where they moved to, leaving none held.
void Window::simulatePinch(Stage& stage, float x, float y, float delta) {
    const float half = PINCH_SPAN / 2, after = half * std::pow(PINCH_STEP, delta);
    const double t = seconds();
    stage.touch(PINCH_A, TouchPhase::began, x - half, y, t);
    stage.touch(PINCH_B, TouchPhase::began, x + half, y, t);
    stage.touch(PINCH_A, TouchPhase::moved, x - after, y, t);
    stage.touch(PINCH_B, TouchPhase::moved, x + after, y, t);
    stage.touch(PINCH_A, TouchPhase::ended, x - after, y, t);
    stage.touch(PINCH_B, TouchPhase::ended, x + after, y, t);
}

void Window::updateCursor(Stage& stage, float x, float y) {
    bool hand = false;
    // Climbs from the object under the pointer through its parents, so a child inside a button
    // shows the button's hand.
    for (const DisplayObject* o = stage.hitTest({x, y}); o && !hand; o = o->parent())
        hand = o->useHandCursor();
    // Runs on each free mouse move, so SDL is called only when the shape changes.
    if (hand == handCursor_) return;
    handCursor_ = hand;
    static SDL_Cursor* handShape = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    static SDL_Cursor* arrowShape = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(hand ? handShape : arrowShape);
}

// Goes through SDL's queue, so a pump reports it in deviceReset just as it would a real one.
void Window::simulateDeviceReset() {
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&e);
}

void Window::pace(int fps) {
    const double frameMs = 1000.0 / std::max(1, fps);
    const double now = Clock::nowMs();
    // At 60 fps a frame is 16.67 ms: if the last was due at 1000 and it is now 1010, 6.67 is left
    // and the sleep is 6. A wait of 1 ms or less is skipped.
    const double wait = lastFrameMs_ + frameMs - now;
    if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
    // The schedule advances by exact frames, not by when the sleep ended, so small oversleeps do
    // not add up. At 60 fps a gap above 50 ms counts as a stall.
    const double after = Clock::nowMs();
    // After a stall, start counting again instead of racing to catch up.
    lastFrameMs_ = after - lastFrameMs_ > 3 * frameMs ? after : lastFrameMs_ + frameMs;
}

std::string Window::clipboardText() {
    if (!SDL_HasClipboardText()) return {};
    // SDL hands over this memory, so it is copied and then released with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void Window::startTextInput() { SDL_StartTextInput(); }
void Window::stopTextInput() { SDL_StopTextInput(); }
