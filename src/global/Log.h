#pragma once
// The one logger. Printed messages go to a single print function (the developer console once
// rendering runs); errors are handed to listeners, never thrown and never printed. A message
// under a topic that is off costs one test. Tokens and passwords are never part of a message.

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

struct LoggedError {
    std::string kind = "Error";
    std::string message;
    std::string toString() const { return kind + ": " + message; }
};

class Log {
public:
    // Topics of messages; a caller passes its topic as the condition of print.
    static constexpr bool CND_UNDEFINED = true;
    static constexpr bool CND_ERRORS = true;
    static constexpr bool CND_WARNINGS = true;
    static constexpr bool CND_SHOT_INFO = false;
    static constexpr bool CND_1ST_COLLISION = false;
    static constexpr bool CND_COLLISIONS = false;
    static constexpr bool CND_DAMAGE = false;
    static constexpr bool CND_REMOVE_OBJ = false;
    static constexpr bool CND_ADD_OBJ = false;
    static constexpr bool CND_ABILITIES = false;
    static constexpr bool CND_SELECTION = false;
    static constexpr bool CND_INPUT = false;
    static constexpr bool CND_SERVER_DATA = true;
    static constexpr bool CND_SCREEN_HISTORY = false;
    static constexpr bool CND_SYNCHING = true;
    static constexpr bool CND_MUSIC = false;
    static constexpr bool CND_CAMERA = false;
    static constexpr bool CND_BUILDING = false;
    static constexpr bool CNF_UNFINISHED_CH = true;
    static constexpr bool CNF_FB = true;
    static constexpr bool CNF_PUSH = true;

    using PrintCallback = std::function<void(const std::string&)>;
    using ErrorListener = std::function<void(const LoggedError&)>;

    static void print(std::string_view message, bool condition = true);
    static void warn(std::string_view message);
    static LoggedError error(std::string_view message);

    static void setPrintCallback(PrintCallback callback);
    static bool hasPrintCallback();

    // Returns a handle for removal; a listener bound to an owner goes when the owner ends.
    static int addErrorListener(ErrorListener listener, Guard owner = {});
    static void removeErrorListener(int handle);
    static const LoggedError& lastError();

    // Prints nothing and yields no text; kept so that callers can name what they would show.
    static std::string traceObject() { return {}; }
};

// Reports a failure that only needs reporting; the prefix names the reporting function.
void error(std::string_view message, std::source_location where = std::source_location::current());
void warn(std::string_view message);
// Logs a call by its name with its arguments, as "name,arg1,arg2" ("name," without arguments).
void logf(std::string_view functionName, const std::vector<std::string>& args = {}, bool condition = true);
// Logs that a handler of a server reply runs, under the server-data topic.
void traceServerData(std::string_view handler);
