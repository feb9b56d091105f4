#pragma once
// Runs fn(index, worker) for every index below count on up to `threads` threads. The first
// exception thrown is rethrown once every thread has stopped.

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

template <typename Fn>
void parallelFor(std::size_t count, unsigned threads, Fn&& fn) {
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex mutex;
    auto work = [&](unsigned worker) {
        for (;;) {
            const std::size_t i = next++;
            if (i >= count) return;
            try {
                fn(i, worker);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    if (threads == 1) {
        work(0);
    } else {
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
        for (auto& t : pool) t.join();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
