#include "devserver/DevServer.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

namespace devserver {

namespace {
// The length a dropped reply announces before the line goes dead.
constexpr std::size_t DROPPED_LENGTH = 64;
}  // namespace

// Defined here so that the header needs no httplib include.
struct DevServer::Impl {
    httplib::Server http;
    std::thread thread;

    void serve(DevServer& owner, const httplib::Request& request, const std::string& body,
               httplib::Response& response) {
        Form fields;
        // A repeated name keeps its last value, and a field in the body overrides one of the same
        // name in the query.
        for (const auto& [name, value] : request.params) fields[name] = value;
        if (request.method == "POST") {
            for (const auto& [name, value] : decodeForm(body)) fields[name] = value;
        }
        // Taken before any hold or delay, so that the waiting counts towards GAME_TIMEOUT in
        // noteDelivery.
        const auto arrived = std::chrono::steady_clock::now();
        int number = 0;
        {
            std::lock_guard lock(owner.mutex_);
            owner.seen_.push_back({request.method, request.path, fields});
            // Numbers start at 1, which leaves 0 free to mean "between requests" in the ledger.
            number = ++owner.requestCount_;
        }
        // Holds come before faults, so a held request leaves the fault queue untouched for the
        // next one.
        if (const auto carry = owner.takeHold(request.path)) {
            bool carriedOut = false;
            const Planned outcome = serveHeld(owner, request, fields, number, *carry, response, carriedOut);
            owner.noteDelivery(number, carriedOut, outcome, request.path, fields, arrived);
            return;
        }
        const auto fault = owner.nextFault();
        if (fault && fault->fault == Fault::delay) {
            // The wait gives up the mutex, so other requests are served meanwhile, and stop() can
            // cut the delay short.
            std::unique_lock lock(owner.mutex_);
            owner.wake_.wait_for(lock, fault->delay, [&] { return owner.stopping_; });
        }
        // A broken or failed answer comes from before the game: the game never sees that request.
        if (fault && (fault->fault == Fault::drop || fault->fault == Fault::error500 || fault->body)) {
            send(Answer{}, *fault, response);
            owner.noteDelivery(number, false, *fault, request.path, fields, arrived);
            return;
        }
        // Without a fault the plan is a delay of 0, which send() leaves unaltered. A garbled
        // request also gets here, so the game does carry it out.
        const Planned plan = fault.value_or(Planned{});
        send(owner.answer(request.method, request.path, fields, number), plan, response);
        owner.noteDelivery(number, true, plan, request.path, fields, arrived);
    }

    // The game carries the request out now, or once it is released as it is; the reply waits
    // for its release, or for the end.
    static Planned serveHeld(DevServer& owner, const httplib::Request& request, const Form& fields,
                             int number, Carry carry, httplib::Response& response, bool& carriedOut) {
        // Shared, because a release removes the entry from held_ while this thread still has to
        // read its outcome.
        const auto held = std::make_shared<Held>();
        held->path = request.path;
        std::optional<Answer> a;
        // Called before the lock is taken: answer() locks the same mutex, which cannot be locked
        // twice by one thread.
        if (carry == Carry::atOnce) a = owner.answer(request.method, request.path, fields, number);
        {
            std::unique_lock lock(owner.mutex_);
            owner.held_.push_back(held);
            owner.wake_.wait(lock, [&] { return held->released || owner.stopping_; });
            // The server is stopping and nobody released this reply, so it leaves the queue itself
            // and is dropped.
            if (!held->released) {
                std::erase(owner.held_, held);
                held->outcome = Planned{Fault::drop};
            }
        }
        // Readable without the lock: the outcome is written before the wait ends, and the entry
        // has left held_, so no later release can reach it.
        const Planned& outcome = held->outcome;
        // Fault::delay without a body stands for "no fault". An onRelease request let go with
        // anything else keeps an empty answer and counts as not carried out.
        const bool asItIs = !outcome.body && outcome.fault == Fault::delay;
        if (!a && asItIs) a = owner.answer(request.method, request.path, fields, number);
        carriedOut = a.has_value();
        send(a.value_or(Answer{}), outcome, response);
        return outcome;
    }

