#pragma once
// Plays the whole game in the test's process: the real application on a fresh storage
// directory, a clock that moves only when the test steps it, fixed chance, and no drawing
// until a picture is asked for. Any error report that the test did not expect fails it.
//
//     Game game;
//     game.tap("play").wait(1);
//     EXPECT_TRUE(game.find("Singleplayer"));

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "platform/display/Touch.h"
#include "platform/host/Bitmap.h"
#include "platform/services/ServicesSettings.h"

class DisplayObject;

struct GameOptions {
    int width = 1280;
    int height = 960;
    bool iOS = false;
    std::uint64_t seed = 1;
    std::string serverUrl;
    std::filesystem::path storage;      // empty: a new temporary directory, removed at the end
    std::filesystem::path appDir;       // empty: the baked application directory of the build
    ServicesSettings services;          // the outside services, all off by default
    std::function<void()> beforeFrame;  // runs before every frame
};

class Game {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit Game(GameOptions options = {});
    ~Game();

    // Advances real time by frames of 1/60 s.
    Game& wait(double seconds);
    Game& frames(int count);
    // One frame of that length, as a slow device has now and then.
    Game& step(double seconds);
    // Waits until a text or name shows on the stage; fails the test when it never does.
    Game& waitFor(std::string_view nameOrText, double timeoutSeconds = 10);

    // Touches the centre of the thing with that name or text through the real hit test. Fails the
    // test when it is not there, or when something else lies on top of it. A named area that shows
    // nothing (a cave on a map) is found by its name where its parent shows.
    Game& tap(std::string_view nameOrText);
    Game& touch(float x, float y);
    Game& drag(float fromX, float fromY, float toX, float toY, double seconds = 0.3);
    Game& pressBack();
    // Types into whatever has the keyboard's focus, as the keyboard would.
    Game& type(const std::string& text);
    Game& pressKey(Key key);
    // As waitFor, for a reply of a real server: each frame also lets a little real time pass.
    Game& waitForReply(std::string_view nameOrText, double realSeconds = 10);

    // The visible thing with that name or text, or none.
    DisplayObject* find(std::string_view nameOrText) const;
    // The named area that shows nothing but answers touches for its owner, or none.
    DisplayObject* findHitArea(std::string_view name) const;
    std::vector<std::string> visibleTexts() const;

    // Draws the stage and returns its picture.
    Bitmap picture();
    void savePicture(const std::filesystem::path& file);

    // Ends the application and starts it again on the same storage.
    Game& restart();

    // The next error reports containing this text are expected.
    void expectError(std::string text);
    const std::vector<std::string>& errors() const { return errors_; }

    // Everything that a touch on its centre reaches through the real hit test: buttons, rows,
    // cards and whatever else listens for touches on the stage now.
    std::vector<DisplayObject*> touchables() const;

    // Where every game reports what went wrong (a missing thing to tap, an unexpected error
    // report); the tests' runner turns each into a failure of the running test.
    using FailureHandler = std::function<void(const std::string&)>;
    static void onFailure(FailureHandler handler);

    Main& app() { return *main_; }
    const std::filesystem::path& storage() const { return storage_; }

private:
    void layOutControls() const;
    void fail(const std::string& what) const;
    static FailureHandler& failureHandler();
    void launch();
    void shutdown();

    GameOptions options_;
    std::filesystem::path storage_;
    bool ownStorage_ = false;
    std::unique_ptr<Main> main_;
    std::vector<std::string> errors_;
    std::vector<std::string> expected_;
    int errorListener_ = 0;
};
