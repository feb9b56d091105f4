/*
 * Decides which jobs are out of date by comparing a hash of each job's key with the stamps of the
 * last bake, then runs those jobs in parallel and saves the new stamps. The order matters: jobs
 * are loaded first, outputs no longer wanted are deleted next, and only then are stale jobs run.
 * Worker threads share the stamps and the report, which one mutex guards.
 */
#include "Baker.h"

#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "Error.h"
#include "Files.h"
#include "Manifest.h"
#include "Parallel.h"

namespace bake {

namespace {

using json = nlohmann::json;
using Stamps = std::map<std::string, std::string>;

// A missing, malformed or oddly shaped stamp file gives an empty map, which makes every job that
// has outputs stale. Parsing with exceptions turned off yields a discarded value, and that fails
// the is_object test.
Stamps readStamps(const fs::path& file) {
    Stamps stamps;
    std::error_code ec;
    if (!fs::exists(file, ec)) return stamps;
    const json doc = json::parse(readFile(file), nullptr, false);
    if (!doc.is_object() || !doc.contains("outputs") || !doc["outputs"].is_object()) return stamps;
    for (const auto& [path, key] : doc["outputs"].items())
        if (key.is_string()) stamps[path] = key.get<std::string>();
    return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
    json doc{{"version", 1}, {"outputs", json::object()}};
    for (const auto& [path, key] : stamps) doc["outputs"][path] = key;
    writeFileAtomic(file, doc.dump(1) + "\n");
}

}  // namespace

BakeReport runBake(const BakeOptions& options) {
    BakeReport report;
    const unsigned threads =
        options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    const fs::path stampFile = options.out / kStampFile;
    Stamps stamps = readStamps(stampFile);

    FileHashes hashes;
    std::vector<Job> jobs;
    try {
        jobs = loadJobs({options.content, options.sox, options.soundFont, threads}, hashes);
    } catch (const BakeError& e) {
        report.errors.push_back(e.what());
        // Leaving here keeps old outputs and stamps untouched; going on with an empty job list
        // would delete everything earlier bakes made.
        return report;
    } catch (const std::exception& e) {
        report.errors.push_back((options.content / "manifest").string() + ": " + e.what());
        return report;
    }

    std::vector<std::size_t> stale;
    std::set<std::string> wanted;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        const std::string key = Hasher().add(job.key).hex();
        bool fresh = !options.force;
        for (const std::string& out : job.outputs) {
            wanted.insert(out);
            std::error_code ec;
            auto it = stamps.find(out);
            // A job is skipped only if each of its outputs has the current key and still exists.
            // With two outputs and one deleted by hand, the whole job runs again.
            fresh = fresh && it != stamps.end() && it->second == key &&
                    fs::is_regular_file(options.out / out, ec);
        }
        report.outputs += static_cast<int>(job.outputs.size());
        if (fresh)
            ++report.upToDate;
        else
            stale.push_back(i);
    }

    // Whatever an earlier bake made that nothing makes now goes; files it never made stay.
    for (auto it = stamps.begin(); it != stamps.end();) {
        if (wanted.count(it->first)) {
            ++it;
            continue;
        }
        std::error_code ec;
        if (fs::remove(options.out / it->first, ec)) ++report.removed;
        it = stamps.erase(it);
    }

    std::mutex mutex;
    // Making and writing files happens outside the lock, so slow jobs overlap; the lock covers
    // only the shared stamps and report.
    parallelFor(stale.size(), threads, [&](std::size_t n, unsigned) {
        const Job& job = jobs[stale[n]];
        const std::string key = Hasher().add(job.key).hex();
        try {
            std::vector<OutputFile> files = job.make();
            for (const OutputFile& file : files) writeFileAtomic(options.out / file.path, file.bytes);
            std::lock_guard lock(mutex);
            // Stamps are set after every file is written, so a job that fails halfway is not taken
            // for fresh.
            for (const std::string& out : job.outputs) stamps[out] = key;
            report.bakedLabels.push_back(job.label);
            ++report.baked;
            if (options.verbose) std::cout << "bake: made " << job.label << "\n";
        } catch (const BakeError& e) {
            std::lock_guard lock(mutex);
            // Dropping the old stamps makes the next bake try this job again, even if its inputs
            // are unchanged.
            for (const std::string& out : job.outputs) stamps.erase(out);
            report.errors.push_back(e.what());
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            for (const std::string& out : job.outputs) stamps.erase(out);
            report.errors.push_back(job.label + ": " + e.what());
        }
    });
    // One broken drawing can fail several outputs with the same line; it is said once.
    std::sort(report.errors.begin(), report.errors.end());
    // Sorting first brings equal lines together for unique, and makes the report independent of
    // thread timing.
    report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
    std::sort(report.bakedLabels.begin(), report.bakedLabels.end());
    try {
        writeStamps(stampFile, stamps);
    } catch (const BakeError& e) {
        report.errors.push_back(e.what());
    }
    return report;
}

}  // namespace bake
