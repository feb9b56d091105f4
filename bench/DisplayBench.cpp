// The display list's cost: sprites of one atlas moved, advanced and batched every frame.

#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/host/Gpu.h"
#include "platform/host/Window.h"

namespace {

// Times one frame of orbiting, spinning sprites in two variants that share the movingSprites body
// and one lazily built Scene. The Scene holds the hidden window and the atlas frames, while each
// run makes its own DisplayEngine and sprites. A frame moves the sprites, advances the engine,
// renders, and presents only while the GPU is open.
struct Scene {
    Scene() {
        std::string why;
        Window::initVideo(&why);
        WindowSettings s;
        s.hidden = true;
        window.open(s, &why);
        Bitmap sheet(256, 256);
        std::fill(sheet.pixels.begin(), sheet.pixels.end(), 200);
        atlas = Texture::fromBitmap(sheet);
        // The frames are side by side in the sheet's top row: i = 3 covers x from 192 to 256.
        for (int i = 0; i < 4; ++i) frames.push_back(Texture::fromTexture(atlas, Rect{i * 64.0f, 0, 64, 64}));
    }
    ~Scene() {
        window.close();
        Window::shutdown();
    }
    Window window;
    std::shared_ptr<Texture> atlas;
    std::vector<std::shared_ptr<Texture>> frames;
};

Scene& scene() {
    static Scene s;
    return s;
}

// With submit false the GPU is closed first: the frame is built and batched, and nothing is sent.
void movingSprites(benchmark::State& state, bool submit) {
    Scene& sc = scene();
    if (!submit && Gpu::isOpen()) Gpu::close();
    DisplayEngine engine(1280, 960);
    std::vector<Image*> sprites;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* img = engine.stage().add<Image>(sc.frames[i % 4]);
        // Half of the 64-pixel frame, so a sprite turns about its centre.
        img->setPivotX(32);
        img->setPivotY(32);
        sprites.push_back(img);
    }
    double t = 0;
    auto frame = [&] {
        t += 1.0 / 60;
        for (int i = 0; i < n; ++i) {
            // Centres stay within x 140 to 1140 and y 80 to 880, inside the 1280 by 960 stage.
            sprites[i]->setPosition(static_cast<float>(640 + 500 * std::cos(t + i)),
                                    static_cast<float>(480 + 400 * std::sin(t * 1.3 + i)));
            sprites[i]->setRotation(static_cast<float>(t + i));
        }
        engine.advanceTime(1.0 / 60);
        engine.render();
        if (!Gpu::isOpen()) return 0;
        const int calls = Gpu::get().drawCallsThisFrame();
        Gpu::get().present();
        return calls;
    };
    for (int i = 0; i < 10; ++i) frame();  // warm the buffers up
    // Read after the warm-up, so that early buffer growth is not counted.
    const std::size_t before = allocations::count();
    int calls = 0;
    for (auto _ : state) calls = frame();
    // Divided as doubles: 5 allocations over 1000 frames give 0.005, not 0.
    const double perFrame =
        static_cast<double>(allocations::count() - before) / static_cast<double>(state.iterations());
    if (submit) state.counters["draw_calls"] = calls;
    state.counters["allocs_per_frame"] = perFrame;
}

}  // namespace

void MovingSpritesDrawn(benchmark::State& state) { movingSprites(state, true); }
void MovingSpritesAdvancedAndBatched(benchmark::State& state) { movingSprites(state, false); }

// Registered first because the other benchmark closes the GPU and nothing here reopens it.
BENCHMARK(MovingSpritesDrawn)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingSpritesAdvancedAndBatched)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
