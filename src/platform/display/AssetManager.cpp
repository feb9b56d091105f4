/*
 * Turns queued paths into named textures, atlases, sounds and texts in two stages. loadQueue lists
 * the files in a Job and starts detached workers that read and decode them; step, run as a frame
 * task, takes each decoded item once and puts its result in the manager's maps. Atlas descriptors
 * wait until finish, when the pictures of the batch have become textures. Workers write only to
 * the Job and to the store of kept decodes, each under its own mutex, so the maps have no lock and
 * belong to the frame thread.
 */
#include "platform/display/AssetManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/core/FrameTasks.h"
#include "platform/host/Clock.h"
#include "platform/host/SoundData.h"

namespace fs = std::filesystem;

namespace {

std::string& rootDir() {
    static std::string dir = ".";
    return dir;
}

// A manager is listed from its constructor to its destructor, so contextRestored can reach it. The
// list has no lock: create and destroy managers on one thread.
std::vector<AssetManager*>& liveManagers() {
    static std::vector<AssetManager*> list;
    return list;
}

enum class Kind { picture, atlas, sound, text, other };

// Goes by the extension alone, in lower case, so Photo.PNG is a picture. An .xml file counts as an
// atlas descriptor; a font descriptor has to end in .fnt to be kept as text.
Kind kindOf(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return Kind::picture;
    if (ext == ".xml") return Kind::atlas;
    if (ext == ".ogg" || ext == ".wav" || ext == ".mp3") return Kind::sound;
    if (ext == ".fnt" || ext == ".json" || ext == ".txt") return Kind::text;
    return Kind::other;
}

// None means that the file could not be opened. An empty file gives an empty vector, so an empty
// text file loads as an empty string and is not reported.
std::optional<std::vector<std::uint8_t>> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// What keepDecoded() keeps: each file's decoded picture or sound, with the size and time of
// the file it came from.
struct Decoded {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    std::optional<Bitmap> bitmap;
    std::optional<SoundSamples> sound;
};
struct DecodedFiles {
    std::mutex mutex;
    bool keep = false;
    std::map<std::string, Decoded> files;
};
DecodedFiles& decodedFiles() {
    static DecodedFiles d;
    return d;
}

// The file's stamp, when decoded files are kept; none when they are not or it cannot be read.
std::optional<std::pair<std::uintmax_t, fs::file_time_type>> stampOf(const fs::path& p) {
    {
        std::lock_guard lock(decodedFiles().mutex);
        if (!decodedFiles().keep) return std::nullopt;
    }
    std::error_code ec, ec2;
    const auto size = fs::file_size(p, ec);
    const auto written = fs::last_write_time(p, ec2);
    if (ec || ec2) return std::nullopt;
    return std::pair{size, written};
}

// Budget of a frame for turning decoded pictures into textures.
constexpr double UPLOAD_BUDGET_MS = 8;
constexpr unsigned WORKERS = 4;

}  // namespace

// Files decoded beside the frames. Workers hold it alive, so a cancelled load can finish alone.
struct AssetManager::Job {
    struct Item {
        fs::path path;
        std::string name;
        Kind kind;
        std::optional<Bitmap> bitmap;
        std::optional<SoundSamples> sound;
        std::vector<std::uint8_t> bytes;
        bool failed = false;
        bool decoded = false;
        bool taken = false;
    };
    std::vector<Item> items;
    // The order the workers take the items in: the largest files first, so that the few big
    // pictures and tunes decode side by side and the small files fill the gaps.
    std::vector<std::size_t> order;
    std::mutex mutex;
    // Each increment hands a worker its own position in the order, so no two workers decode the
    // same item.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancelled{false};
    // Counts the items step has taken, failed ones too. Only step uses it, so it needs no lock.
    std::size_t done = 0;

