#pragma once
// Analytics that never leave the machine: every event is a line of the debug output, written
// to standard error as well when verbose. Off, it does nothing at all.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Analytics {
public:
    using Sink = std::function<void(const std::string& line)>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    Analytics() = default;
    Analytics(bool enabled, bool verbose) : enabled_(enabled), verbose_(verbose) {}

    bool enabled() const { return enabled_; }
    // Where the lines go besides standard error: the application's debug output.
    void setSink(Sink sink) { sink_ = std::move(sink); }

    // The keys are whatever the build was given; they are named in the line and go nowhere.
    void init(const std::vector<std::string>& keys);
    void setUserId(const std::string& id);
    void setAppVersion(const std::string& version);
    void startUse();
    void endUse();
    void logEvent(const std::string& name, const Params& params = {});

    // Every line written so far, oldest first, for the developer's eyes and for tests.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void write(const std::string& line);

    bool enabled_ = false, verbose_ = false;
    Sink sink_;
    std::vector<std::string> lines_;
};
