/*
 * Gives the bake its file access and change detection: whole reads, writes by temporary file and
 * rename, an FNV-1a hasher with a locked cache of file hashes on top, and a search by name through
 * folders. Read and write failures leave as BakeError through fail, while a search that finds
 * nothing returns an empty optional.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Error.h"

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the temporary file
    // fails and reports it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    fs::path temporary = path;
    temporary += ".baking";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail(path, "cannot be written");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) fail(path, "cannot be written");
    }
    // The stream is closed by the end of the block above, so its buffered bytes are flushed before
    // the file takes its final name.
    fs::rename(temporary, path, error);
    if (error) fail(path, "cannot be written: {}", error.message());
}

Hasher& Hasher::add(std::string_view bytes) {
    // The length goes in first so that joins differ: adding "ab" then "c" hashes differently from
    // "a" then "bc".
    add(static_cast<std::uint64_t>(bytes.size()));
    for (unsigned char c : bytes) {
        state_ ^= c;
        state_ *= 1099511628211ull;
    }
    return *this;
}

Hasher& Hasher::add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        // Bytes are taken lowest first by shifting, so the hash does not depend on the machine's
        // byte order.
        state_ ^= (value >> (8 * i)) & 0xff;
        state_ *= 1099511628211ull;
    }
    return *this;
}

std::string Hasher::hex() const { return fmt::format("{:016x}", state_); }

std::uint64_t FileHashes::of(const fs::path& path) {
    // Normalising makes "a/./b" and "a/b" share one entry. It works on the text alone, so links
    // are not resolved.
    const std::string key = path.lexically_normal().string();
    {
        std::lock_guard lock(mutex_);
        if (auto it = hashes_.find(key); it != hashes_.end()) return it->second;
    }
    // The file is read without the lock, so other threads' lookups need not wait for the disk.
    const std::uint64_t hash = Hasher().add(readFile(path)).value();
    std::lock_guard lock(mutex_);
    hashes_[key] = hash;
    return hash;
}

std::optional<fs::path> findFile(const std::string& name, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) continue;
        // A file directly in the folder wins over any deeper one, and a match in an earlier folder
        // ends the search.
        if (fs::is_regular_file(folder / name, error)) return folder / name;
        std::vector<fs::path> found;
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied,
                                                        error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) break;
            if (it->path().filename() == name && it->is_regular_file(error)) found.push_back(it->path());
        }
        if (!found.empty()) {
            // Directory iteration has no fixed order; sorting makes the choice among several
            // matches repeatable.
            std::sort(found.begin(), found.end());
            return found.front();
        }
    }
    return std::nullopt;
}

const std::vector<fs::path>& systemFontFolders() {
    static const std::vector<fs::path> folders{"/usr/local/share/fonts", "/usr/share/fonts"};
    return folders;
}

const std::vector<fs::path>& systemSoundFontFolders() {
    static const std::vector<fs::path> folders{"/usr/local/share/sounds", "/usr/share/sounds",
                                               "/usr/share/soundfonts",
                                               "/usr/share/fluidr3mono-gm-soundfont"};
    return folders;
}

}  // namespace bake
