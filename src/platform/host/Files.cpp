/*
 * Reads, writes, lists and deletes files below an app directory and a storage directory. Names
 * pass through refusal before they are joined to a directory, so they stay relative and free of
 * "..". Writes go to a temporary file that is flushed and then renamed over the target; save adds
 * a comparison that skips writing equal bytes. The Async calls only queue jobs, which run one
 * after another inside update, on the thread that calls it.
 */
#include "platform/host/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The owner guards only the callback: the work is done even when the owner has gone.
struct Job {
    std::function<FileResult()> work;
    Files::Done done;
    Guard owner;
};

// This and the two functions below keep their state in local statics, which are built on first use
// and so are ready even for code that runs during static initialisation.
fs::path& appDirectory() {
    static fs::path dir;
    return dir;
}

std::optional<fs::path>& storageDirectory() {
    static std::optional<fs::path> dir;
    return dir;
}

std::deque<Job>& jobs() {
    static std::deque<Job> queue;
    return queue;
}

// The default reads errno at the moment of the call. Callers that clean up first must save it and
// pass it in.
std::string because(const std::string& what, const fs::path& file, int err = errno) {
    return what + " " + file.string() + ": " + std::strerror(err);
}

std::optional<std::string> refusal(std::string_view name) {
    if (name.empty()) return "refused an empty file name";
    // The system calls take C strings, which end at the first zero byte, so the file opened would
    // not be the one named.
    if (name.find('\0') != std::string_view::npos) return "refused a file name holding a zero byte";
    const fs::path p(name);
    if (p.has_root_path()) return "refused the absolute file name " + std::string(name);
    // Parts are compared whole: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : p) {
        if (part == "..") return "refused the file name " + std::string(name) + " that leaves its directory";
    }
    return std::nullopt;
}

std::optional<Files::Bytes> readPath(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Files::Bytes bytes;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        // What was read so far is dropped, so a caller does not mistake part of a file for the
        // whole.
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// One write may take fewer bytes than offered: if 4 of 10 go out, the next turn offers the other
// 6. A result of zero counts as failure, or the loop could spin for ever.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is only lasting once the directory that holds it has reached the disk.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename or deletion has already taken effect by now, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Readers of the target see either the old content or the new, not a mixture. The flush must come
// before the rename; otherwise a power cut could leave the new name on incomplete content. The
// temporary file lies in the same directory because rename does not work across file systems.
FileResult writeBeside(const fs::path& target, std::string_view bytes, unsigned mode) {
    fs::path tmp = target;
    tmp += ".tmp";
    // A leftover of an earlier kill may have other rights; start from a file of our own.
    ::unlink(tmp.c_str());
    // O_EXCL makes the call fail if the name exists again after the unlink. The process's umask
    // may take further rights from mode.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return FileResult::failure(because("Couldn't create", tmp));
    auto fail = [&](const char* what) {
        // Saved first, since close and unlink may overwrite errno.
        const int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return FileResult::failure(because(what, tmp, err));
    };
    if (!writeAll(fd, bytes)) return fail("Couldn't write");
    if (::fsync(fd) != 0) return fail("Couldn't flush");
    // Handled apart from fail, which would close the same descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return FileResult::failure(because("Couldn't close", tmp, err));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return FileResult::failure(because("Couldn't replace", target, err));
    }
    syncDirectory(target.parent_path());
    return {"", true};
}

}  // namespace

void Files::setAppDir(fs::path dir) { appDirectory() = std::move(dir); }
const fs::path& Files::appDir() { return appDirectory(); }

void Files::setStorageDir(fs::path dir) {
    std::error_code ec;
    // An error is dropped here; checkStorageWritable tries again and reports it.
    fs::create_directories(dir, ec);
    storageDirectory() = std::move(dir);
}

const fs::path& Files::storageDir() {
    // Without an earlier setStorageDir, the first use picks the default directory and creates it.
    if (!storageDirectory()) setStorageDir(defaultStorageDir());
    return *storageDirectory();  // NOLINT(bugprone-unchecked-optional-access): set on the line above
}

