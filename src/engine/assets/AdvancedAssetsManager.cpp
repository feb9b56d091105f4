/*
 * Wraps the platform's asset store so that a missing picture gives a reported placeholder instead
 * of a null. init registers the manager through a static callback, queues paths and starts the
 * load; the load's progress function sets the readiness flag at ratio 1. The atlas getters only
 * log when that flag is unset, while getTexture and getImage throw. dispose undoes all of it and
 * leaves the store pointer null, which the other methods check before they use it.
 */
#include "engine/assets/AdvancedAssetsManager.h"

#include "engine/display/DisplayObjects.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"

namespace {
// Numbers the managers in the order of their construction, to tell them apart in log lines.
int nextId = 1;
constexpr const char* NOT_READY_TEXTURE = "COUDN'T LOAD TEXTURE, ASSETS NOT READY";
constexpr const char* NOT_READY_TEXTURES = "COUDN'T LOAD TEXTURES, ASSETS NOT READY";
constexpr const char* NOT_READY_MOVIE = "COUDN'T LOAD MOVIE, ASSETS NOT READY";
}  // namespace

AdvancedAssetsManager::AdvancedAssetsManager() : assets_(std::make_unique<AssetManager>()), id_(nextId++) {
    // Damaged files are failures like missing ones: reported, and loading goes on.
    assets_->setReporter([](const std::string& message) { Log::error(message); });
    // The static callback is looked up when textures are restored, not here, so a handler
    // connected after this manager was built is still told.
    assets_->setOnTexturesRestored([this] {
        if (onTexturesRestoredCallback) onTexturesRestoredCallback(*this);
    });
}

// Even an owner that forgets dispose gets the manager unregistered, since the lost-context handler
// keeps a plain pointer to it.
AdvancedAssetsManager::~AdvancedAssetsManager() {
    if (!disposed_) dispose();
}

std::string AdvancedAssetsManager::toString() const {
    return "[AdvancedAssetsManager " + std::to_string(id_) + "]";
}

// Registration comes before any loading, and the scale is set before the first path is queued.
// After dispose the call does nothing.
void AdvancedAssetsManager::init(float scale, Progress progress, const std::vector<std::string>& paths) {
    if (!assets_) return;
    if (onInitializedCallback) onInitializedCallback(*this);
    scaleFactor_ = scale;
    assets_->setScale(scale);
    assets_->enqueue(PLACEHOLDER_PATH);
    enqueue(paths);
    load(std::move(progress));
}

void AdvancedAssetsManager::enqueue(const std::vector<std::string>& paths) {
    if (!assets_) return;
    for (const auto& p : paths) assets_->enqueue(p);
}

// May be called again for paths enqueued later. The flag is not lowered when a further load
// begins, so getTexture keeps working meanwhile; only dispose clears it.
void AdvancedAssetsManager::load(Progress progress) {
    if (!assets_) return;
    assets_->loadQueue([this, progress = std::move(progress)](float ratio) {
        // Whoever is told of the end may already ask for textures.
        if (ratio >= 1) ready_ = true;
        if (progress) progress(ratio);
    });
}

std::shared_ptr<Texture> AdvancedAssetsManager::placeholder() const {
    return assets_ ? assets_->getTexture(PLACEHOLDER_NAME) : nullptr;
}

// A clip of a single frame, so that callers of the movie getters can use the result like a real
// animation.
std::shared_ptr<MovieClip> AdvancedAssetsManager::placeholderMovie() {
    auto mc = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{placeholder()}, DEFAULT_FPS);
    mc->setTouchable(false);
    _mc = mc;
    return mc;
}

std::shared_ptr<TextureAtlas> AdvancedAssetsManager::getTextureAtlas(const std::string& name) const {
    return assets_ ? assets_->getTextureAtlas(name) : nullptr;
}

// Being early is only logged here, and the lookup still goes ahead. A missing atlas and a missing
// entry are reported separately, and both end in the placeholder.
std::shared_ptr<Texture> AdvancedAssetsManager::getAtlasTexture(const std::string& entry,
                                                                const std::string& atlas) {
    if (!ready_) Log::error(NOT_READY_TEXTURE);
    _atlas = getTextureAtlas(atlas);
    if (!_atlas) {
        Log::error("Could not find atlas " + atlas);
        return placeholder();
    }
    auto texture = _atlas->getTexture(entry);
    if (!texture) {
        Log::error("Could not find texture " + entry + " in atlas " + atlas);
        return placeholder();
    }
    _texture = texture;
    return texture;
}

// Without the atlas the result is one placeholder. With it, the matches are returned as they are,
// and a prefix that matches nothing is not reported.
std::vector<std::shared_ptr<Texture>> AdvancedAssetsManager::getAtlasTextures(const std::string& prefix,
                                                                              const std::string& atlas) {
    if (!ready_) Log::error(NOT_READY_TEXTURES);
    _atlas = getTextureAtlas(atlas);
    if (!_atlas) {
        Log::error("Could not find atlas " + atlas);
        return {placeholder()};
    }
    return _atlas->getTextures(prefix);
}

