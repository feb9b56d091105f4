#pragma once
// A pool of objects of one type, so that busy code reuses objects instead of making new ones:
// once warm it allocates nothing. A borrower owns what it borrowed until it hands it back; the
// pool makes a new object whenever it has none idle and keeps what comes back, last in first out.
// In strict mode it also remembers what it lent, and a return it cannot account for throws.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"

// A strict pool's refusal of a returned object; `code` is one of the pool's ERROR_ constants.
class ObjectPoolError : public std::logic_error {
public:
    ObjectPoolError(int code, const std::string& message) : std::logic_error(message), code(code) {}
    int code;
};

template <class T>
class ObjectPool {
public:
    static constexpr std::string_view EVENT_CLEANED = "cleaned";
    static constexpr std::string_view EVENT_FLUSHED = "flushed";
    static constexpr std::string_view EVENT_DISPOSED = "disposed";

    static constexpr int ERROR_RECYCLE_UNUSED = 1;
    static constexpr int ERROR_NULL_CHECK_IN = 2;
    // Returns take a std::unique_ptr<T>, so an object of another type cannot reach the pool; the
    // code stays so that the numbering is complete.
    static constexpr int ERROR_CHECK_IN_TYPE = 3;
    static constexpr int ERROR_MULTI_CHECK_IN = 4;

    using Action = std::function<void(T&)>;

    struct Options {
        bool strictMode = false;
        int initialSize = 0;
        // The most idle objects kept; one more empties the idle store. 0 keeps every one.
        unsigned maxBuffer = 0;
        // Called on an object as it comes back, and on an idle object before it is dropped.
        Action reset;
        Action dispose;
    };

    // Objects are made with no arguments.
    explicit ObjectPool(Options options = {})
        : ObjectPool(std::move(options), [] { return std::make_unique<T>(); }) {}

    // Objects are made with a copy of `initObject` as their one argument.
    template <class Init>
    ObjectPool(Init initObject, Options options)
        : ObjectPool(std::move(options),
                     [init = std::move(initObject)] { return std::make_unique<T>(init); }) {}

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int size() const { return size_; }
    int unused() const { return static_cast<int>(idle_.size()); }
    int used() const { return size_ - unused(); }

    std::unique_ptr<T> borrowObject() {
        std::unique_ptr<T> object;
        if (idle_.empty()) {
            object = make_();
            ++size_;
        } else {
            object = std::move(idle_.back());
            idle_.pop_back();
        }
        if (strictMode_) lent_.push_back(object.get());
        return object;
    }

    void returnObject(std::unique_ptr<T> object) {
        bool wasLent = true;
        if (strictMode_) {
            const auto found = std::find(lent_.begin(), lent_.end(), object.get());
            wasLent = found != lent_.end();
            if (wasLent) {
                *found = lent_.back();
                lent_.pop_back();
            }
        }
        if (object && used() > 0 && wasLent) {
            if (reset_) reset_(*object);
            idle_.push_back(std::move(object));
        } else if (strictMode_) {
            if (used() == 0) {
                throw ObjectPoolError(ERROR_RECYCLE_UNUSED,
                                      "You cannot return an object to a pool with no checked-out items. The "
                                      "specified object did not appear to come from this pool.");
            }
            if (!object) {
                throw ObjectPoolError(ERROR_NULL_CHECK_IN,
                                      "You cannot return a null object reference to the pool.");
            }
            throw ObjectPoolError(ERROR_MULTI_CHECK_IN,
                                  "You cannot return an object to the pool when it's already checked-in.");
        } else {
            return;
        }
        if (maxBuffer_ != 0 && idle_.size() > maxBuffer_) clean();
    }

    // Drops every idle object; lent ones are untouched.
    void clean() {
        if (!idle_.empty()) {
            if (dispose_) {
                for (auto& object : idle_) dispose_(*object);
            }
            size_ -= static_cast<int>(idle_.size());
            idle_.clear();
        }
        send(EVENT_CLEANED);
    }

    // Starts afresh. While objects are lent this needs `force`, and the lent ones are forgotten:
    // they no longer count, and a strict pool no longer takes them back.
    void flush(bool force = false, bool disposeUnusedObjects = false) {
        if (used() > 0 && !force) return;
        if (disposeUnusedObjects && dispose_) {
            for (auto& object : idle_) dispose_(*object);
        }
        size_ = 0;
        idle_.clear();
        lent_.clear();
        send(EVENT_FLUSHED);
    }

    // Ends the pool for good: it is not used again afterwards.
    void dispose() {
        flush(true, true);
        make_ = nullptr;
        reset_ = nullptr;
        dispose_ = nullptr;
        idle_ = decltype(idle_)();
        lent_ = decltype(lent_)();
        // Listeners may end the pool's owner, so the dispatcher lives on this frame until the call returns.
        const std::shared_ptr<EventDispatcher> dispatcher = std::move(dispatcher_);
        if (dispatcher) dispatcher->dispatchEventWith(EVENT_DISPOSED);
    }

    // The events carry no data.
    ListenerId addEventListener(std::string_view type, std::function<void()> listener, Guard owner = {}) {
        return dispatcher_ ? dispatcher_->on(type, std::move(listener), std::move(owner)) : 0;
    }
    void removeEventListener(ListenerId id) {
        if (dispatcher_) dispatcher_->removeEventListener(id);
    }

private:
    static constexpr std::size_t MIN_RESERVED = 500;

    ObjectPool(Options options, std::function<std::unique_ptr<T>()> make)
        : strictMode_(options.strictMode),
          maxBuffer_(options.maxBuffer),
          make_(std::move(make)),
          reset_(std::move(options.reset)),
          dispose_(std::move(options.dispose)),
          dispatcher_(std::make_shared<EventDispatcher>()) {
        const std::size_t reserved = std::max<std::size_t>(MIN_RESERVED, std::max(options.initialSize, 0));
        idle_.reserve(reserved);
        if (strictMode_) lent_.reserve(reserved);
        flush();
        for (int i = 0; i < options.initialSize; ++i) idle_.push_back(make_());
        size_ = std::max(options.initialSize, 0);
    }

    void send(std::string_view type) {
        // A listener may end the pool itself, so the dispatcher is held for the length of the dispatch.
        if (const std::shared_ptr<EventDispatcher> dispatcher = dispatcher_)
            dispatcher->dispatchEventWith(type);
    }

    bool strictMode_;
    unsigned maxBuffer_;
    int size_ = 0;
    std::function<std::unique_ptr<T>()> make_;
    Action reset_;
    Action dispose_;
    std::vector<std::unique_ptr<T>> idle_;
    // Only for telling which objects came from here; never dereferenced.
    std::vector<const T*> lent_;
    std::shared_ptr<EventDispatcher> dispatcher_;
};