fs::path Files::defaultStorageDir() {
    // XDG asks that a relative value be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "tarvolin";
    // A missing or empty HOME falls back to the working directory.
    const char* home = std::getenv("HOME");
    return fs::path(home && home[0] ? home : ".") / ".local" / "share" / "tarvolin";
}

// Writes and removes a small probe file, which tests actual writing rather than permission bits.
FileResult Files::checkStorageWritable() {
    const fs::path& dir = storageDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return FileResult::failure("Couldn't create the storage directory " + dir.string() + ": " +
                                   ec.message());
    const fs::path probe = dir / ".writable";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, DEFAULT_MODE);
    bool written = fd >= 0 && writeAll(fd, "1");
    const int err = errno;
    // close stands first in the condition so that the descriptor is released even when the write
    // failed. A failing close also counts as not writable.
    if (fd >= 0) written = (::close(fd) == 0) && written;
    ::unlink(probe.c_str());
    if (!written) return FileResult::failure(because("The storage directory is not writable:", dir, err));
    return {};
}

// None means only that the name was refused; whether the file exists is not checked.
std::optional<fs::path> Files::path(Root root, std::string_view name) {
    if (refusal(name)) return std::nullopt;
    return (root == Root::app ? appDir() : storageDir()) / fs::path(name);
}

bool Files::exists(Root root, std::string_view name) {
    const auto file = path(root, name);
    struct stat st {};
    return file && ::stat(file->c_str(), &st) == 0;
}

std::optional<double> Files::modifiedMs(Root root, std::string_view name) {
    const auto file = path(root, name);
    struct stat st {};
    if (!file || ::stat(file->c_str(), &st) != 0) return std::nullopt;
    // Whole seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2500.
    return double(st.st_mtim.tv_sec) * 1000.0 + double(st.st_mtim.tv_nsec) / 1e6;
}

std::optional<Files::Bytes> Files::read(Root root, std::string_view name) {
    const auto file = path(root, name);
    if (!file) return std::nullopt;
    return readPath(*file);
}

