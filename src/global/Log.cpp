/*
 * Routes messages to one print function and errors to a list of listeners. Messages pass through
 * Log::print, while Log::error stores the error and tells the listeners without printing it. The
 * print function, the list and the last error are function-local statics, made on first use.
 */
#include "global/Log.h"

#include <algorithm>

namespace {

struct Listener {
    int handle;
    Log::ErrorListener fn;
    Guard owner;
};

Log::PrintCallback& printCallback() {
    static Log::PrintCallback cb;
    return cb;
}

std::vector<Listener>& listeners() {
    static std::vector<Listener> list;
    return list;
}

LoggedError& last() {
    static LoggedError e;
    return e;
}

// Counts up from 1 and is not wound back on removal, so an old handle passed to
// removeErrorListener finds nothing.
int nextHandle = 1;

// "void SomeClass::method(int)" gives "SomeClass::method".
std::string functionName(const char* signature) {
    std::string s = signature;
    const auto paren = s.find('(');
    if (paren != std::string::npos) s.erase(paren);
    // Must follow the cut at the parenthesis: in "void A::b(int x)" the last space would otherwise
    // lie among the parameters and leave "x)".
    const auto space = s.rfind(' ');
    if (space != std::string::npos) s.erase(0, space + 1);
    return s;
}

}  // namespace

void Log::print(std::string_view message, bool condition) {
    if (condition && printCallback()) printCallback()(std::string(message));
}

void Log::warn(std::string_view message) { print("2:" + std::string(message), true); }

LoggedError Log::error(std::string_view message) {
    last() = LoggedError{"Error", std::string(message)};
    // A copy, since a listener that reports an error itself overwrites last() while others still
    // wait for this one.
    LoggedError value = last();
    // Listeners may remove themselves or others while they are told.
    const auto snapshot = listeners();
    for (const auto& l : snapshot) {
        // The snapshot still holds listeners removed during this loop, so the live list decides.
        // One added meanwhile hears only later errors.
        const bool stillThere = std::any_of(listeners().begin(), listeners().end(),
                                            [&](const Listener& x) { return x.handle == l.handle; });
        if (stillThere && l.owner.alive()) l.fn(value);
    }
    return value;
}

void Log::setPrintCallback(PrintCallback callback) { printCallback() = std::move(callback); }
bool Log::hasPrintCallback() { return static_cast<bool>(printCallback()); }

int Log::addErrorListener(ErrorListener listener, Guard owner) {
    listeners().push_back({nextHandle, std::move(listener), std::move(owner)});
    return nextHandle++;
}

void Log::removeErrorListener(int handle) {
    auto& list = listeners();
    auto it = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.handle == handle; });
    if (it != list.end()) list.erase(it);
}

const LoggedError& Log::lastError() { return last(); }

void error(std::string_view message, std::source_location where) {
    Log::error(functionName(where.function_name()) + ": " + std::string(message));
}

void warn(std::string_view message) { Log::warn(message); }

void logf(std::string_view name, const std::vector<std::string>& args, bool condition) {
    // Tested before the line is built, so a topic that is off costs no string work.
    if (!condition || !Log::hasPrintCallback()) return;
    // The call and its argument list print as one list of two: "name,a,b", or "name," for no arguments.
    std::string line = std::string(name) + ",";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ',';
        line += args[i];
    }
    Log::print(line, condition);
}

void traceServerData(std::string_view handler) { logf(handler, {}, Log::CND_SERVER_DATA); }
