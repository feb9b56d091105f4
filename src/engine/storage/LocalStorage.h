#pragma once
// Whole values kept in small files of the storage directory, one value to a file, as JSON text:
// the user record, the preferences and the change journal. A save replaces the file safely, so
// a kill or a full disk leaves the old value or the new one, never half of each. A list with
// gaps keeps them as null, which the readers take for unset.
//
// The frame that saves only serialises the value and hands the bytes to the writer, which puts
// them on the disk in the order of the saves (SaveWriter); a load of a file whose save is still
// on its way gives the value saved. What each file holds, as read or saved here, is kept in
// memory, so that a save compares without reading the disk. A failed write is reported on a
// later frame and forgotten, so the next save writes the file again.

#include <initializer_list>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveWriter.h"

class LocalStorage {
public:
    // Where a save of several files keeps all of them until each is in place.
    static constexpr std::string_view JOINT_FILE = SaveWriter::JOINT_FILE;

    struct Value {
        std::string_view filename;
        const nlohmann::json& data;
    };

    // The same bytes as the file's newest are not saved again.
    static void save(const nlohmann::json& data, std::string_view filename);
    // Saves several files as one change: a kill or a full disk at any moment leaves all of them
    // as they were or, once finish() has run at the next start, all as they became. When more than
    // one file changes, every value is first written to the joint file, which is taken away once
    // each file holds its value.
    static void saveTogether(std::initializer_list<Value> values);
    // Completes a joint save that a kill or a full disk interrupted, before anything is loaded;
    // waits for the writer.
    static void finish();
    // None when there is no such file, silently: that is a new installation. None as well for
    // content that does not read, which is reported and kept beside as NAME.damaged.
    static std::optional<nlohmann::json> load(std::string_view filename);

    // Called once a frame: reports what the writer has finished since the last frame, failures
    // above all. On a stepped clock it first lets the writer finish every save so far.
    static void update();
    // Waits up to that long for the writer to put every save so far on the disk, as the
    // application ends or goes to the background, then reports as update() does. Whether it did.
    static bool waitForWrites(double seconds);
    // Whether a save is still on its way to the disk.
    static bool writing();
};
