#include "engine/storage/LocalStorage.h"

#include <string>
#include <vector>

#include "global/Log.h"
#include "platform/host/Files.h"

namespace {

std::string textOf(const nlohmann::json& data) {
    // A text that is not UTF-8 must not cost the whole record, so it is mended, not refused.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool saved(std::string_view filename, std::string_view text) {
    const FileResult result = Files::save(filename, text);
    if (!result.ok()) {
        error("Couldn't save local data:  filename: " + std::string(filename) + " e:" + result.error);
    }
    return result.ok();
}

// Writes each file of a joint save and then takes the joint file away; a failure leaves it
// for the next start.
void complete(const std::vector<std::pair<std::string, std::string>>& files) {
    bool all = true;
    for (const auto& [name, text] : files) all = saved(name, text) && all;
    if (!all) return;
    const FileResult removed = Files::deleteFile(LocalStorage::JOINT_FILE);
    if (!removed.ok()) error("Couldn't finish a joint save: " + removed.error);
}

}  // namespace

void LocalStorage::save(const nlohmann::json& data, std::string_view filename) {
    saved(filename, textOf(data));
}

void LocalStorage::saveTogether(std::initializer_list<Value> values) {
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t changed = 0;
    for (const Value& value : values) {
        std::string text = textOf(value.data);
        if (Files::readText(Files::Root::storage, value.filename) != text) ++changed;
        files.emplace_back(std::string(value.filename), std::move(text));
    }
    // An unfinished joint save would bring older values back at the next start, so once there
    // is one, every save goes through a new one.
    const bool unfinished = Files::exists(Files::Root::storage, JOINT_FILE);
    if (changed == 0 && !unfinished) return;
    if (changed == 1 && !unfinished) {
        for (const auto& [name, text] : files) saved(name, text);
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
        for (const auto& [name, text] : joint.items())
            if (text.is_string()) files.emplace_back(name, text.get<std::string>());
        Log::print("Finishing an interrupted save of " + std::to_string(files.size()) + " files");
    } else {
        error("Couldn't finish a joint save: the joint file does not read");
    }
    complete(files);
}

std::optional<nlohmann::json> LocalStorage::load(std::string_view filename) {
    const auto bytes = Files::read(Files::Root::storage, filename);
    if (!bytes) return std::nullopt;
    // Empty, cut short or damaged content throws, and so does a number beyond any double.
    try {
        return nlohmann::json::parse(bytes->begin(), bytes->end());
    } catch (const nlohmann::json::exception& e) {
        error("Couldn't load local data:  filename: " + std::string(filename) + " e:" + e.what());
        const FileResult kept = Files::keepDamaged(filename);
        if (!kept.ok()) {
            error("Couldn't keep damaged local data:  filename: " + std::string(filename) +
                  " e:" + kept.error);
        }
        return std::nullopt;
    }
}
