#include "app/Main.h"

#include <algorithm>
#include <cstdio>

#include "app/AppStart.h"
#include "app/DisplayRoot.h"
#include "app/Embedded.h"
#include "app/StartupPictures.h"
#include "data/user/UserDataController.h"
#include "engine/GameContext.h"
#include "engine/assets/LostContextHandler.h"
#include "engine/audio/MusicController.h"
#include "engine/dev/Logge.h"
#include "engine/social/FacebookAPI.h"
#include "engine/storage/LocalStorage.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/core/FrameTasks.h"
#include "platform/core/Graveyard.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "platform/host/Gpu.h"
#include "platform/host/Http.h"
#include "platform/host/SecretStore.h"
#include "platform/host/Sound.h"
#include "platform/host/Window.h"
#include "platform/services/Services.h"

namespace {

// The runtime's developer-only output: standard error when asked for.
bool verboseOutput = false;
void debugOutput(const std::string& line) {
    if (verboseOutput) std::fprintf(stderr, "%s\n", line.c_str());
}

// Frames never pass in no time, and a stall is not replayed at once.
constexpr double MIN_FRAME_SECONDS = 0.001;
constexpr double MAX_FRAME_SECONDS = 1.0;
// How long the end of the application waits for the keyring to take a changed token.
constexpr double SECRETS_AT_EXIT_SECONDS = 2.0;
// How long the end of the application, or its going to the background where a phone may kill
// it, waits for the saves still on their way to the disk.
constexpr double SAVES_AT_EXIT_SECONDS = 2.0;

void finishSaves() {
    if (!LocalStorage::waitForWrites(SAVES_AT_EXIT_SECONDS))
        Log::print("Some saves had not reached the disk after " +
                   std::to_string(static_cast<int>(SAVES_AT_EXIT_SECONDS)) + " s");
}

}  // namespace

Main::Main(Settings settings) : settings_(std::move(settings)), window_(std::make_unique<Window>()) {
    verboseOutput = settings_.verbose;
    iOS = settings_.iOS;
    // A slow device runs the menus at 31 and the siege at 15 frames a second.
    if (Const::slowDevice(iOS, Device::osText())) Const::lowerFrameRatesForSlowDevice();
    GameContext::onIOS = iOS;
    // The server learns the device's system; Facebook is asked for fewer permissions on iOS.
    UserDataController::iOS = iOS;
    FacebookAPI::iOS = iOS;
    lostContextHandler_ = std::make_unique<LostContextHandler>([this] { resumeRenderer(); });
    lostContextHandler_->connect();
}

Main::~Main() {
    FrameTasks::run();
    // The screens go while the display list and the controllers they use are still there.
    if (appStart_) appStart_->shutdown();
    FrameTasks::run();
    finishSaves();
    // A changed token still on its way to the keyring is let arrive.
    SecretStore::finish(SECRETS_AT_EXIT_SECONDS);
    Graveyard::empty();
    engine_.reset();
    appStart_.reset();
    AppContext::singleton().onExitApplication = nullptr;
    AppContext::singleton().setNativeFrameRate = nullptr;
    lostContextHandler_.reset();
    Log::removeErrorListener(errorListener_);
    Log::setPrintCallback(nullptr);
    Graveyard::empty();
    Sound::close();
    window_->close();
    Window::shutdown();
}

bool Main::start(std::string* why) {
    // Error reports always reach standard error; the rest of the log only when asked for.
    errorListener_ = Log::addErrorListener(
        [](const LoggedError& e) { std::fprintf(stderr, "3:%s\n", e.message.c_str()); }, life_.guard());
    Files::setAppDir(settings_.appDir);
    AssetManager::setRoot(settings_.appDir);
    if (!settings_.storageDir.empty()) Files::setStorageDir(settings_.storageDir);
    if (const auto writable = Files::checkStorageWritable(); !writable.ok()) {
        *why = writable.error;
        return false;
    }
    if (!Window::initVideo(why)) return false;
    WindowSettings ws;
    ws.stageWidth = settings_.width;
    ws.stageHeight = settings_.height;
    ws.hidden = settings_.hidden;
    if (!window_->open(ws, why)) return false;
    Services::configure(settings_.services);
    // Without a sound card the game goes on in silence.
    if (!Sound::open()) debugOutput("4:No sound output: the game runs silent");

    // The native logo, until the display framework has its first picture.
    nativeLayer_ = std::make_shared<Sprite>();
    if (auto logo = Embedded::MAKER_LOGO()) {
        splashScr_ =
            std::make_shared<SplashScreen>(Texture::fromBitmap(*logo), settings_.width, settings_.height);
        nativeLayer_->addChild(splashScr_);
    }
    debugOutput("4:GPU context created");
    initRenderer();
    return true;
}

