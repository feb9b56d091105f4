#include "engine/storage/LocalStorage.h"

#include <map>
#include <string>
#include <vector>

#include "global/Log.h"
#include "platform/host/Files.h"

namespace {

std::string textOf(const nlohmann::json& data) {
    // A text that is not UTF-8 must not cost the whole record, so it is mended, not refused.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// What each file holds as far as this process knows, by its full path: the bytes it last read
// there or wrote there, or none for a file known to be missing. A file not met yet, or whose
// write failed, has no entry and is read before it is compared, so the disk always gets a value
// that it does not hold.
using Known = std::map<std::string, std::optional<std::string>, std::less<>>;
Known& known() {
    static Known files;
    return files;
}

std::string keyOf(std::string_view filename) { return (Files::storageDir() / filename).string(); }

void remember(std::string_view filename, std::optional<std::string> bytes) {
    known().insert_or_assign(keyOf(filename), std::move(bytes));
}

void forget(std::string_view filename) { known().erase(keyOf(filename)); }

bool holds(std::string_view filename, std::string_view text) {
    const std::string key = keyOf(filename);
    auto it = known().find(key);
    if (it == known().end()) it = known().emplace(key, Files::readText(Files::Root::storage, filename)).first;
    return it->second == text;
}

bool saved(std::string_view filename, std::string_view text) {
    const FileResult result = Files::write(filename, text);
    if (!result.ok()) {
        forget(filename);
        error("Couldn't save local data:  filename: " + std::string(filename) + " e:" + result.error);
        return false;
    }
    remember(filename, std::string(text));
    return true;
}

// Writes each file of a joint save that does not hold its value yet and then takes the joint file
// away; a failure leaves it for the next start.
void complete(const std::vector<std::pair<std::string, std::string>>& files) {
    bool all = true;
    for (const auto& [name, text] : files)
        if (!holds(name, text)) all = saved(name, text) && all;
    if (!all) return;
    const FileResult removed = Files::deleteFile(LocalStorage::JOINT_FILE);
    if (!removed.ok()) {
        forget(LocalStorage::JOINT_FILE);
        error("Couldn't finish a joint save: " + removed.error);
        return;
    }
    remember(LocalStorage::JOINT_FILE, std::nullopt);
}

}  // namespace

void LocalStorage::save(const nlohmann::json& data, std::string_view filename) {
    const std::string text = textOf(data);
    if (!holds(filename, text)) saved(filename, text);
}

void LocalStorage::saveTogether(std::initializer_list<Value> values) {
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t changed = 0;
    for (const Value& value : values) {
        std::string text = textOf(value.data);
        if (!holds(value.filename, text)) ++changed;
        files.emplace_back(std::string(value.filename), std::move(text));
    }
    // An unfinished joint save would bring older values back at the next start, so once there
    // is one, every save goes through a new one.
    const bool unfinished = Files::exists(Files::Root::storage, JOINT_FILE);
    if (changed == 0 && !unfinished) return;
    if (changed == 1 && !unfinished) {
        for (const auto& [name, text] : files)
            if (!holds(name, text)) saved(name, text);
        return;
    }
    nlohmann::json joint = nlohmann::json::object();
    for (const auto& [name, text] : files) joint[name] = text;
    if (!saved(JOINT_FILE, joint.dump())) return;
    complete(files);
}

void LocalStorage::finish() {
    const auto bytes = Files::readText(Files::Root::storage, JOINT_FILE);
    if (!bytes) return;
    std::vector<std::pair<std::string, std::string>> files;
    // The joint file is only ever renamed into place whole; one that does not read is not ours.
    const auto joint = nlohmann::json::parse(*bytes, nullptr, false);
    if (joint.is_object()) {
        // What this process remembers of the files says nothing of what a kill left on the disk.
        for (const auto& [name, text] : joint.items()) {
            if (!text.is_string()) continue;
            forget(name);
            files.emplace_back(name, text.get<std::string>());
        }
        Log::print("Finishing an interrupted save of " + std::to_string(files.size()) + " files");
    } else {
        error("Couldn't finish a joint save: the joint file does not read");
    }
    complete(files);
}

std::optional<nlohmann::json> LocalStorage::load(std::string_view filename) {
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
