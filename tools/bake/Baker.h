#pragma once
// The bake as a whole: runs the jobs whose inputs changed, records a stamp per output, and
// removes outputs that earlier bakes made and no manifest asks for any more.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    unsigned threads = 0;  // 0: one per core
    bool force = false;
    bool verbose = false;
    std::string sox = "sox";
    std::filesystem::path soundFont;
};

struct BakeReport {
    int outputs = 0;
    int baked = 0;     // jobs that ran
    int upToDate = 0;  // jobs skipped
    int removed = 0;   // stale outputs deleted
    std::vector<std::string> errors;
    std::vector<std::string> bakedLabels;
    bool ok() const { return errors.empty(); }
};

// The stamps live here, inside the application folder.
inline constexpr const char* kStampFile = ".bake-stamps.json";

BakeReport runBake(const BakeOptions& options);

}  // namespace bake
