#pragma once
// Whole values kept in small files of the storage directory, one value to a file, as JSON text:
// the user record, the preferences and the change journal. A save replaces the file safely, so
// a kill or a full disk leaves the old value or the new one, never half of each. A list with
// gaps keeps them as null, which the readers take for unset. What a file last held, as read or
// written here, is kept in memory, so that a save compares without reading the disk.

#include <initializer_list>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

class LocalStorage {
public:
    // Where a save of several files keeps all of them until each is in place.
    static constexpr std::string_view JOINT_FILE = "joint.sav";

    struct Value {
        std::string_view filename;
        const nlohmann::json& data;
    };

    // A failure is reported and leaves the previous value in place; the same bytes are not
    // written again.
    static void save(const nlohmann::json& data, std::string_view filename);
    // Saves several files as one change: a kill or a full disk at any moment leaves all of them
    // as they were or, once finish() has run at the next start, all as they became. When more than
    // one file changes, every value is first written to the joint file, which is taken away once
    // each file holds its value.
    static void saveTogether(std::initializer_list<Value> values);
    // Completes a joint save that a kill or a full disk interrupted, before anything is loaded.
    static void finish();
    // None when there is no such file, silently: that is a new installation. None as well for
    // content that does not read, which is reported and kept beside as NAME.damaged.
    static std::optional<nlohmann::json> load(std::string_view filename);
};
