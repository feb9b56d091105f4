/*
 * Draws batches of textured triangles through one SDL renderer, held in a single instance between
 * open() and close(). Every handle is made from that renderer, and the instance keeps weak
 * pointers to the textures, so that close() and restoreTextures() can reach those still alive
 * without keeping them alive. A frame picks a target, clears, clips and draws, then present()
 * shows it and starts the draw count again. Drawing to the screen passes through the logical size
 * and the quarter turn; drawing into a texture uses plain pixels.
 */
#include "platform/host/Gpu.h"

#include "platform/host/ScreenTurn.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

// draw() casts a GpuVertex pointer straight to SDL_Vertex, so both must agree byte for byte: the
// position at 0, the colour at 8, the texture point at 12, 20 bytes in all. A field added or moved
// on our side stops the build here instead of garbling the triangles.
static_assert(sizeof(GpuVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(GpuVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(GpuVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
std::unique_ptr<Gpu> instance;

SDL_Renderer* sdl(void* r) { return static_cast<SDL_Renderer*>(r); }
SDL_Texture* sdlTex(void* t) { return static_cast<SDL_Texture*>(t); }
}  // namespace

// A texture may outlive the GPU. close() has then already destroyed the handle and set it to null,
// which also keeps this destructor from touching a renderer opened later.
GpuTexture::~GpuTexture() {
    if (handle_ && Gpu::isOpen()) SDL_DestroyTexture(sdlTex(handle_));
}

// Pixels of another size are ignored and the texture stays as it was, because the SDL texture has
// a fixed size.
void GpuTexture::update(const Bitmap& pixels) {
    if (!Gpu::isOpen() || pixels.width != width_ || pixels.height != height_) return;
    Gpu::get().upload(*this, pixels);
}

bool Gpu::open(void* sdlWindow, std::string* why) {
    // A second open keeps the first renderer and does not look at the window it is given.
    if (instance) return true;
    SDL_Window* window = static_cast<SDL_Window*>(sdlWindow);
    SDL_Window* own = nullptr;
    if (!window) {
        // Only a window made here is remembered in ownWindow_ and destroyed by close(); the host's
        // window stays the host's.
        own = SDL_CreateWindow("tarvolin", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!own) {
            if (why) *why = SDL_GetError();
            return false;
        }
        window = own;
    }
    // Only an OpenGL renderer draws large textured triangles correctly; never fall back to software.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    // The flags above are a request, so the renderer that came back is asked what it is, and a
    // software one counts as a failure.
    if (r && (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) {
        if (why) *why = std::string("no OpenGL renderer: ") + SDL_GetError();
        if (own) SDL_DestroyWindow(own);
        return false;
    }
    instance.reset(new Gpu());  // private constructor
    instance->renderer_ = r;
    instance->ownWindow_ = own;
    // Colours come already multiplied by their alpha, so the source is added whole: result =
    // source + target * (1 - alpha). Half-opaque red (128, 0, 0, 128) over white gives (255, 127,
    // 127).
    instance->blendPremultiplied_ = static_cast<int>(SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    // Adds the colours but leaves the target's alpha alone, so a glow drawn into a render target
    // does not make its clear parts opaque.
    instance->blendAdd_ = static_cast<int>(
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD));
    SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(instance->blendPremultiplied_));
    return true;
}

// The order matters: textures first, then the renderer that made them, then the window it draws
// into. Destroying the renderer frees its textures too, so a handle left set would be freed twice.
void Gpu::close() {
    if (!instance) return;
    // Textures still alive must not touch the renderer once it is gone.
    for (auto& w : instance->textures_) {
        if (auto t = w.lock()) {
            if (t->handle_) SDL_DestroyTexture(sdlTex(t->handle_));
            t->handle_ = nullptr;
        }
    }
    SDL_DestroyRenderer(sdl(instance->renderer_));
    if (instance->ownWindow_) SDL_DestroyWindow(static_cast<SDL_Window*>(instance->ownWindow_));
    instance.reset();
}

bool Gpu::isOpen() { return instance != nullptr; }

// Throws when nothing is open; code that can run without a GPU asks isOpen() first, as
// GpuTexture::update() does.
Gpu& Gpu::get() {
    if (!instance) throw std::logic_error("the GPU is not open");
    return *instance;
}

// Makes the SDL texture on the first upload and reuses it afterwards. If the making fails, the
// handle stays null and the next upload tries again.
void Gpu::upload(GpuTexture& t, const Bitmap& pixels) {
    if (!t.handle_) {
        // SDL reads this hint when a texture is created, so it has to be set before the call and
        // has no effect on textures that exist.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, t.smoothing_ ? "linear" : "nearest");
        t.handle_ = SDL_CreateTexture(sdl(renderer_), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                      pixels.width, pixels.height);
        if (!t.handle_) return;
        SDL_SetTextureBlendMode(sdlTex(t.handle_), static_cast<SDL_BlendMode>(blendPremultiplied_));
    }
    SDL_UpdateTexture(sdlTex(t.handle_), nullptr, pixels.pixels.data(), pixels.width * 4);
}

std::shared_ptr<GpuTexture> Gpu::createTexture(const Bitmap& pixels, bool smoothing,
                                               std::function<std::optional<Bitmap>()> source) {
    // Sizes are at least 1, even for an empty bitmap, which gets no handle until pixels arrive.
    std::shared_ptr<GpuTexture> t(new GpuTexture());
    t->width_ = std::max(1, pixels.width);
    t->height_ = std::max(1, pixels.height);
    t->smoothing_ = smoothing;
    if (source) {
        t->source_ = std::move(source);
    } else {
        // This copy stays in memory as long as the texture does; a caller that can make the pixels
        // again saves it by giving a source.
        t->source_ = [copy = pixels] { return std::optional<Bitmap>(copy); };
    }
    if (!pixels.empty()) upload(*t, pixels);
    // Entries of textures that have gone are dropped here, so the list does not grow with every
    // texture ever made.
    std::erase_if(textures_, [](const auto& w) { return w.expired(); });
    textures_.push_back(t);
    return t;
}

std::shared_ptr<GpuTexture> Gpu::createRenderTarget(int width, int height) {
    std::shared_ptr<GpuTexture> t(new GpuTexture());
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->renderTarget_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    t->handle_ = SDL_CreateTexture(sdl(renderer_), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                   t->width_, t->height_);
    if (t->handle_)
        SDL_SetTextureBlendMode(sdlTex(t->handle_), static_cast<SDL_BlendMode>(blendPremultiplied_));
    textures_.push_back(t);
    return t;
}

// target_ also tells draw(), setClip() and setScreenTurn() whether the screen's turn applies. The
// pointer is not owned: the caller keeps the target alive until it sets another.
void Gpu::setTarget(GpuTexture* target) {
    target_ = target;
    // The scaling into the window must not reach pictures drawn into textures.
    if (target) SDL_RenderSetLogicalSize(sdl(renderer_), 0, 0);
    SDL_SetRenderTarget(sdl(renderer_), target ? sdlTex(target->handle_) : nullptr);
    if (target) {
        SDL_RenderSetViewport(sdl(renderer_), nullptr);
        SDL_RenderSetScale(sdl(renderer_), 1, 1);
    } else {
        applyLogicalSize();
    }
}

// The colour is multiplied by alpha like all others here. 0xFF8000 at 0.5 gives a = 127 and so
// (127, 63, 0, 127).
void Gpu::clear(std::uint32_t rgb, float alpha) {
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255);
    SDL_SetRenderDrawColor(sdl(renderer_), static_cast<Uint8>(((rgb >> 16) & 0xFF) * a / 255),
                           static_cast<Uint8>(((rgb >> 8) & 0xFF) * a / 255),
                           static_cast<Uint8>((rgb & 0xFF) * a / 255), a);
    // The clip stays off afterwards, so one that is needed must be set after clear().
    SDL_RenderSetClipRect(sdl(renderer_), nullptr);
    SDL_RenderClear(sdl(renderer_));
}

void Gpu::setClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl(renderer_), nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    if (!target_ && turn_ != 0) {
        // Two opposite corners are turned and the smaller coordinates become the new top left,
        // which works for either direction. Width and height change places: 300 by 100 becomes 100
        // by 300.
        float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
        float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
        turnPoint(x0, y0);
        turnPoint(x1, y1);
        r = {static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)), r.h, r.w};
    }
    SDL_RenderSetClipRect(sdl(renderer_), &r);
}

