#pragma once
// File utilities: whole-file reads, writes that never leave a half-written output behind, content
// hashes, and the search for the system's shared fonts and sound banks.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
// Writes through a temporary file beside the target and renames it, creating folders as needed.
void writeFileAtomic(const fs::path& path, std::string_view bytes);

// 64-bit FNV-1a, enough to tell whether an input changed.
class Hasher {
public:
    Hasher& add(std::string_view bytes);
    Hasher& add(std::uint64_t value);
    std::uint64_t value() const { return state_; }
    std::string hex() const;

private:
    std::uint64_t state_ = 14695981039346656037ull;
};

// Hashes of file contents, each file read once per run. Safe to share between threads.
class FileHashes {
public:
    // Throws BakeError naming the file when it cannot be read.
    std::uint64_t of(const fs::path& path);

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::uint64_t> hashes_;
};

// Looks for a file by name under the given folders, depth first, in order.
std::optional<fs::path> findFile(const std::string& name, const std::vector<fs::path>& folders);

// Folders where a Debian system keeps fonts and General MIDI sound banks.
const std::vector<fs::path>& systemFontFolders();
const std::vector<fs::path>& systemSoundFontFolders();

}  // namespace bake
