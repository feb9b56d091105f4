#pragma once
// Reads the content manifests (one JSON file per output folder) and turns every output they
// describe into a job: the files it writes, a key over everything it is made from, and the
// recipe that makes it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Files.h"

namespace bake {

struct OutputFile {
    std::string path;  // relative to the application folder, with "/" separators
    std::string bytes;
};

struct Job {
    std::string label;                 // what the progress lines call it
    std::vector<std::string> outputs;  // relative to the application folder
    std::uint64_t key = 0;             // changes whenever an input or the recipe changes
    std::function<std::vector<OutputFile>()> make;
};

struct ManifestOptions {
    std::filesystem::path content;
    std::string sox = "sox";
    std::filesystem::path soundFont;  // empty: search the system's folders
    unsigned threads = 1;             // for work inside one job
};

// Throws BakeError naming the manifest (or the missing source) on any mistake.
std::vector<Job> loadJobs(const ManifestOptions& options, FileHashes& hashes);

}  // namespace bake
