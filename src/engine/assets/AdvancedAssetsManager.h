#pragma once
// The asset manager that the game uses: a texture scale tied to the screen, a placeholder
// picture for anything missing, a readiness flag, reports instead of failures, frame animations
// and tiled images made from atlas entries, and registration with the lost-context handler.
// Every owner of assets has its own manager and disposes it when it goes.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

class Juggler;
class SoundData;

// Thrown by getTexture and getImage before the first load has finished.
class AssetsNotReady : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdvancedAssetsManager {
public:
    using Callback = std::function<void(AdvancedAssetsManager&)>;
    using Progress = AssetManager::Progress;

    // Set by the native root to the lost-context handler (LostContextHandler::connect).
    static inline Callback onInitializedCallback;
    static inline Callback onDisposedCallback;
    static inline Callback onTexturesRestoredCallback;

    static constexpr const char* PLACEHOLDER_PATH = "assets/NoTextureTexture.png";
    static constexpr const char* PLACEHOLDER_NAME = "NoTextureTexture";
    static constexpr float DEFAULT_FPS = 30;

    AdvancedAssetsManager();
    ~AdvancedAssetsManager();
    AdvancedAssetsManager(const AdvancedAssetsManager&) = delete;
    AdvancedAssetsManager& operator=(const AdvancedAssetsManager&) = delete;

    // Queues the placeholder, then the given files and folders in their order, and loads them.
    void init(float scale = 1, Progress progress = {}, const std::vector<std::string>& paths = {});
    void load(Progress progress = {});
    void enqueue(const std::vector<std::string>& paths);

    bool assetsReady() const { return ready_; }
    // A picture of p pixels measures p / scaleFactor units; 1 until init.
    float scaleFactor() const { return scaleFactor_; }

    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<Texture> getAtlasTexture(const std::string& entry, const std::string& atlas);
    std::vector<std::shared_ptr<Texture>> getAtlasTextures(const std::string& prefix,
                                                           const std::string& atlas);
    std::shared_ptr<Image> getAtlasImage(const std::string& entry, const std::string& atlas,
                                         bool touchable = false);
    // Throws AssetsNotReady before the first load has finished; none when missing and no default is asked.
    std::shared_ptr<Texture> getTexture(const std::string& name, bool createDefaultOnFail = true);
    std::shared_ptr<Image> getImage(const std::string& name, bool touchable = false,
                                    bool centerPivots = false);
    // The entries whose names begin with entry, in the order of their names, as frames.
    std::shared_ptr<MovieClip> getAtlasMovie(const std::string& entry, const std::string& atlas,
                                             float fps = DEFAULT_FPS);
    // getAtlasMovie; with a scheduler the animation is added to it (for the animation's life) and started.
    std::shared_ptr<MovieClip> getAndPlayAnimation(const std::string& clip, const std::string& atlas,
                                                   Juggler* juggler = nullptr, float fps = DEFAULT_FPS);
    std::shared_ptr<SoundData> getSound(const std::string& name) const;
    // Appends the names to list when one is given, and returns them.
    std::vector<std::string> getSoundNames(const std::string& prefix = {},
                                           std::vector<std::string>* list = nullptr) const;
    // Text files (font descriptors, JSON) by name.
    const std::string* getText(const std::string& name) const;

    // Repeats the image's texture tileX times across, widening the image by that factor.
    static Image& tileImage(Image& image, float tileX = 2);

    // Unregisters, cancels loading (the progress function is never called again) and releases
    // every asset; the manager cannot be used afterwards.
    void dispose();
    bool disposed() const { return disposed_; }

    std::string toString() const;

private:
    std::shared_ptr<Texture> placeholder() const;
    std::shared_ptr<MovieClip> placeholderMovie();

    std::unique_ptr<AssetManager> assets_;
    bool ready_ = false;
    bool disposed_ = false;
    float scaleFactor_ = 1;
    int id_;
    // The last atlas, texture and frame animation handed out.
    std::shared_ptr<TextureAtlas> _atlas;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<MovieClip> _mc;
};
