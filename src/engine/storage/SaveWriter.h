#pragma once
// The disk side of the local storage: one thread that writes the saved files in the order they
// were saved, each the safe way, so that the frame that saves only hands over the bytes. A save
// of several files goes through the joint file. What the thread finishes, and above all what
// failed, waits for the frame to collect it.
//
// A save still waiting for the thread may take in a later one of the same files: only the newest
// bytes need reach the disk. It is never overtaken by a later save of other files.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class SaveWriter {
public:
    enum class Kind {
        one,       // each file on its own, in place
        together,  // several files as one change, through the joint file when more than one differs
        finish,    // the completion of a joint save that an earlier process left unfinished
    };
    using File = std::pair<std::string, std::string>;  // name in the directory, bytes

    struct Job {
        std::uint64_t id = 0;
        std::filesystem::path dir;
        Kind kind = Kind::one;
        std::vector<File> files;
    };

    // What the thread did with one job, for the frame to report.
    struct Report {
        std::uint64_t job = 0;
        std::filesystem::path dir;
        Kind kind = Kind::one;
        std::vector<std::string> failed;  // the files whose bytes did not reach the disk
        std::vector<std::string> errors;
        std::vector<std::string> notes;
    };

    static constexpr std::string_view JOINT_FILE = "joint.sav";

    static SaveWriter& instance();
    ~SaveWriter();

    // Queues a job, or folds it into the last one still waiting; the id of the job that carries
    // it. A job held back waits for release().
    std::uint64_t add(Job job, bool release);
    // Lets the thread take every job queued so far.
    void release();
    // Until the thread holds nothing, or the time is up; whether it holds nothing.
    bool waitUntilIdle(std::optional<double> seconds);
    bool idle();
    std::vector<Report> takeReports();

    // What a file of the directory holds as the frame has just read it, when no job of it waits.
    void learn(const std::filesystem::path& dir, std::string_view name, std::optional<std::string> bytes);
    void forget(const std::filesystem::path& dir, std::string_view name);

private:
    SaveWriter() = default;
    void run();
    Report work(const Job& job);
    bool holds(const std::filesystem::path& dir, const std::string& name, const std::string& bytes);
    bool write(const std::filesystem::path& dir, const File& file, Report& report);
    void complete(const std::filesystem::path& dir, const std::vector<File>& files, Report& report);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::size_t released_ = 0;  // how many of the queue's first jobs the thread may take
    bool busy_ = false;
    bool stop_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Report> reports_;
    // What each file holds on the disk as far as this process knows, by full path: the bytes
    // last read or written there, or none for a file known to be missing. A file not met yet,
    // or whose write failed, has no entry and is read before it is compared.
    std::map<std::string, std::optional<std::string>, std::less<>> disk_;
    std::thread thread_;
};