std::shared_ptr<Image> AdvancedAssetsManager::getAtlasImage(const std::string& entry,
                                                            const std::string& atlas, bool touchable) {
    if (!ready_) Log::error(NOT_READY_MOVIE);
    auto image = std::make_shared<Image>(getAtlasTexture(entry, atlas));
    image->setTouchable(touchable);
    image->setUseHandCursor(touchable);
    return image;
}

// Textures loaded on their own win over atlas entries of the same name; among atlases, the first
// in the order of getTextureAtlasNames that has the name wins.
std::shared_ptr<Texture> AdvancedAssetsManager::getTexture(const std::string& name,
                                                           bool createDefaultOnFail) {
    // The flag is also false after dispose, so this throw keeps the lines below from reaching a
    // null store.
    if (!ready_) throw AssetsNotReady(NOT_READY_TEXTURE);
    auto texture = assets_->getTexture(name);
    if (!texture) {
        for (const auto& atlasName : assets_->getTextureAtlasNames()) {
            texture = assets_->getTextureAtlas(atlasName)->getTexture(name);
            if (texture) break;
        }
    }
    if (!texture) {
        if (!createDefaultOnFail) return nullptr;
        Log::error("Could not find image " + name);
        return placeholder();
    }
    _texture = texture;
    return texture;
}

// Inherits the throw and the placeholder from getTexture, so the image carries the requested name
// even when it shows the placeholder.
std::shared_ptr<Image> AdvancedAssetsManager::getImage(const std::string& name, bool touchable,
                                                       bool centerPivots) {
    auto image = std::make_shared<Image>(getTexture(name));
    image->setName(name);
    image->setTouchable(touchable);
    image->setUseHandCursor(touchable);
    if (centerPivots) DisplayObjects::centerPivots(*image);
    return image;
}

std::shared_ptr<MovieClip> AdvancedAssetsManager::getAtlasMovie(const std::string& entry,
                                                                const std::string& atlas, float fps) {
    if (!ready_) Log::error(NOT_READY_MOVIE);
    _atlas = getTextureAtlas(atlas);
    if (!_atlas) {
        Log::error("Could not find atlas " + atlas);
        return placeholderMovie();
    }
    auto frames = _atlas->getTextures(entry);
    // Checked before the clip is made, so that an entry without frames gives the placeholder clip
    // instead of an empty one.
    if (frames.empty()) {
        Log::error("Could not find texture " + entry + " in atlas " + atlas);
        return placeholderMovie();
    }
    auto mc = std::make_shared<MovieClip>(std::move(frames), fps);
    mc->setTouchable(false);
    _mc = mc;
    return mc;
}

std::shared_ptr<MovieClip> AdvancedAssetsManager::getAndPlayAnimation(const std::string& clip,
                                                                      const std::string& atlas,
                                                                      Juggler* juggler, float fps) {
    auto mc = getAtlasMovie(clip, atlas, fps);
    // Without a scheduler, or with animations switched off in Const, the caller still gets the
    // clip, but it is neither scheduled nor started here.
    if (juggler && Const::PLAY_ANIMATIONS) {
        // The scheduler is handed a raw pointer, and the guard ties the entry to the clip's life;
        // the caller must keep the returned pointer for the animation to go on.
        juggler->add(mc.get(), mc->guard());
        mc->play();
    }
    return mc;
}

std::shared_ptr<SoundData> AdvancedAssetsManager::getSound(const std::string& name) const {
    return assets_ ? assets_->getSound(name) : nullptr;
}

// With a list given, the return value is a copy of the whole list, earlier entries included: 2
// names held and 3 found return 5.
std::vector<std::string> AdvancedAssetsManager::getSoundNames(const std::string& prefix,
                                                              std::vector<std::string>* list) const {
    std::vector<std::string> names = assets_ ? assets_->getSoundNames(prefix) : std::vector<std::string>{};
    if (!list) return names;
    list->insert(list->end(), names.begin(), names.end());
    return *list;
}

const std::string* AdvancedAssetsManager::getText(const std::string& name) const {
    return assets_ ? assets_->getText(name) : nullptr;
}

Image& AdvancedAssetsManager::tileImage(Image& image, float tileX) {
    // The GPU takes no texture coordinates above 1, so the image draws each repetition as a quad.
    image.setTiling(tileX);
    // A quad 64 wide with tileX 2 becomes 128 wide, so each repetition keeps its size; the height
    // is unchanged.
    image.setQuadSize(image.quadWidth() * tileX, image.quadHeight());
    return image;
}

void AdvancedAssetsManager::dispose() {
    if (disposed_) return;
    // Runs while the manager is still whole, because the handler asks it for its name and compares
    // its address.
    if (onDisposedCallback) onDisposedCallback(*this);
    disposed_ = true;
    ready_ = false;
    // The manager's own references go before the purge, so they do not keep the last atlas,
    // texture or clip alive.
    _atlas.reset();
    _texture.reset();
    _mc.reset();
    if (assets_) assets_->purge();
    assets_.reset();
}