    // The answer as it goes on the wire, after what the plan does to it.
    static void send(Answer a, const Planned& plan, httplib::Response& response) {
        // Replacement bytes win over the fault, and always go out as 200 with the JSON content
        // type.
        if (plan.body) {
            a = Answer{200, *plan.body};
        } else if (plan.fault == Fault::drop) {
            response.status = 200;
            // The provider fails at its first call, so the announced 64 bytes never come and the
            // client sees the reply break off.
            response.set_content_provider(DROPPED_LENGTH, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        } else if (plan.fault == Fault::error500) {
            a = Answer{500, "<html><body>Internal Server Error</body></html>", "text/html"};
        } else if (plan.fault == Fault::garble) {
            a.body = a.body.substr(0, a.body.size() / 2) + "\xC3\x28\xFF";
        }
        response.status = a.status;
        response.set_content(a.body, a.contentType);
    }
};

DevServer::DevServer() : impl_(std::make_unique<Impl>()) {
    // Runs inside answer(), which already holds the mutex, so it reads facebook_ directly;
    // withFacebook would lock a second time.
    world_.postExists = [this](const std::string& token, const std::string& postId) {
        return facebook_.postExists(token, postId);
    };
}

// The server thread uses this object's members, so it must have ended before they are destroyed.
DevServer::~DevServer() { stop(); }

bool DevServer::start(int port) {
    // A running server stays on its port, even when another one is asked for.
    if (impl_->thread.joinable()) return true;
    // A form is read here, not by the library, which refuses forms beyond a few kilobytes; a new
    // challenge carries its level's picture.
    impl_->http.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        impl_->serve(*this, req, body, res);
    });
    impl_->http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->serve(*this, req, std::string(), res);
    });
    // One request a connection: an idle connection kept open would hold up stop() for a second.
    impl_->http.set_keep_alive_max_count(1);
    // Binding happens on the caller's thread, so a failure can be returned and port_ is known
    // before the server thread starts.
    if (port == 0) {
        port_ = impl_->http.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
    } else if (impl_->http.bind_to_port("127.0.0.1", port)) {
        port_ = port;
    } else {
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        // A restart after stop() needs this, or every hold and delay would end at once.
        stopping_ = false;
    }
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    // A stop before the server runs would be missed by it and leave it listening for ever.
    while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DevServer::stop() {
    if (!impl_->thread.joinable()) return;
    {
        // The flag is set under the lock so that a thread about to wait cannot miss it. Waiters
        // must be woken before the join, since a handler still holding a reply would keep the
        // server thread from ending.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    impl_->http.stop();
    impl_->thread.join();
}

std::string DevServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void DevServer::inject(Fault fault, int count, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < count; ++i) faults_.push_back({fault, delay, std::nullopt});
}

void DevServer::replyNext(std::string body) {
    std::lock_guard lock(mutex_);
    // The delay of 0 is only a filler; the body is what makes serve() answer without the game.
    faults_.push_back({Fault::delay, std::chrono::milliseconds(0), std::move(body)});
}

// Replies that are already held stay held; only holds not yet used up are forgotten.
void DevServer::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    holds_.clear();
}

void DevServer::hold(int count, std::string path, Carry carry) {
    std::lock_guard lock(mutex_);
    // A count of 0 would become -1 in takeHold, miss the test for 0 and hold requests without end.
    if (count > 0) holds_.push_back({count, std::move(path), carry});
}

std::optional<DevServer::Carry> DevServer::takeHold(const std::string& path) {
    std::lock_guard lock(mutex_);
    // The oldest matching hold is used, not simply the front one: with holds for "/a" and then for
    // any path, a request to "/b" takes the second.
    const auto it = std::find_if(holds_.begin(), holds_.end(),
                                 [&](const Hold& h) { return h.path.empty() || h.path == path; });
    if (it == holds_.end()) return std::nullopt;
    const Carry carry = it->carry;
    if (--it->count == 0) holds_.erase(it);
    return carry;
}

std::vector<std::string> DevServer::held() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    paths.reserve(held_.size());
    for (const auto& h : held_) paths.push_back(h->path);
    return paths;
}

void DevServer::release(std::size_t index, std::optional<Fault> fault) {
    Planned outcome;
    // A delay falls back to the default plan, which serveHeld reads as "as it is".
    if (fault && *fault != Fault::delay) outcome.fault = *fault;
    releaseWith(index, outcome);
}

void DevServer::release(std::size_t index, std::string body) {
    releaseWith(index, Planned{Fault::delay, std::chrono::milliseconds(0), std::move(body)});
}

