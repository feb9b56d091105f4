/*
 * Runs the complete application, hidden, for a test that plays it from outside: it finds things by
 * name or text, touches them and reads what shows. Game time moves only through step, which
 * advances a manual clock and draws one frame; the waits, touches and keys are all built on it.
 * Searches lay out the controls before they walk the display tree. A failure goes to one shared
 * handler and does not stop the chain of calls. The storage folder outlives the application, so a
 * restart finds what was saved.
 */
#include "support/Game.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "global/Log.h"
#include "platform/controls/Control.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/host/Clock.h"
#include "platform/host/Random.h"
#include "platform/host/SecretStore.h"

namespace {

// 1 January 2027, noon: a fixed day for daily rewards and expiry dates.
constexpr double WALL_START_MS = 1798804800000.0;

// An object shows only if it and all its ancestors are visible with some alpha: a button at alpha
// 1 in a panel at alpha 0 does not. Null counts as showing, which ends the climb above the stage.
bool showing(const DisplayObject* o) {
    for (; o; o = o->parent()) {
        if (!o->visible() || o->alpha() <= 0) return false;
    }
    return true;
}

// Visits a parent before its children, hidden ones included. The child lists are iterated live, so
// a visitor must not add or remove objects.
template <class F>
void walk(DisplayObject* o, F&& visit) {
    visit(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        for (const auto& child : c->children()) walk(child.get(), visit);
    }
}

// The object a touch on o is meant for: o itself, or the nearest ancestor that listens for touches.
const DisplayObject* touchOwner(const DisplayObject* o) {
    for (const DisplayObject* a = o; a; a = a->parent()) {
        if (a->hasEventListener(EventType::TOUCH) || a->hasEventListener(EventType::TRIGGERED)) return a;
    }
    return o;
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
    if (options_.storage.empty()) {
        // mkdtemp writes the real name over the X's, so it needs a buffer it may change.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvolin-game-XXXXXX").string();
        storage_ = mkdtemp(tmpl.data());
        ownStorage_ = true;
    } else {
        storage_ = options_.storage;
    }
    // Registered before launch, so that errors during start-up are caught too. Each announced text
    // excuses one report that contains it and is then used up; two such reports need two
    // announcements.
    errorListener_ = Log::addErrorListener([this](const LoggedError& e) {
        for (auto it = expected_.begin(); it != expected_.end(); ++it) {
            if (e.message.find(*it) != std::string::npos) {
                expected_.erase(it);
                return;
            }
        }
        errors_.push_back(e.message);
        fail("unexpected error report: " + e.message);
    });
    launch();
}

Game::~Game() {
    // The application goes first, while its errors are still heard and its folder still exists.
    // Only a folder made here is deleted, and the error code keeps the removal from throwing in a
    // destructor.
    shutdown();
    Log::removeErrorListener(errorListener_);
    if (ownStorage_) {
        std::error_code ec;
        std::filesystem::remove_all(storage_, ec);
    }
}

void Game::launch() {
    // Clock, random seed and secret store are set before Main exists. A restart passes here too,
    // so it begins at the same instant with the same seed.
    Clock::useManual(WALL_START_MS);
    Random::seed(options_.seed);
    SecretStore::useFileBackend();
    Settings s;
    s.appDir = options_.appDir.empty() ? std::string(TARVOLIN_TEST_APP_DIR) : options_.appDir.string();
    s.storageDir = storage_.string();
    s.serverUrl = options_.serverUrl;
    s.width = options_.width;
    s.height = options_.height;
    s.iOS = options_.iOS;
    s.hidden = true;
    s.services = options_.services;
    main_ = std::make_unique<Main>(s);
    std::string why;
    if (!main_->start(&why)) {
        fail("the application did not start: " + why);
        return;
    }
    frames(1);
}

// Until the next launch there is no application, so nothing that steps, searches or touches may be
// called.
void Game::shutdown() { main_.reset(); }

Game& Game::frames(int count) {
    for (int i = 0; i < count; ++i) step(FRAME);
    return *this;
}

Game& Game::step(double seconds) {
    if (options_.beforeFrame) options_.beforeFrame();
    Clock::advance(seconds * 1000);
    main_->frame(seconds, false);
    // Controls lay themselves out when drawn, as every frame on screen would.
    layOutControls();
    return *this;
}

// Rounds to the nearest whole frame; truncating could lose one when the division lands just below
// a whole number.
Game& Game::wait(double seconds) { return frames(static_cast<int>(std::lround(seconds / FRAME))); }

Game& Game::waitFor(std::string_view what, double timeout) {
    for (double t = 0; t < timeout; t += FRAME) {
        if (find(what)) return *this;
        frames(1);
    }
    fail("never showed: " + std::string(what));
    return *this;
}

void Game::layOutControls() const {
    // Collected first and validated afterwards, because a layout may change the child lists being
    // walked. The shared pointers keep a control alive if an earlier layout removes it.
    std::vector<std::shared_ptr<DisplayObject>> controls;
    walk(&main_->engine().stage(), [&](DisplayObject* o) {
        if (dynamic_cast<Control*>(o) && showing(o)) controls.push_back(o->self());
    });
    for (const auto& c : controls) static_cast<Control*>(c.get())->validate();
}

DisplayObject* Game::find(std::string_view what) const {
    layOutControls();
    DisplayObject* found = nullptr;
    walk(&main_->engine().stage(), [&](DisplayObject* o) {
        if (found || !showing(o)) return;
        if (o->name() == what) found = o;
        if (auto* t = dynamic_cast<TextField*>(o); t && t->text() == what) found = o;
    });
    return found;
}

std::vector<std::string> Game::visibleTexts() const {
    std::vector<std::string> out;
    walk(&main_->engine().stage(), [&](DisplayObject* o) {
        if (auto* t = dynamic_cast<TextField*>(o); t && showing(o) && !t->text().empty())
            out.push_back(t->text());
    });
    return out;
}

DisplayObject* Game::findHitArea(std::string_view name) const {
    layOutControls();
    DisplayObject* found = nullptr;
    walk(&main_->engine().stage(), [&](DisplayObject* o) {
        // The area's own alpha is not asked about, only its parent's chain, so a fully transparent
        // area still counts. Some ancestor must listen for touches, or nobody would answer.
        if (!found && o->name() == name && o->visible() && o->parent() && showing(o->parent()) &&
            touchOwner(o) != o)
            found = o;
    });
    return found;
}

Game& Game::tap(std::string_view what) {
    DisplayObject* target = find(what);
    // A named area that shows nothing is touched where it lies, and must itself be what the touch hits.
    DisplayObject* area = target ? nullptr : findHitArea(what);
    if (area) target = area;
    if (!target) {
        fail("nothing to tap called " + std::string(what));
        return *this;
    }
    const Rect b = target->getBounds(nullptr);
    const Point c = b.center();
    Stage& stage = main_->engine().stage();
    if (c.x < 0 || c.y < 0 || c.x >= stage.stageWidth() || c.y >= stage.stageHeight()) {
        fail(std::string(what) + " lies off the stage");
        return *this;
    }
    DisplayObject* hit = stage.hitTest(c);
    // For something that shows, a hit anywhere inside its touch owner will do: a button's label
    // may be tapped though its background takes the touch. An area has no such leeway and must be
    // hit itself.
    if (!hit || (area ? hit != area : !hit->isDescendantOf(touchOwner(target)))) {
        fail(std::string(what) + " is covered by " + (hit ? hit->name() : std::string("nothing")));
        return *this;
    }
    return touch(c.x, c.y);
}

Game& Game::touch(float x, float y) {
    Stage& stage = main_->engine().stage();
    stage.touch(0, TouchPhase::began, x, y, Clock::nowMs() / 1000);
    frames(2);
    stage.touch(0, TouchPhase::ended, x, y, Clock::nowMs() / 1000);
    return frames(1);
}

Game& Game::drag(float fx, float fy, float tx, float ty, double seconds) {
    Stage& stage = main_->engine().stage();
    // At least two moves, evenly spaced. With four steps they lie at 0.25, 0.5, 0.75 and 1 of the
    // way, so the last move already reaches the point of release.
    const int steps = std::max(2, static_cast<int>(seconds / FRAME));
    stage.touch(0, TouchPhase::began, fx, fy, Clock::nowMs() / 1000);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        const float r = static_cast<float>(i) / steps;
        stage.touch(0, TouchPhase::moved, fx + (tx - fx) * r, fy + (ty - fy) * r, Clock::nowMs() / 1000);
    }
    stage.touch(0, TouchPhase::ended, tx, ty, Clock::nowMs() / 1000);
    return frames(1);
}

