#pragma once
// HTTP and HTTPS that never hold up a frame. Requests run in the background and move only when
// the frame loop calls update(), which is also the only place their results are handed out, so
// a reply never arrives in the middle of other work. A result goes to a callback bound to its
// owner and is dropped unrun once that owner has ended.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

enum class HttpError {
    none,
    noConnection,  // no address to ask, the host is unknown, or nothing answers at the port
    refused,       // the server took the connection and closed it before a whole answer
    timeout,
    security,  // the server's certificate or the secure channel failed
    other,
};

struct HttpResult {
    HttpError error = HttpError::none;
    std::string errorText;  // empty when error is none
    int status = 0;         // the reply's status code; 0 when no reply came
    std::vector<std::uint8_t> body;

    // A reply came; its status code may still be an error of the server.
    bool ok() const { return error == HttpError::none; }
    std::string text() const { return {body.begin(), body.end()}; }
};

// Form variables in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Names one request in flight; cancelling one that has ended does nothing.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::uint64_t id) : id_(id) {}
    void cancel() const;
    bool active() const;

private:
    std::uint64_t id_ = 0;
};

class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;

    static constexpr double DEFAULT_TIMEOUT_SECONDS = 30;

    // A POST whose body is the fields, form-encoded. An empty url fails as no connection. The
    // time-out is the whole time the request may take.
    static HttpRequest post(const std::string& url, const HttpFields& fields, Callback done, Guard owner = {},
                            double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);
    static HttpRequest get(const std::string& url, Callback done, Guard owner = {},
                           double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);

    // Moves every request on as far as it goes without waiting, then hands out what ended.
    static void update();
    // Waits until every request in flight has ended, or the time is up, and hands out nothing:
    // the next update() then hands out all of them, whatever the network's speed.
    static void settle(double maxSeconds);
    // Requests that have not been handed out yet.
    static std::size_t pending();
    // Requests whose reply has not come yet.
    static std::size_t unfinished();
    // Drops every request unrun, as at the end of the application.
    static void cancelAll();

    // application/x-www-form-urlencoded: letters, digits and -._~ stay, a blank becomes '+'.
    static std::string formEncode(const HttpFields& fields);
};