void DevServer::releaseWith(std::size_t index, Planned outcome) {
    {
        std::lock_guard lock(mutex_);
        // Later entries move down after a release, so releasing index 0 twice lets the first two
        // replies go.
        if (index >= held_.size()) return;
        const auto it = held_.begin() + static_cast<std::ptrdiff_t>(index);
        (*it)->outcome = std::move(outcome);
        (*it)->released = true;
        held_.erase(it);
    }
    // All waiters share one condition variable, so each is woken and checks its own flag; waking
    // just one might pick the wrong thread.
    wake_.notify_all();
}

void DevServer::releaseAll() {
    {
        std::lock_guard lock(mutex_);
        // The outcomes keep their default, so these replies go out unaltered.
        for (const auto& h : held_) h->released = true;
        held_.clear();
    }
    wake_.notify_all();
}

std::optional<DevServer::Planned> DevServer::nextFault() {
    std::lock_guard lock(mutex_);
    if (faults_.empty()) return std::nullopt;
    Planned p = faults_.front();
    faults_.pop_front();
    return p;
}

std::vector<DevServer::Seen> DevServer::requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<DevServer::Seen> DevServer::requests(std::string_view path) const {
    std::vector<Seen> out;
    // requests() returns a copy, so moving entries out of it leaves seen_ intact. It also does the
    // locking, which is why none is done here.
    for (auto& s : requests()) {
        if (s.path == path) out.push_back(std::move(s));
    }
    return out;
}

void DevServer::clearRequests() {
    std::lock_guard lock(mutex_);
    // The request counter is kept, so ledger numbers are not used twice.
    seen_.clear();
}

void DevServer::noteDelivery(int request, bool carriedOut, const Planned& plan, const std::string& path,
                             const Form& fields, std::chrono::steady_clock::time_point arrived) {
    // Whether the bytes that went out say that the journal was taken.
    bool confirms = true;
    // A replaced reply confirms only if it parses as an object whose syncResult is 1. Otherwise a
    // plain or delayed reply confirms, and a dropped, failed or garbled one does not.
    if (plan.body) {
        const auto reply = parseObject(*plan.body);
        confirms = reply && intAt(*reply, "syncResult") == 1;
    } else if (plan.fault != Fault::delay) {
        confirms = false;
    }
    // Strictly more than the limit: a reply ready after 14 seconds is in time, one after 16 is
    // late.
    const bool late = std::chrono::steady_clock::now() - arrived > GAME_TIMEOUT;
    std::lock_guard lock(mutex_);
    // Only mismatches are reported: work done that the game did not hear of, or work not done that
    // it was told of. When both sides agree, nothing is noted.
    if (carriedOut && (!confirms || late)) world_.replyLost(request);
    if (!carriedOut && confirms && !late) world_.replyConfirmedUnapplied(request, path, fields);
}

DevServer::Answer DevServer::answer(const std::string& method, const std::string& path, const Form& fields,
                                    int request) {
    std::lock_guard lock(mutex_);
    if (path.starts_with(SCREENSHOTS) && method == "GET") {
        const std::string name = path.substr(SCREENSHOTS.size());
        // "12.jpg" gives id 12. A name with another ending, or without a usable number, has no id
        // and ends in the 404 below.
        const auto id =
            name.ends_with(".jpg") ? intField({{"id", name.substr(0, name.size() - 4)}}, "id") : std::nullopt;
        const auto it = id ? world_.screenshots.find(*id) : world_.screenshots.end();
        if (it == world_.screenshots.end()) return {404, "Not Found", "text/plain"};
        return {200, std::string(it->second.begin(), it->second.end()), "image/jpeg"};
    }
    if (path.starts_with(GRAPH_PREFIX)) {
        // The prefix is cut off first, so "/graph/me" arrives as "/me". Dumping with the replace
        // handler matters because user text that is not valid UTF-8 would otherwise throw.
        if (auto a = facebook_.handle(method, path.substr(GRAPH_PREFIX.size()), fields))
            return {a->status, a->body.dump(-1, ' ', false, json::error_handler_t::replace)};
        return {404, R"({"error":{"message":"Unknown path"}})"};
    }
    if (method == "POST") {
        // The HTTP status is 200 for whatever the game replies; only a path it does not handle
        // falls through to the 404.
        if (auto reply = world_.handle(path, fields, request)) return {200, reply->envelope()};
    }
    return {404, "Not Found", "text/plain"};
}

}  // namespace devserver