Game& Game::pressBack() {
    main_->engine().stage().key(EventType::KEY_DOWN, Key::back);
    return frames(1);
}

Game& Game::type(const std::string& text) {
    main_->engine().stage().text(text);
    return frames(1);
}

Game& Game::pressKey(Key key) {
    main_->engine().stage().key(EventType::KEY_DOWN, key);
    return frames(1);
}

Game& Game::waitForReply(std::string_view what, double realSeconds) {
    // The limit is in real time, since a reply does not follow the manual clock. Each round sleeps
    // briefly and then runs a frame in which the reply can be taken up.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!find(what)) {
        if (std::chrono::steady_clock::now() > end) {
            fail("never showed: " + std::string(what));
            return *this;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames(1);
    }
    return *this;
}

Bitmap Game::picture() {
    Stage& stage = main_->engine().stage();
    RenderTexture rt(stage.stageWidth(), stage.stageHeight());
    rt.clear(stage.color(), 1);
    rt.draw(stage, stage.transformationMatrix());
    return rt.readPixels();
}

void Game::savePicture(const std::filesystem::path& file) {
    const Bitmap bmp = picture();
    const auto png = bmp.encodePng();
    std::filesystem::create_directories(file.parent_path());
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return;
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
}

Game& Game::restart() {
    // The old application must be gone before launch; assigning over main_ alone would build the
    // new one while the old still held the same storage.
    shutdown();
    launch();
    return *this;
}