    void work() {
        for (;;) {
            const std::size_t k = next++;
            if (k >= order.size() || cancelled) return;
            Item& item = items[order[k]];
            std::optional<Bitmap> bmp;
            std::optional<SoundSamples> sound;
            std::optional<std::vector<std::uint8_t>> bytes;
            const bool decodes = item.kind == Kind::picture || item.kind == Kind::sound;
            // Taken before the file is read. If the file is rewritten in between, the decode is
            // kept under the old stamp, which no longer matches, and the next load reads the file
            // again.
            const auto stamp = decodes ? stampOf(item.path) : std::nullopt;
            bool kept = false;
            if (stamp) {
                DecodedFiles& d = decodedFiles();
                std::lock_guard lock(d.mutex);
                const auto found = d.files.find(item.path.string());
                if (found != d.files.end() && found->second.size == stamp->first &&
                    found->second.written == stamp->second) {
                    bmp = found->second.bitmap;
                    sound = found->second.sound;
                    kept = true;
                }
            }
            if (!kept) {
                bytes = readBytes(item.path);
                if (bytes && item.kind == Kind::picture) bmp = Bitmap::decode(*bytes);
                if (bytes && item.kind == Kind::sound) sound = SoundData::decodeSamples(*bytes);
                if (stamp && (bmp || sound)) {
                    DecodedFiles& d = decodedFiles();
                    std::lock_guard lock(d.mutex);
                    d.files[item.path.string()] = {stamp->first, stamp->second, bmp, sound};
                }
            } else {
                // An empty buffer stands for a successful read; without it the test below would
                // mark a kept picture or sound as failed.
                bytes.emplace();
            }
            // The slow work is over, so the job's lock covers only the handing over of the result.
            // Once decoded is set, step may take the item, and this worker does not touch it
            // again.
            std::lock_guard lock(mutex);
            item.failed =
                !bytes || (item.kind == Kind::picture && !bmp) || (item.kind == Kind::sound && !sound);
            if (bytes && item.kind != Kind::picture && item.kind != Kind::sound)
                item.bytes = std::move(*bytes);
            item.bitmap = std::move(bmp);
            item.sound = std::move(sound);
            item.decoded = true;
        }
    }
};

AssetManager::AssetManager(float scale) : scale_(scale > 0 ? scale : 1) { liveManagers().push_back(this); }

AssetManager::~AssetManager() {
    purge();
    std::erase(liveManagers(), this);
}

void AssetManager::keepDecoded(bool keep) {
    std::lock_guard lock(decodedFiles().mutex);
    decodedFiles().keep = keep;
    if (!keep) decodedFiles().files.clear();
}

void AssetManager::setRoot(std::string directory) { rootDir() = std::move(directory); }
const std::string& AssetManager::root() { return rootDir(); }

void AssetManager::enqueue(const std::string& path) { queue_.push_back(path); }

bool AssetManager::isLoading() const { return job_ != nullptr; }

void AssetManager::report(const std::string& message) const {
    if (reporter_) reporter_(message);
}

