/*
 * The constructor binds and listens before it starts the worker thread, so a client may connect as
 * soon as the object exists. That thread takes one connection at a time and handles it to its end,
 * so requests are noted in the order they were accepted. The notes are shared with the test's
 * thread under a mutex, while an atomic flag ends both the accept loop and a request that is only
 * half read. The destructor sets the flag and joins before it closes sockets.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the transport: it notes what each request
// sent, then answers with a set reply, never answers, or hangs up at once.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    enum class Mode { answer, silent, hangUp };
    struct Seen {
        std::string head;  // request line and headers
        std::string body;
    };

    explicit LoopbackServer(Mode mode = Mode::answer, int status = 200, std::string reply = "{}")
        : mode_(mode), status_(status), reply_(std::move(reply)) {
        listener_ = bindAnyPort(port_);
        ::listen(listener_, 16);
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // Joined first: the worker polls listener_ and fills held_ without a lock, so both may be
        // touched here only once it has ended.
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Hands out a copy made under the lock, so the caller can look through it while the worker
    // adds more.
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // A port that nothing listens on: taken from the system, then let go.
    static int closedPort() {
        int port = 0;
        ::close(bindAnyPort(port));
        return port;
    }

private:
    static int bindAnyPort(int& port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port stays 0 and the system picks a free one at bind.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot bind a loopback port");
        socklen_t size = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        return fd;
    }

    // Waits at most 10 ms, so the loops that call it look at stop_ again soon even when nothing
    // arrives.
    bool readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 10) > 0;
    }

    void run() {
        while (!stop_) {
            if (!readable(listener_)) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0) serve(fd);
        }
    }

    void serve(int fd) {
        if (mode_ == Mode::hangUp) {
            ::close(fd);
            return;
        }
        std::string data;
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        char buffer[4096];
        while (!stop_) {
            // The 4 is the blank line that ends the head: with headEnd 60 and 5 bytes wanted, the
            // request is whole at 69 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
            if (!readable(fd)) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headEnd == std::string::npos) {
                headEnd = data.find("\r\n\r\n");
                const auto at = data.find("Content-Length: ");
                // A match past the head would be body text. 16 is the length of the text searched
                // for; without that header wanted stays 0 and the request ends with its head.
                if (headEnd != std::string::npos && at != std::string::npos && at < headEnd)
                    wanted = std::stoul(data.substr(at + 16));
            }
        }
        // The client stopped before the blank line: what came counts as head, and the body is
        // empty.
        if (headEnd == std::string::npos) headEnd = data.size();
        {
            // Noted before the answer goes out, so a test that holds the reply finds its request
            // in seen().
            std::lock_guard lock(mutex_);
            seen_.push_back(
                {data.substr(0, headEnd), data.size() > headEnd + 4 ? data.substr(headEnd + 4) : ""});
        }
        if (mode_ == Mode::silent) {
            // Left open until the destructor, so the client sees neither an answer nor a close.
            held_.push_back(fd);
            return;
        }
        const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                   " Set\r\nContent-Length: " + std::to_string(reply_.size()) +
                                   "\r\nConnection: close\r\n\r\n" + reply_;
        (void)!::write(fd, answer.data(), answer.size());
        ::close(fd);
    }

    const Mode mode_;
    const int status_;
    const std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::thread thread_;
};
