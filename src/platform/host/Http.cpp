/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own and
 * without blocking the frame. start() puts each request in a map under a new id, advance() moves
 * the transfers on and marks those that ended, and update() takes the finished ones out and calls
 * back. Results therefore arrive only from update(), even for a request that failed at once.
 * Taking a request out of the map is also how it is cancelled, since its destructor stops the
 * transfer.
 */
#include "platform/host/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

// curl holds raw pointers to this object, its body and its error buffer, so it cannot be copied
// and stays at one address from start to end.
struct Request {
    std::uint64_t id = 0;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;  // none for a request that ended before it started
    std::string body;      // the transfer reads it in place, so it lives as long as the request
    Http::Callback done;
    Guard owner;
    HttpResult result;
    bool finished = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() {
        if (!easy) return;
        // The handle leaves the multi before it is freed. Both happen before the members go, so
        // curl no longer holds the buffers when they are released.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void fail(HttpError error, std::string text) {
        result.error = error;
        result.errorText = std::move(text);
        finished = true;
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Request>> requests;  // ordered, so results go out in order
    // Starts at 1 because an HttpRequest with id 0 stands for no request. Ids are not used again,
    // so an old HttpRequest cannot cancel a newer request.
    std::uint64_t nextId = 1;
    bool updating = false;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        // The requests take their handles out of the multi, so they must go while it still exists.
        requests.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

State& state() {
    static State s;
    return s;
}

// curl calls this for each piece that arrives, so the body grows bit by bit. Returning any other
// number than the bytes given would make curl break off the transfer.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = static_cast<Request*>(user)->result.body;
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

// Sorts curl's many codes into the few kinds that callers tell apart. An answer that breaks off
// halfway counts as refused, and a certificate problem as security, not as a missing connection.
HttpError kindOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return HttpError::noConnection;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return HttpError::refused;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpError::security;
        default: return HttpError::other;
    }
}

// An answer such as 404 is a completed transfer: it sets the status but no error. A transfer that
// breaks off after its headers has both, the status received and the error.
void finish(Request& r, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    r.result.status = static_cast<int>(status);
    r.finished = true;
    // The buffer holds curl's detailed text when there is one; otherwise the general text for the
    // code is used.
    if (code != CURLE_OK) r.fail(kindOf(code), r.errorBuffer[0] ? r.errorBuffer : curl_easy_strerror(code));
}

HttpRequest start(const std::string& url, const std::string* postBody, Http::Callback done, Guard owner,
                  double timeoutSeconds) {
    State& s = state();
    auto r = std::make_unique<Request>();
    r->id = s.nextId++;
    r->multi = s.multi;
    r->done = std::move(done);
    r->owner = std::move(owner);
    if (postBody) r->body = *postBody;

    // Without a server address the game plays offline; its requests fail as they would in a tunnel.
    if (!url.empty()) r->easy = curl_easy_init();
    if (url.empty()) {
        // The failed request still goes into the map below, so its callback runs from update() and
        // not before the caller has its HttpRequest.
        r->fail(HttpError::noConnection, "No server address is set");
    } else if (!r->easy) {
        r->fail(HttpError::other, "Couldn't start a request");
    } else {
        CURL* e = r->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // Lets advance() find the request from its easy handle. The pointer stays good when the
        // unique_ptr moves into the map, since the object itself does not move.
        curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorBuffer);
        // Keeps curl from using signals for its timeouts, which would reach the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Covers the whole transfer, from connecting to the last byte: 2.5 becomes 2500. Anything
        // under a millisecond is cut to 0, which curl takes as no limit.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "tarvolin");
        if (postBody) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body.c_str());
            // With the length given, curl does not look for a terminating zero, so a body may hold
            // any bytes or be empty.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body.size()));
        }
        if (curl_multi_add_handle(s.multi, e) != CURLM_OK)
            r->fail(HttpError::other, "Couldn't queue a request");
    }
    const std::uint64_t id = r->id;
    s.requests.emplace(id, std::move(r));
    return HttpRequest(id);
}

}  // namespace

// The callback will not run. Cancelling a request that has already been delivered does nothing.
void HttpRequest::cancel() const {
    if (id_ != 0) state().requests.erase(id_);
}

bool HttpRequest::active() const { return id_ != 0 && state().requests.count(id_) > 0; }

HttpRequest Http::post(const std::string& url, const HttpFields& fields, Callback done, Guard owner,
                       double timeoutSeconds) {
    const std::string body = formEncode(fields);
    return start(url, &body, std::move(done), std::move(owner), timeoutSeconds);
}

HttpRequest Http::get(const std::string& url, Callback done, Guard owner, double timeoutSeconds) {
    return start(url, nullptr, std::move(done), std::move(owner), timeoutSeconds);
}

namespace {

// Moves the transfers on without waiting and marks those that ended; hands out nothing.
void advance(State& s) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* r = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &r);
        // finish() only marks the request. Removing its handle here would invalidate the message
        // still being read.
        if (r) finish(*r, message->data.result);
    }
}

}  // namespace

// Waits until every request has ended or the time is up, but calls nobody back; the results wait
// for update(). With no requests it returns after the first pass.
void Http::settle(double maxSeconds) {
    State& s = state();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (;;) {
        advance(s);
        const bool allEnded = std::all_of(s.requests.begin(), s.requests.end(),
                                          [](const auto& entry) { return entry.second->finished; });
        if (allEnded || std::chrono::steady_clock::now() >= end) return;
        // Sleeps until a socket is ready or 5 ms have passed, so the loop neither spins nor
        // overshoots the limit by much.
        curl_multi_poll(s.multi, nullptr, 0, 5, nullptr);
    }
}

void Http::update() {
    State& s = state();
    // A callback that calls update() again gets nothing done, so callbacks do not nest.
    if (s.updating) return;
    s.updating = true;
    advance(s);

    // The ids are collected first because callbacks can change the map. They come in the order of
    // starting: if 4 and 5 have both ended, 4 goes first even if 5 was quicker. Requests started
    // by a callback wait for a later update().
    std::vector<std::uint64_t> ready;
    for (const auto& [id, r] : s.requests) {
        if (r->finished) ready.push_back(id);
    }
    // A callback may cancel or start requests; each id is looked up again.
    for (const std::uint64_t id : ready) {
        auto it = s.requests.find(id);
        if (it == s.requests.end()) continue;
        // Out of the map before the call, so the request is no longer active() inside its own
        // callback, and cancelAll() there cannot destroy the result being read.
        std::unique_ptr<Request> r = std::move(it->second);
        s.requests.erase(it);
        if (r->done && r->owner.alive()) r->done(r->result);
    }
    s.updating = false;
}

// Counts finished requests whose callback is still due; unfinished() leaves those out.
std::size_t Http::pending() { return state().requests.size(); }
std::size_t Http::unfinished() {
    const State& s = state();
    return static_cast<std::size_t>(std::count_if(s.requests.begin(), s.requests.end(),
                                                  [](const auto& entry) { return !entry.second->finished; }));
}
void Http::cancelAll() { state().requests.clear(); }

// Writes name=value pairs joined by &, in the order of the fields. "a b" becomes a+b, and the byte
// 0xE9 becomes %E9.
std::string Http::formEncode(const HttpFields& fields) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    auto escape = [](std::string& out, const std::string& text) {
        for (const char ch : text) {
            // A plain char may be negative, and its shifted value would then index before the
            // start of HEX.
            const auto c = static_cast<unsigned char>(ch);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~') {
                out += ch;
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        escape(body, name);
        body += '=';
        escape(body, value);
    }
    return body;
}