std::optional<std::string> Files::readText(Root root, std::string_view name) {
    auto bytes = read(root, name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> Files::list(Root root, std::string_view folder) {
    std::vector<std::string> names;
    // An empty folder stands for the root itself and has to bypass path, which refuses empty
    // names.
    const auto dir =
        folder.empty() ? std::optional(root == Root::app ? appDir() : storageDir()) : path(root, folder);
    if (!dir) return names;
    std::error_code ec;
    // With ec the iterator reports errors instead of throwing. A missing folder gives an empty
    // list, and an error on the way keeps the names found so far. Subfolders are listed like
    // files.
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // The file system gives entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

FileResult Files::save(std::string_view name, std::string_view bytes, unsigned mode) {
    if (auto why = refusal(name)) return FileResult::failure(*why);
    const fs::path target = storageDir() / fs::path(name);

    // A missing or unreadable file gives no old bytes and leads to a write. Comparing with both
    // ends makes different lengths unequal without reading past the shorter one.
    if (const auto old = readPath(target);
        old && std::equal(old->begin(), old->end(), bytes.begin(), bytes.end(),
                          [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
        // Same bytes: no write, but never leave the file readable by more than asked.
        struct stat st {};
        // Only rights beyond mode trigger the change: 0644 with mode 0600 leaves 0044 over and is
        // tightened, while 0600 with mode 0644 stays as it is.
        if (::stat(target.c_str(), &st) == 0 && (st.st_mode & 0777 & ~mode) != 0)
            ::chmod(target.c_str(), mode);
        return {};
    }
    return write(name, bytes, mode);
}

FileResult Files::write(std::string_view name, std::string_view bytes, unsigned mode) {
    return writeIn(storageDir(), name, bytes, mode);
}

std::optional<std::string> Files::readTextIn(const fs::path& dir, std::string_view name) {
    if (refusal(name)) return std::nullopt;
    auto bytes = readPath(dir / fs::path(name));
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

FileResult Files::writeIn(const fs::path& dir, std::string_view name, std::string_view bytes, unsigned mode) {
    if (auto why = refusal(name)) return FileResult::failure(*why);
    const fs::path target = dir / fs::path(name);
    std::error_code ec;
    // The name may hold folders of its own, so the parent of the target is created, not just dir.
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        return FileResult::failure("Couldn't create " + target.parent_path().string() + ": " + ec.message());
    return writeBeside(target, bytes, mode);
}

FileResult Files::deleteIn(const fs::path& dir, std::string_view name) {
    if (auto why = refusal(name)) return FileResult::failure(*why);
    const fs::path target = dir / fs::path(name);
    // A file that does not exist is reported as a failure too.
    if (::unlink(target.c_str()) != 0) return FileResult::failure(because("Couldn't delete", target));
    syncDirectory(target.parent_path());
    return {"", true};
}

bool Files::existsIn(const fs::path& dir, std::string_view name) {
    struct stat st {};
    return !refusal(name) && ::stat((dir / fs::path(name)).c_str(), &st) == 0;
}

FileResult Files::save(std::string_view name, const Bytes& bytes, unsigned mode) {
    return save(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

// Moves the file aside under its name plus ".damaged", leaving the original name free. An earlier
// file kept under that name is replaced.
FileResult Files::keepDamaged(std::string_view name) {
    if (auto why = refusal(name)) return FileResult::failure(*why);
    const fs::path target = storageDir() / fs::path(name);
    fs::path kept = target;
    kept += ".damaged";
    if (::rename(target.c_str(), kept.c_str()) != 0)
        return FileResult::failure(because("Couldn't keep", target));
    syncDirectory(target.parent_path());
    return {"", true};
}

FileResult Files::copy(Root fromRoot, std::string_view from, std::string_view to) {
    const auto source = path(fromRoot, from);
    if (!source) return FileResult::failure(refusal(from).value_or(""));
    const auto bytes = readPath(*source);
    if (!bytes) return FileResult::failure(because("Couldn't read", *source));
    // The destination is in storage whichever root the source has. Going through save means that
    // an equal copy already there is not written again.
    return save(to, *bytes);
}

FileResult Files::deleteFile(std::string_view name) { return deleteIn(storageDir(), name); }

// The names are taken as strings, not views, because the job runs in a later update, when the
// caller's text may be gone.
void Files::copyAsync(Root fromRoot, std::string from, std::string to, Done done, Guard owner) {
    jobs().push_back(
        {[fromRoot, from = std::move(from), to = std::move(to)] { return copy(fromRoot, from, to); },
         std::move(done), std::move(owner)});
}

void Files::deleteAsync(std::string name, Done done, Guard owner) {
    jobs().push_back(
        {[name = std::move(name)] { return deleteFile(name); }, std::move(done), std::move(owner)});
}

void Files::listAsync(Root root, std::string folder,
                      std::function<void(const std::vector<std::string>&)> done, Guard owner) {
    // The work fills this vector and the callback reads it; sharing it keeps it alive for both, as
    // a FileResult carries no list.
    auto names = std::make_shared<std::vector<std::string>>();
    jobs().push_back({[root, folder = std::move(folder), names] {
                          // A storage folder is created before it is listed; an app folder is only
                          // read. An empty name gets no path here, and list then reads the root.
                          if (root == Root::storage) {
                              if (const auto dir = path(root, folder)) {
                                  std::error_code ec;
                                  fs::create_directories(*dir, ec);
                              }
                          }
                          *names = list(root, folder);
                          return FileResult{};
                      },
                      [names, done = std::move(done)](const FileResult&) {
                          if (done) done(*names);
                      },
                      std::move(owner)});
}

void Files::update() {
    // Work asked for by a callback waits for the next frame, as all such work does.
    std::deque<Job> now;
    // Jobs may queue more jobs, and adding to the deque being walked would invalidate its
    // iterators.
    now.swap(jobs());
    for (auto& job : now) {
        const FileResult result = job.work();
        // The guard is asked after the work, so an owner that went away in the meantime is not
        // called back.
        if (job.done && job.owner.alive()) job.done(result);
    }
}

// During update this counts only jobs queued since the swap, not those still to run from the
// current batch.
std::size_t Files::pending() { return jobs().size(); }
