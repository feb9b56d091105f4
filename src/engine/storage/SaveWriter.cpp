/*
 * Carries saves to the disk through a queue and one worker thread. add() queues a job or folds it
 * into the last, release() lets the thread take what is queued, and run() passes the jobs one by
 * one to work() and keeps its reports for takeReports(). One mutex guards the queue, the flags,
 * the reports and the remembered file contents that let unchanged files be skipped. It is let go
 * during disk work, and the helpers of work() lock it themselves, so they must be called without
 * it.
 */
#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/host/Files.h"

namespace {

using Lock = std::unique_lock<std::mutex>;

std::string keyOf(const std::filesystem::path& dir, std::string_view name) { return (dir / name).string(); }

bool names(const std::vector<SaveWriter::File>& files, std::string_view name) {
    return std::any_of(files.begin(), files.end(),
                       [&](const SaveWriter::File& f) { return f.first == name; });
}

bool within(const std::vector<SaveWriter::File>& some, const std::vector<SaveWriter::File>& all) {
    return std::all_of(some.begin(), some.end(),
                       [&](const SaveWriter::File& f) { return names(all, f.first); });
}

}  // namespace

SaveWriter& SaveWriter::instance() {
    static SaveWriter writer;
    return writer;
}

SaveWriter::~SaveWriter() {
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and
        // falling asleep. A job in progress is completed before the join returns, but queued ones
        // are dropped; waitUntilIdle() beforehand gets them written.
        const Lock lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t SaveWriter::add(Job job, bool release) {
    std::uint64_t id = 0;
    {
        const Lock lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        Job* last = queue_.empty() ? nullptr : &queue_.back();
        // Only the last waiting job is a candidate, which keeps the order towards saves of other
        // files. A job the thread has taken is off the queue already, so its bytes cannot change
        // under it.
        const bool foldable =
            last && last->kind != Kind::finish && job.kind != Kind::finish && last->dir == job.dir;
        if (foldable && within(last->files, job.files)) {
            // The later save holds every file of the waiting one: its bytes replace them all.
            if (job.kind == Kind::together) last->kind = Kind::together;
            last->files = std::move(job.files);
            id = last->id;
        } else if (foldable && within(job.files, last->files)) {
            // With a and b waiting and a new save of b, only b's bytes are replaced and a's stay.
            // The search below cannot fail, as within() has found every name.
            for (auto& [name, bytes] : job.files) {
                const auto it = std::find_if(last->files.begin(), last->files.end(),
                                             [&](const File& f) { return f.first == name; });
                it->second = std::move(bytes);
            }
            id = last->id;
        } else {
            id = job.id = nextId_++;
            queue_.push_back(std::move(job));
        }
        // A count from the front, so releasing this job also releases those held back before it:
        // two held jobs and a released third give 3.
        if (release) released_ = queue_.size();
    }
    if (release) wake_.notify_one();
    return id;
}

void SaveWriter::release() {
    {
        const Lock lock(mutex_);
        released_ = queue_.size();
    }
    wake_.notify_one();
}

bool SaveWriter::idle() {
    const Lock lock(mutex_);
    // The job being worked on is no longer in the queue, so an empty queue alone does not mean
    // that all is written.
    return queue_.empty() && !busy_;
}

bool SaveWriter::waitUntilIdle(std::optional<double> seconds) {
    // Held-back jobs would otherwise never be taken and an unlimited wait would not end. It takes
    // the mutex itself, so it has to come before the lock below.
    release();
    Lock lock(mutex_);
    const auto isIdle = [this] { return queue_.empty() && !busy_; };
    if (!seconds) {
        done_.wait(lock, isIdle);
        return true;
    }
    return done_.wait_for(lock, std::chrono::duration<double>(*seconds), isIdle);
}

std::vector<SaveWriter::Report> SaveWriter::takeReports() {
    const Lock lock(mutex_);
    std::vector<Report> taken;
    taken.swap(reports_);
    return taken;
}

void SaveWriter::learn(const std::filesystem::path& dir, std::string_view name,
                       std::optional<std::string> bytes) {
    const Lock lock(mutex_);
    disk_.insert_or_assign(keyOf(dir, name), std::move(bytes));
}

void SaveWriter::forget(const std::filesystem::path& dir, std::string_view name) {
    const Lock lock(mutex_);
    disk_.erase(keyOf(dir, name));
}

void SaveWriter::run() {
    Lock lock(mutex_);
    for (;;) {
        // released_ never exceeds the queue's length, so a count above 0 means that there is a
        // front job to take.
        wake_.wait(lock, [this] { return stop_ || released_ > 0; });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        --released_;
        busy_ = true;
        // The frame can go on queueing saves while the disk is slow.
        lock.unlock();
        Report report = work(job);
        lock.lock();
        // Stored under the same lock that clears busy_, so whoever finds the writer idle also
        // finds the report of its last job.
        reports_.push_back(std::move(report));
        busy_ = false;
        if (queue_.empty()) done_.notify_all();
    }
}

bool SaveWriter::holds(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
    const std::string key = keyOf(dir, name);
    {
        const Lock lock(mutex_);
        // A file known to be missing has an entry without bytes, which equals no text, not even an
        // empty one.
        if (const auto it = disk_.find(key); it != disk_.end()) return it->second == bytes;
    }
    auto there = Files::readTextIn(dir, name);
    const bool same = there == bytes;
    const Lock lock(mutex_);
    disk_.insert_or_assign(key, std::move(there));
    return same;
}

bool SaveWriter::write(const std::filesystem::path& dir, const File& file, Report& report) {
    const auto& [name, bytes] = file;
    const FileResult result = Files::writeIn(dir, name, bytes);
    const Lock lock(mutex_);
    if (!result.ok()) {
        // What the file holds is no longer certain, so the next comparison reads it from the disk.
        disk_.erase(keyOf(dir, name));
        report.failed.push_back(name);
        report.errors.push_back("Couldn't save local data:  filename: " + name + " e:" + result.error);
        return false;
    }
    disk_.insert_or_assign(keyOf(dir, name), bytes);
    return true;
}

// Writes each file of a joint save that does not hold its value yet and then takes the joint file
// away; a failure leaves it for the next start.
void SaveWriter::complete(const std::filesystem::path& dir, const std::vector<File>& files, Report& report) {
    bool all = true;
    // write() stands before "&& all", so one failure does not keep the remaining files from being
    // tried.
    for (const File& file : files)
        if (!holds(dir, file.first, file.second)) all = write(dir, file, report) && all;
    if (!all) return;
    const FileResult removed = Files::deleteIn(dir, JOINT_FILE);
    if (!removed.ok()) {
        forget(dir, JOINT_FILE);
        report.errors.push_back("Couldn't finish a joint save: " + removed.error);
        return;
    }
    learn(dir, JOINT_FILE, std::nullopt);
}

SaveWriter::Report SaveWriter::work(const Job& job) {
    Report report{job.id, job.dir, job.kind, {}, {}, {}};
    const std::filesystem::path& dir = job.dir;
    switch (job.kind) {
        case Kind::one:
            for (const File& file : job.files)
                if (!holds(dir, file.first, file.second)) write(dir, file, report);
            break;
        case Kind::together: {
            // holds() remembers what it reads, so the second comparison further down need not read
            // the files again.
            const auto changed = std::count_if(job.files.begin(), job.files.end(),
                                               [&](const File& f) { return !holds(dir, f.first, f.second); });
            // An unfinished joint save would bring older values back at the next start, so once
            // there is one, every save goes through a new one.
            const bool unfinished = Files::existsIn(dir, JOINT_FILE);
            if (changed == 0 && !unfinished) break;
            // A single differing file needs no joint file, as there is no second one it could fall
            // out of step with. If only one of two files changed, this costs one write instead of
            // a joint file, a write and a deletion.
            if (changed == 1 && !unfinished) {
                for (const File& file : job.files)
                    if (!holds(dir, file.first, file.second)) write(dir, file, report);
                break;
            }
            nlohmann::json joint = nlohmann::json::object();
            for (const auto& [name, bytes] : job.files) joint[name] = bytes;
            // The joint file has to be in place before any of the files is touched: a kill during
            // the replacements then leaves every new value readable in it. If it cannot be
            // written, the files keep their old contents.
            if (!write(dir, {std::string(JOINT_FILE), joint.dump()}, report)) break;
            complete(dir, job.files, report);
            break;
        }
        case Kind::finish: {
            const auto bytes = Files::readTextIn(dir, JOINT_FILE);
            // No joint file means that no joint save was left open.
            if (!bytes) break;
            std::vector<File> files;
            // The joint file is only ever renamed into place whole; one that does not read is not ours.
            const auto joint = nlohmann::json::parse(*bytes, nullptr, false);
            if (joint.is_object()) {
                // What this process remembers of the files says nothing of what a kill left on the disk.
                for (const auto& [name, text] : joint.items()) {
                    if (!text.is_string()) continue;
                    forget(dir, name);
                    files.emplace_back(name, text.get<std::string>());
                }
                report.notes.push_back("Finishing an interrupted save of " + std::to_string(files.size()) +
                                       " files");
            } else {
                report.errors.emplace_back("Couldn't finish a joint save: the joint file does not read");
            }
            // Files that were replaced before the interruption already match and are skipped: if a
            // was done and b was not, only b is written. With an unreadable joint file the list is
            // empty, so this goes straight to deleting it.
            complete(dir, files, report);
            break;
        }
    }
    return report;
}
