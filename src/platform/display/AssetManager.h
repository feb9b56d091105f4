#pragma once
// Loads queued files and folders of the application directory: pictures become textures at
// the manager's scale, atlas descriptors become atlases of their pictures, sounds are decoded.
// Each asset is named after its file name without extension. Decoding runs beside the frames
// and progress is reported on them; dispose() cancels what is still running.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/TextureAtlas.h"

class SoundData;

class AssetManager {
public:
    using Progress = std::function<void(float ratio)>;
    using Reporter = std::function<void(const std::string& message)>;

    explicit AssetManager(float scale = 1);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // The directory that queued paths are relative to.
    static void setRoot(std::string directory);
    static const std::string& root();

    // Keeps every picture and sound decoded from now on for the rest of the process, and hands
    // out copies while the file stays the same: for a process that starts the application over
    // and over on one application directory. Off by default.
    static void keepDecoded(bool keep);

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale > 0 ? scale : 1; }

    // A file, or a folder (its files, not its subfolders).
    void enqueue(const std::string& path);
    // Loads everything queued; progress comes on later frames and reaches 1 once all is there.
    void loadQueue(Progress onProgress);
    bool isLoading() const;

    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    std::vector<std::string> getTextureNames() const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::vector<std::string> getTextureAtlasNames() const;
    std::shared_ptr<SoundData> getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames(std::string_view prefix = {}) const;
    // Text files (font descriptors, JSON) by name.
    const std::string* getText(const std::string& name) const;

    // Drops every asset and cancels loading.
    void purge();

    // Damaged or unreadable files are reported here; loading goes on without them.
    void setReporter(Reporter r) { reporter_ = std::move(r); }
    // Called once this manager's textures are back after a lost GPU context.
    void setOnTexturesRestored(std::function<void()> f) { onRestored_ = std::move(f); }
    // The GPU brought its textures back; every manager reports on the next frame.
    static void contextRestored();

private:
    struct Job;
    void step();
    void finish();
    void report(const std::string& message) const;

    float scale_;
    std::vector<std::string> queue_;
    std::shared_ptr<Job> job_;
    Progress onProgress_;
    int task_ = 0;
    Reporter reporter_;
    std::function<void()> onRestored_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<SoundData>> sounds_;
    std::map<std::string, std::string> texts_;
    std::vector<std::pair<std::string, std::string>> pendingAtlases_;  // name, descriptor
    Lifetime life_;
};