void Main::initRenderer() {
    engine_ = std::make_unique<DisplayEngine>(settings_.width, settings_.height);
    AppContext::singleton().setNativeFrameRate = [this](int fps) { engine_->setFrameRate(fps); };
    AppContext::singleton().onExitApplication = [this] { requestQuit(); };
    appStart_ = std::make_unique<AppStart>(settings_.serverUrl);
    auto root = std::make_shared<DisplayRoot>(*appStart_, engine_->juggler());
    root_ = root.get();
    engine_->stage().addChild(root);
    // The root is built: rendering starts, the logo goes once it has been up long enough.
    engine_->start();
    if (auto* logo = dynamic_cast<SplashScreen*>(splashScr_.get())) logo->hide();
    // From now on the developer console keeps the log.
    Log::setPrintCallback([](const std::string& message) {
        Logge::r().log(message);
        debugOutput(message);
    });
    Log::print(std::string("VERSION: ") + std::string(Const::VERSION));
}

bool Main::rendering() const { return engine_ && engine_->started(); }

void Main::stopRenderer() {
    if (engine_) engine_->stop();
    if (auto* music = AppContext::singleton().musicCtrl) music->pause();
    Sound::suspend();
    if (!resumeSplash_) {
        if (auto bmp = Embedded::RESUMING())
            resumeSplash_ = std::make_shared<ResumingSplashScreen>(Texture::fromBitmap(*bmp), settings_.width,
                                                                   settings_.height);
    }
    if (!resumeSplash_) return;
    // Shown already, it goes beneath the other native pictures.
    if (resumeSplash_->parent() == nativeLayer_.get()) {
        nativeLayer_->setChildIndex(resumeSplash_.get(), 0);
    } else {
        nativeLayer_->addChild(resumeSplash_);
    }
}

void Main::resumeRenderer() {
    if (resumeSplash_) resumeSplash_->removeFromParent();
    if (engine_ && !engine_->started()) {
        debugOutput("4:Resuming the renderer");
        engine_->start();
        Sound::resume();
        if (auto* music = AppContext::singleton().musicCtrl) music->unpause();
    }
}

void Main::onDeactivated() {
    debugOutput("4:DEACTIVATED");
    finishSaves();
    stopRenderer();
    if (ANALYTICS_INITED && Services::analytics().enabled()) Services::analytics().endUse();
}

void Main::onActivated() {
    debugOutput("4:ACTIVATED");
    resumeRenderer();
    if (ANALYTICS_INITED && Services::analytics().enabled()) Services::analytics().startUse();
}

void Main::onContextCreated() {
    debugOutput("4:GPU context created again");
    if (Gpu::isOpen()) Gpu::get().restoreTextures();
    lostContextHandler_->onGpuContextCreated();
    // Until every manager has reported its textures back, the resume picture shows.
    stopRenderer();
    AssetManager::contextRestored();
}

void Main::frame(double seconds, bool draw) {
    seconds = std::clamp(seconds, MIN_FRAME_SECONDS, MAX_FRAME_SECONDS);
    Http::update();
    Files::update();
    LocalStorage::update();
    SecretStore::update();
    Sound::update();
    FrameTasks::run();
    if (auto* logo = dynamic_cast<SplashScreen*>(splashScr_.get())) {
        logo->tick();
        if (logo->hidden()) splashScr_.reset();
    }
    if (rendering()) engine_->advanceTime(seconds);
    if (draw && Gpu::isOpen()) {
        if (rendering()) {
            engine_->render();
        } else {
            Gpu::get().clear(0, 1);
        }
        drawNativePictures();
        Gpu::get().present();
    }
    Graveyard::empty();
}

void Main::drawNativePictures() {
    if (nativeLayer_->numChildren() == 0) return;
    Painter& painter = engine_->painter();
    painter.begin(settings_.width, settings_.height);
    nativeLayer_->render(painter, nativeLayer_->transformationMatrix(), 1);
    painter.end();
}

int Main::run() {
    double last = Clock::nowMs();
    while (!quit_) {
        const HostEvents events = window_->pump(engine_->stage());
        if (events.quit) break;
        if (events.deactivated) onDeactivated();
        if (events.activated) onActivated();
        if (events.deviceReset) onContextCreated();
        const double now = Clock::nowMs();
        const double seconds = (now - last) / 1000.0;
        last = now;
        // Minimised, the window waits for events and nothing is drawn.
        if (window_->minimized()) continue;
        frame(seconds);
        window_->pace(engine_->frameRate());
    }
    return 0;
}