void Game::expectError(std::string text) { expected_.push_back(std::move(text)); }

void Game::onFailure(FailureHandler handler) { failureHandler() = std::move(handler); }

void Game::fail(const std::string& what) const {
    // Only reports, and does nothing without a handler; callers return by themselves after it.
    if (failureHandler()) failureHandler()(what);
}

Game::FailureHandler& Game::failureHandler() {
    static FailureHandler handler;
    return handler;
}

std::vector<DisplayObject*> Game::touchables() const {
    layOutControls();
    Stage& stage = main_->engine().stage();
    std::vector<DisplayObject*> out;
    walk(&stage, [&](DisplayObject* o) {
        // A named area that shows nothing (a cave on a map, say) still answers touches for its owner.
        const bool listens =
            o->hasEventListener(EventType::TOUCH) || o->hasEventListener(EventType::TRIGGERED);
        const bool hitArea = !listens && !o->name().empty() && o->visible() && touchOwner(o) != o;
        if (!listens && !hitArea) return;
        // A listener must show itself, but an area may be transparent, so only its parent is
        // asked.
        if (listens ? !showing(o) : !showing(o->parent())) return;
        const Point c = o->getBounds(nullptr).center();
        if (c.x < 0 || c.y < 0 || c.x >= stage.stageWidth() || c.y >= stage.stageHeight()) return;
        DisplayObject* hit = stage.hitTest(c);
        // Whatever is covered at its centre is left out. A listener may be hit through a child, an
        // area only directly.
        if (hit && (listens ? hit->isDescendantOf(o) : hit == o)) out.push_back(o);
    });
    return out;
}