// A call made during a load returns without keeping its callback, and nothing starts by itself
// later. The caller has to call again once progress has reached 1.
void AssetManager::loadQueue(Progress onProgress) {
    if (job_) {
        // One batch at a time: what is queued now joins the next.
        report("a load is already running; the new files wait for it");
        return;
    }
    auto job = std::make_shared<Job>();
    for (const auto& entry : queue_) {
        const fs::path p = fs::path(rootDir()) / entry;
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> files;
            for (const auto& f : fs::directory_iterator(p, ec))
                if (f.is_regular_file()) files.push_back(f.path());
            std::sort(files.begin(), files.end());
            for (const auto& f : files)
                if (kindOf(f) != Kind::other) job->items.push_back({f, f.stem().string(), kindOf(f)});
        } else if (fs::is_regular_file(p, ec)) {
            // A file named directly is taken whatever its extension; one of kind other is read,
            // counted in the progress and then dropped, while a folder scan leaves such files out.
            job->items.push_back({p, p.stem().string(), kindOf(p)});
        } else {
            report("Missing asset file or folder: " + entry);
        }
    }
    queue_.clear();
    std::vector<std::uintmax_t> sizes;
    for (const auto& item : job->items) {
        std::error_code ec;
        const auto size = fs::file_size(item.path, ec);
        // A size that cannot be read counts as 0 and puts the file last. Sizes of 10, 500 and 40
        // give the order 1, 2, 0.
        sizes.push_back(ec ? 0 : size);
    }
    job->order.resize(job->items.size());
    std::iota(job->order.begin(), job->order.end(), std::size_t{0});
    std::stable_sort(job->order.begin(), job->order.end(),
                     [&sizes](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    job_ = job;
    onProgress_ = std::move(onProgress);
    // With no items no thread starts; the first step then finds 0 of 0 done and finishes, so the
    // callback still gets its 1.
    const unsigned workers = std::min<unsigned>(WORKERS, static_cast<unsigned>(job->items.size()));
    for (unsigned w = 0; w < workers; ++w) std::thread([job] { job->work(); }).detach();
    task_ = FrameTasks::add([this] { step(); }, life_.guard());
}

void AssetManager::step() {
    if (!job_) return;
    const double start = Clock::manual() ? 0 : Clock::nowMs();
    auto job = job_;
    if (Clock::manual()) {
        // On a stepped clock a load takes one frame whatever the machine: games then repeat exactly.
        for (;;) {
            {
                std::lock_guard lock(job->mutex);
                if (std::all_of(job->items.begin(), job->items.end(),
                                [](const Job::Item& i) { return i.decoded; }))
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    for (auto& item : job->items) {
        {
            std::lock_guard lock(job->mutex);
            // An item not yet decoded is passed over, and a later frame comes back to it. After
            // taken is set the worker is done with the item, so the rest goes without the lock.
            if (!item.decoded || item.taken) continue;
            item.taken = true;
        }
        ++job->done;
        if (item.failed) {
            report("Could not read " + item.path.filename().string() + ": the file is missing or damaged");
            continue;
        }
        switch (item.kind) {
            case Kind::picture: {
                if (!item.bitmap) break;  // a picture that did not fail has been decoded
                // Copied, so the function below does not depend on the item, which goes away with
                // the job.
                const fs::path path = item.path;
                // After a lost GPU context the picture is read again from its file.
                auto source = [path]() -> std::optional<Bitmap> {
                    auto bytes = readBytes(path);
                    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
                };
                if (auto t = Texture::fromBitmap(*item.bitmap, scale_, true, source))
                    textures_[item.name] = t;
                item.bitmap.reset();
                break;
            }
            case Kind::atlas:
                pendingAtlases_.emplace_back(item.name, std::string(item.bytes.begin(), item.bytes.end()));
                break;
            case Kind::sound:
                if (!item.sound) break;  // a sound that did not fail has been decoded
                if (auto s = SoundData::fromDecoded(*item.sound)) sounds_[item.name] = s;
                item.sound.reset();
                break;
            case Kind::text: texts_[item.name] = std::string(item.bytes.begin(), item.bytes.end()); break;
            case Kind::other: break;
        }
        item.bytes.clear();
        item.bytes.shrink_to_fit();
        // Tested after the item, so one large picture may exceed the budget but the load still
        // moves on. Items left over wait for the next frame.
        if (!Clock::manual() && Clock::nowMs() - start > UPLOAD_BUDGET_MS) break;
    }
    const std::size_t total = job->items.size();
    if (job->done < total) {
        // The extra 1 leaves a share for finish: three files can give 0.25 and 0.5 here, and the
        // full 1 comes from finish alone.
        if (onProgress_) onProgress_(static_cast<float>(job->done) / static_cast<float>(total + 1));
        return;
    }
    finish();
}

void AssetManager::finish() {
    for (const auto& [name, xml] : pendingAtlases_) {
        pugi::xml_document doc;
        doc.load_buffer(xml.data(), xml.size());
        const std::string imagePath = doc.child("TextureAtlas").attribute("imagePath").as_string();
        // The image path is cut down to the name its texture is stored under: art/sheet.png
        // becomes sheet. That texture may come from this load or an earlier one.
        const std::string textureName = fs::path(imagePath).stem().string();
        auto it = textures_.find(textureName);
        std::string why;
        auto atlas = TextureAtlas::fromXml(it == textures_.end() ? nullptr : it->second, xml, &why);
        if (!atlas) {
            report("Could not read atlas " + name + ": " + why);
            continue;
        }
        atlases_[name] = atlas;
        // The picture of an atlas is reached through the atlas alone.
        if (it != textures_.end()) textures_.erase(it);
    }
    pendingAtlases_.clear();
    FrameTasks::remove(task_);
    job_.reset();
    // The job is already gone, so the callback may start the next load. That replaces onProgress_,
    // and the copy keeps the running function alive meanwhile.
    auto progress = onProgress_;
    if (progress) progress(1.0f);
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getTextureNames() const {
    std::vector<std::string> out;
    out.reserve(textures_.size());
    for (const auto& [n, t] : textures_) out.push_back(n);
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    std::vector<std::string> out;
    out.reserve(atlases_.size());
    for (const auto& [n, a] : atlases_) out.push_back(n);
    return out;
}

std::shared_ptr<SoundData> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getSoundNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& [n, s] : sounds_)
        if (n.starts_with(prefix)) out.push_back(n);
    return out;
}

// The pointer leads into the map, so it stays valid while other texts load, but not past purge or
// the end of the manager.
const std::string* AssetManager::getText(const std::string& name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

// Running workers keep their own hold on the Job and finish the file they are on; their results
// are not taken, since the step task goes too. Without a job there is no task to remove, as finish
// has done so.
void AssetManager::purge() {
    if (job_) {
        job_->cancelled = true;
        job_.reset();
        FrameTasks::remove(task_);
    }
    onProgress_ = nullptr;
    queue_.clear();
    pendingAtlases_.clear();
    textures_.clear();
    atlases_.clear();
    sounds_.clear();
    texts_.clear();
}

void AssetManager::contextRestored() {
    for (AssetManager* m : liveManagers()) {
        if (!m->onRestored_) continue;
        // The callback is tested again when the task runs, because it may have been cleared in
        // between. The guard ties the task to the manager's life.
        FrameTasks::later(
            [m] {
                if (m->onRestored_) m->onRestored_();
            },
            m->life_.guard());
    }
}
