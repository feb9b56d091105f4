#include "engine/storage/LocalStorage.h"

#include <map>
#include <string>
#include <vector>

#include "engine/storage/SaveWriter.h"
#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"

namespace {

std::string textOf(const nlohmann::json& data) {
    // A text that is not UTF-8 must not cost the whole record, so it is mended, not refused.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The newest value of each file as this frame knows it, by full path: the bytes last saved, or
// those last read, or none for a file known to be missing, and the writer's job that carries a
// save (0 for what was read). A file whose write failed has no entry, so the next save writes
// it again.
struct Newest {
    std::optional<std::string> bytes;
    std::uint64_t job = 0;
};
using Known = std::map<std::string, Newest, std::less<>>;
Known& known() {
    static Known files;
    return files;
}

// The last of the writer's jobs whose report the frame has taken; jobs finish in order.
std::uint64_t& reportedUpTo() {
    static std::uint64_t job = 0;
    return job;
}

std::string keyOf(const std::filesystem::path& dir, std::string_view name) { return (dir / name).string(); }
std::string keyOf(std::string_view filename) { return keyOf(Files::storageDir(), filename); }

bool waiting(const Newest& newest) { return newest.job > reportedUpTo(); }

const Newest* newestOf(std::string_view filename) {
    const auto it = known().find(keyOf(filename));
    return it == known().end() ? nullptr : &it->second;
}

void remember(std::string_view filename, std::optional<std::string> bytes) {
    known().insert_or_assign(keyOf(filename), Newest{bytes, 0});
    SaveWriter::instance().learn(Files::storageDir(), filename, std::move(bytes));
}

void forget(std::string_view filename) {
    known().erase(keyOf(filename));
    SaveWriter::instance().forget(Files::storageDir(), filename);
}

bool holds(std::string_view filename, std::string_view text) {
    const Newest* newest = newestOf(filename);
    return newest && newest->bytes == text;
}

// Hands a save to the writer. On a stepped clock it reaches the disk by the next frame whatever
// the machine, so that games repeat exactly; otherwise the writer starts on it at once.
void hand(SaveWriter::Job job) {
    std::vector<Known::iterator> entries;
    entries.reserve(job.files.size());
    for (const auto& [name, text] : job.files)
        entries.push_back(known().insert_or_assign(keyOf(job.dir, name), Newest{text, 0}).first);
    const std::uint64_t id = SaveWriter::instance().add(std::move(job), !Clock::manual());
    for (const auto& entry : entries) entry->second.job = id;
}

void report(const std::vector<SaveWriter::Report>& reports) {
    for (const SaveWriter::Report& r : reports) {
        reportedUpTo() = std::max(reportedUpTo(), r.job);
        for (const std::string& name : r.failed) {
            // A later save of the file is still on its way and will be written anyway.
            const auto it = known().find(keyOf(r.dir, name));
            if (it != known().end() && it->second.job == r.job) known().erase(it);
        }
        if (r.kind == SaveWriter::Kind::finish) {
            // The finished joint save changed files behind the memory's back.
            const std::string prefix = keyOf(r.dir, "");
            for (auto it = known().lower_bound(prefix); it != known().end() && it->first.starts_with(prefix);)
                it = known().erase(it);
        }
        for (const std::string& note : r.notes) Log::print(note);
        for (const std::string& e : r.errors) error(e);
    }
}

}  // namespace

void LocalStorage::save(const nlohmann::json& data, std::string_view filename) {
    std::string text = textOf(data);
    if (holds(filename, text)) return;
    hand({0, Files::storageDir(), SaveWriter::Kind::one, {{std::string(filename), std::move(text)}}});
}

void LocalStorage::saveTogether(std::initializer_list<Value> values) {
    SaveWriter::Job job{0, Files::storageDir(), SaveWriter::Kind::together, {}};
    bool changed = false;
    for (const Value& value : values) {
        std::string text = textOf(value.data);
        changed = changed || !holds(value.filename, text);
        job.files.emplace_back(std::string(value.filename), std::move(text));
    }
    if (changed) hand(std::move(job));
}

void LocalStorage::finish() {
    // Whatever an earlier owner of the directory saved goes first, then what a kill left.
    SaveWriter& writer = SaveWriter::instance();
    writer.add({0, Files::storageDir(), SaveWriter::Kind::finish, {}}, true);
    writer.waitUntilIdle(std::nullopt);
    report(writer.takeReports());
}

void LocalStorage::update() {
    SaveWriter& writer = SaveWriter::instance();
    if (Clock::manual()) writer.waitUntilIdle(std::nullopt);
    report(writer.takeReports());
}

bool LocalStorage::waitForWrites(double seconds) {
    SaveWriter& writer = SaveWriter::instance();
    const bool done = writer.waitUntilIdle(seconds);
    report(writer.takeReports());
    return done;
}

bool LocalStorage::writing() { return !SaveWriter::instance().idle(); }

std::optional<nlohmann::json> LocalStorage::load(std::string_view filename) {
    // A save still on its way is the file's value already.
    if (const Newest* newest = newestOf(filename); newest && waiting(*newest) && newest->bytes)
        return nlohmann::json::parse(*newest->bytes, nullptr, false);
    auto bytes = Files::readText(Files::Root::storage, filename);
    if (!bytes) {
        // Missing, or refused: whichever, the next save writes it.
        if (Files::exists(Files::Root::storage, filename)) {
            forget(filename);
        } else {
            remember(filename, std::nullopt);
        }
        return std::nullopt;
    }
    // Empty, cut short or damaged content throws, and so does a number beyond any double.
    try {
        auto value = nlohmann::json::parse(*bytes);
        remember(filename, std::move(bytes));
        return value;
    } catch (const nlohmann::json::exception& e) {
        error("Couldn't load local data:  filename: " + std::string(filename) + " e:" + e.what());
        const FileResult kept = Files::keepDamaged(filename);
        forget(filename);
        if (!kept.ok()) {
            error("Couldn't keep damaged local data:  filename: " + std::string(filename) +
                  " e:" + kept.error);
        }
        return std::nullopt;
    }
}