void Gpu::draw(const GpuVertex* vertices, int vertexCount, const int* indices, int indexCount,
               GpuTexture* texture, BlendMode blend) {
    if (vertexCount <= 0) return;
    SDL_Texture* tex = texture ? sdlTex(texture->handle_) : nullptr;
    const int mode = blend == BlendMode::add ? blendAdd_ : blendPremultiplied_;
    // SDL takes the blend mode from the texture for textured triangles and from the renderer for
    // plain ones. Both keep their last setting, so it is set for each batch.
    if (tex) {
        SDL_SetTextureBlendMode(
            tex, blend == BlendMode::none ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(mode));
    } else {
        SDL_SetRenderDrawBlendMode(
            sdl(renderer_), blend == BlendMode::none ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(mode));
    }
    if (!target_ && turn_ != 0) {
        // The caller's vertices are const, so the turn works on a copy; the buffer is a member so
        // that its memory serves again for the next batch.
        turned_.assign(vertices, vertices + vertexCount);
        for (GpuVertex& v : turned_) turnPoint(v.x, v.y);
        vertices = turned_.data();
    }
    SDL_RenderGeometry(sdl(renderer_), tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                       indices, indexCount);
    ++drawCalls_;
}

void Gpu::present() {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(sdl(renderer_));
    lastPresentMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The count is moved over before it is cleared, so the last frame's total can be read while
    // the next one is drawn. Batches drawn into render targets count too.
    lastDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
}

