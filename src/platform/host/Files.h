#pragma once
// The game's two directories and every file operation on them. The application directory holds
// what the bake tool made and is only read; the storage directory holds what the player's
// play leaves behind, and every write to it is a safe save, so a kill or a full disk at any
// moment leaves either the old content or the new.
//
// Names are relative to their directory and may hold subfolders. An absolute name or one with
// a ".." part is refused, so that a name from outside cannot reach any other file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

// What a file operation did: an empty error means it worked. The error is a line for the log.
struct FileResult {
    std::string error;
    bool changed = false;  // a save that found the same bytes already there changes nothing

    bool ok() const { return error.empty(); }
    static FileResult failure(std::string why) { return {std::move(why), false}; }
};

class Files {
public:
    enum class Root { app, storage };
    using Bytes = std::vector<std::uint8_t>;
    using Done = std::function<void(const FileResult&)>;

    static constexpr unsigned DEFAULT_MODE = 0644;
    static constexpr unsigned PRIVATE_MODE = 0600;

    static void setAppDir(std::filesystem::path dir);
    static const std::filesystem::path& appDir();
    // Creates the directory when it is missing; checkStorageWritable() tells whether that worked.
    static void setStorageDir(std::filesystem::path dir);
    static const std::filesystem::path& storageDir();
    // $XDG_DATA_HOME/tarvolin, or ~/.local/share/tarvolin.
    static std::filesystem::path defaultStorageDir();
    static FileResult checkStorageWritable();

    // The full path of a name, or none when the name is refused.
    static std::optional<std::filesystem::path> path(Root root, std::string_view name);
    static bool exists(Root root, std::string_view name);
    // Milliseconds since 1970 of the last change; none when there is no such file.
    static std::optional<double> modifiedMs(Root root, std::string_view name);

    // The whole content; none when the file is missing, refused or cannot be opened.
    static std::optional<Bytes> read(Root root, std::string_view name);
    static std::optional<std::string> readText(Root root, std::string_view name);
    // Names in a folder, sorted; empty when there is no such folder.
    static std::vector<std::string> list(Root root, std::string_view folder);

    // Safe save into the storage directory: parents are made, the bytes go to NAME.tmp, are
    // flushed to the disk and renamed over NAME. The same bytes already there are not written.
    static FileResult save(std::string_view name, std::string_view bytes, unsigned mode = DEFAULT_MODE);
    static FileResult save(std::string_view name, const Bytes& bytes, unsigned mode = DEFAULT_MODE);
    // The same safe save without reading what is there first, for a caller that knows the bytes
    // differ from the file's.
    static FileResult write(std::string_view name, std::string_view bytes, unsigned mode = DEFAULT_MODE);
    // The same read, safe save, removal and question in a storage directory that the caller
    // names, for work away from the frame that must not follow a later change of the directory.
    static std::optional<std::string> readTextIn(const std::filesystem::path& dir, std::string_view name);
    static FileResult writeIn(const std::filesystem::path& dir, std::string_view name, std::string_view bytes,
                              unsigned mode = DEFAULT_MODE);
    static FileResult deleteIn(const std::filesystem::path& dir, std::string_view name);
    static bool existsIn(const std::filesystem::path& dir, std::string_view name);
    // Moves a file that does not read as what it should to NAME.damaged, replacing an older one,
    // so that the next save does not destroy what went wrong.
    static FileResult keepDamaged(std::string_view name);

    // Copies into the storage directory, replacing what is there.
    static FileResult copy(Root fromRoot, std::string_view from, std::string_view to);
    // The removal is on the disk when it returns.
    static FileResult deleteFile(std::string_view name);

    // The same work done on the next update(); the callback is dropped once its owner has ended,
    // the work is done anyway.
    static void copyAsync(Root fromRoot, std::string from, std::string to, Done done = {}, Guard owner = {});
    static void deleteAsync(std::string name, Done done = {}, Guard owner = {});
    // The names of list(), handed out on the next update(); a storage folder is made when missing.
    static void listAsync(Root root, std::string folder,
                          std::function<void(const std::vector<std::string>&)> done, Guard owner = {});
    // Called once a frame; runs what was asked before it started.
    static void update();
    static std::size_t pending();
};
