#pragma once
// Whole values kept in small files of the storage directory, one value to a file, as JSON text:
// the user record, the preferences and the change journal. A save replaces the file safely, so
// a kill or a full disk leaves the old value or the new one, never half of each. A list with
// gaps keeps them as null, which the readers take for unset.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

class LocalStorage {
public:
    // A failure is reported and leaves the previous value in place; the same bytes are not
    // written again.
    static void save(const nlohmann::json& data, std::string_view filename);
    // None when there is no such file, silently: that is a new installation. None as well for
    // content that does not read, which is reported and kept beside as NAME.damaged.
    static std::optional<nlohmann::json> load(std::string_view filename);
};