// Reads the rectangle as SDL sees it, without the turn that setClip() applies. For the screen this
// has to come before present(), after which SDL does not promise the old content.
Bitmap Gpu::readPixels(const PixelRect& rect) {
    Bitmap out(rect.width, rect.height);
    const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderReadPixels(sdl(renderer_), &r, SDL_PIXELFORMAT_ABGR8888, out.pixels.data(), rect.width * 4);
    return out;
}

void Gpu::setLogicalSize(int width, int height) {
    logicalW_ = width;
    logicalH_ = height;
    applyLogicalSize();
}

void Gpu::setScreenTurn(int quarterTurns) {
    // Values beyond a quarter turn are cut to one, so 2 becomes 1. While a render target is set
    // the turn is only stored; setTarget() applies it on the way back to the screen.
    turn_ = std::clamp(quarterTurns, -1, 1);
    if (!target_) applyLogicalSize();
}

// Does nothing until a size has been set. A turned 1280 by 720 stage needs a 720 by 1280 screen,
// while its points still come in as 1280 by 720 and go through turnPoint().
void Gpu::applyLogicalSize() {
    if (logicalW_ <= 0) return;
    if (turn_ == 0)
        SDL_RenderSetLogicalSize(sdl(renderer_), logicalW_, logicalH_);
    else
        SDL_RenderSetLogicalSize(sdl(renderer_), logicalH_, logicalW_);
}

void Gpu::turnPoint(float& x, float& y) const {
    ScreenTurn::stageToScreen(turn_, static_cast<float>(logicalW_), static_cast<float>(logicalH_), x, y);
}

// Textures without a handle count nothing; one of 512 by 256 counts 524288 bytes.
std::size_t Gpu::liveTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& w : textures_) {
        if (auto t = w.lock(); t && t->handle_)
            bytes += static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_) * 4;
    }
    return bytes;
}

void Gpu::restoreTextures() {
    std::erase_if(textures_, [](const auto& w) { return w.expired(); });
    for (auto& w : textures_) {
        auto t = w.lock();
        if (!t) continue;
        // The device's resources are gone; the old handles only need freeing.
        if (t->handle_) SDL_DestroyTexture(sdlTex(t->handle_));
        // upload() makes a new texture only when the handle is null; otherwise it would write to
        // the freed one.
        t->handle_ = nullptr;
        if (t->renderTarget_) {
            t->handle_ = SDL_CreateTexture(sdl(renderer_), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                           t->width_, t->height_);
            if (t->handle_)
                SDL_SetTextureBlendMode(sdlTex(t->handle_), static_cast<SDL_BlendMode>(blendPremultiplied_));
            continue;
        }
        if (t->source_) {
            // A source that gives nothing leaves the texture without a handle.
            if (auto pixels = t->source_()) upload(*t, *pixels);
        }
    }
}
