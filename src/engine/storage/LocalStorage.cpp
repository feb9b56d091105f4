#include "engine/storage/LocalStorage.h"

#include "global/Log.h"
#include "platform/host/Files.h"

void LocalStorage::save(const nlohmann::json& data, std::string_view filename) {
    // A text that is not UTF-8 must not cost the whole record, so it is mended, not refused.
    const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const FileResult result = Files::save(filename, text);
    if (!result.ok()) {
        error("Couldn't save local data:  filename: " + std::string(filename) + " e:" + result.error);
    }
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
