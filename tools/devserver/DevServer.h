#pragma once
// The stand-in game server: every path of the game's protocol, the challenge pictures and the
// two Facebook Graph requests, in memory, on 127.0.0.1 only. A test starts one on a free port
// inside its own process and can make the next replies come late, break off, fail with HTTP
// 500, arrive garbled or be replaced outright, or hold replies back and let them go in any
// order; `make devserver` runs one with sample players.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevFacebook.h"
#include "devserver/DevWorld.h"

namespace devserver {

class DevServer {
public:
    static constexpr int DEFAULT_PORT = 8780;
    // Where the Graph requests are answered, below the server's address.
    static constexpr std::string_view GRAPH_PREFIX = "/graph";
    static constexpr std::string_view SCREENSHOTS = "/web/screenshots/";
    // How long the game waits for a reply; one that takes longer reaches nobody.
    static constexpr std::chrono::seconds GAME_TIMEOUT{15};

    enum class Fault {
        delay,     // answers after the given time
        drop,      // sends the head of the reply and hangs up
        error500,  // answers HTTP 500 with a page of text
        garble,    // cuts the reply's body in half and ends it with bytes that are not UTF-8
    };

    // A request as it arrived, decoded; tokens included, so that a test can check them.
    struct Seen {
        std::string method, path;
        Form fields;
    };

    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // 0 takes any free port. False when the port cannot be had.
    bool start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string url() const;
    std::string graphUrl() const { return url() + std::string(GRAPH_PREFIX); }

    // Three players with passwords, a few public games and gifts, and two Facebook accounts.
    void addSamples();

    // The next count replies suffer the fault, in the order the faults were asked for.
    void inject(Fault fault, int count = 1, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // The next reply is these bytes, whatever was asked; the game does not see the request.
    void replyNext(std::string body);
    void clearFaults();

    // When a held request is carried out: as it comes, so that only its reply waits (a reply
    // lost on the way back), or when it is released as it is, so that the whole request waits
    // (a slow server); released with a fault or with other bytes, it is then never carried out.
    enum class Carry { atOnce, onRelease };
    // The next count requests (to that path, when path is not empty) are held until released;
    // a held reply never goes by itself. A held reply takes no fault of inject(): it suffers the
    // one it is released with.
    void hold(int count = 1, std::string path = {}, Carry carry = Carry::atOnce);
    // How many replies are held now, and the paths they answer, first held first.
    std::vector<std::string> held() const;
    // Sends the held reply at that index (0: the first held) as it is, or suffering a fault
    // (drop, error500, garble), or replaced by these bytes. An index beyond the held replies
    // does nothing. A delay is the same as no fault: the reply has waited already.
    void release(std::size_t index = 0, std::optional<Fault> fault = {});
    void release(std::size_t index, std::string body);
    void releaseAll();

    std::vector<Seen> requests() const;
    std::vector<Seen> requests(std::string_view path) const;
    void clearRequests();

    // Reads or changes the game or the Facebook stand-in while no request is being answered.
    template <class F>
    auto withWorld(F f) {
        std::lock_guard lock(mutex_);
        return f(world_);
    }
    template <class F>
    auto withFacebook(F f) {
        std::lock_guard lock(mutex_);
        return f(facebook_);
    }

private:
    struct Planned {
        Fault fault = Fault::delay;
        std::chrono::milliseconds delay{0};
        std::optional<std::string> body;  // set for a replaced reply
    };
    struct Answer {
        int status = 200;
        std::string body, contentType = "application/json";
    };
    struct Hold {
        int count = 0;
        std::string path;
        Carry carry = Carry::atOnce;
    };
    // A reply waiting for its release, and what it is to suffer then.
    struct Held {
        std::string path;
        bool released = false;
        Planned outcome;
    };
    struct Impl;

    Answer answer(const std::string& method, const std::string& path, const Form& fields, int request);
    // Tells the ledger when the game cannot know what became of a request's journal.
    void noteDelivery(int request, bool carriedOut, const Planned& plan, const std::string& path,
                      const Form& fields, std::chrono::steady_clock::time_point arrived);
    std::optional<Planned> nextFault();
    std::optional<Carry> takeHold(const std::string& path);
    void releaseWith(std::size_t index, Planned outcome);

    std::unique_ptr<Impl> impl_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int port_ = 0;
    DevWorld world_;
    DevFacebook facebook_;
    std::deque<Planned> faults_;
    std::deque<Hold> holds_;
    std::deque<std::shared_ptr<Held>> held_;
    int requestCount_ = 0;
    std::vector<Seen> seen_;
};

}  // namespace devserver
