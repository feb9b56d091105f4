/*
 * Borrows and returns items as unique pointers and checks how the pool counts, refuses, cleans up
 * and reports. Ownership moves to the borrower and back, and size covers idle and lent items
 * alike. Strict mode throws an ObjectPoolError with a code where loose mode ignores the return.
 * Passing maxBuffer, flushing and disposing all empty the idle store, and listeners are told of
 * each.
 */
#include "engine/utils/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    Item() = default;
    explicit Item(int seed) : value(seed) {}
    int value = 0;
    int resets = 0;
};

using Pool = ObjectPool<Item>;

// Turns the outcome of a return into a number: the error's code, or 0 if the pool took the object
// or ignored it.
int codeOf(Pool& pool, std::unique_ptr<Item> object) {
    try {
        pool.returnObject(std::move(object));
    } catch (const ObjectPoolError& e) {
        return e.code;
    }
    return 0;
}

}  // namespace

TEST(ObjectPool, GrowsWhenEmptyAndLendsTheLastReturnedFirst) {
    Pool pool({.initialSize = 3});
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.unused(), 3);
    auto a = pool.borrowObject();
    auto b = pool.borrowObject();
    auto c = pool.borrowObject();
    EXPECT_EQ(pool.unused(), 0);
    auto d = pool.borrowObject();
    EXPECT_EQ(pool.size(), 4);
    EXPECT_EQ(pool.used(), 4);

    // The addresses are kept because a and b are null once moved, and a borrowed item is known
    // again by its address.
    Item* first = a.get();
    Item* second = b.get();
    pool.returnObject(std::move(a));
    pool.returnObject(std::move(b));
    EXPECT_EQ(pool.borrowObject().get(), second);
    EXPECT_EQ(pool.borrowObject().get(), first);
}

TEST(ObjectPool, MakesObjectsWithTheInitObjectAndResetsThemOnReturn) {
    ObjectPool<Item> pool(7, {.initialSize = 1, .reset = [](Item& item) { ++item.resets; }});
    auto item = pool.borrowObject();
    EXPECT_EQ(item->value, 7);
    EXPECT_EQ(item->resets, 0);  // the initial objects are not reset
    pool.returnObject(std::move(item));
    EXPECT_EQ(pool.borrowObject()->resets, 1);
}

TEST(ObjectPool, StrictModeRefusesWhatItCannotAccountFor) {
    Pool pool({.strictMode = true});
    // With nothing lent, even null is refused as unused; the null error appears only once an item
    // is out.
    EXPECT_EQ(codeOf(pool, nullptr), Pool::ERROR_RECYCLE_UNUSED);
    EXPECT_EQ(codeOf(pool, std::make_unique<Item>()), Pool::ERROR_RECYCLE_UNUSED);

    auto lent = pool.borrowObject();
    EXPECT_EQ(codeOf(pool, nullptr), Pool::ERROR_NULL_CHECK_IN);
    EXPECT_EQ(codeOf(pool, std::make_unique<Item>()), Pool::ERROR_MULTI_CHECK_IN);
    EXPECT_EQ(pool.used(), 1);

    try {
        pool.returnObject(nullptr);
        FAIL();
    } catch (const ObjectPoolError& e) {
        EXPECT_STREQ(e.what(), "You cannot return a null object reference to the pool.");
    }
    EXPECT_EQ(codeOf(pool, std::move(lent)), 0);
    EXPECT_EQ(pool.unused(), 1);
}

TEST(ObjectPool, LooseModeIgnoresWhatItCannotAccountFor) {
    Pool pool;
    pool.returnObject(nullptr);
    pool.returnObject(std::make_unique<Item>());
    auto lent = pool.borrowObject();
    pool.returnObject(std::move(lent));
    pool.returnObject(std::make_unique<Item>());
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(pool.unused(), 1);
}

TEST(ObjectPool, CleansWhenTheIdleLimitIsPassed) {
    // Both counters are declared before the pool, so they still exist if its callbacks run while
    // it is destroyed.
    int disposed = 0;
    int cleaned = 0;
    Pool pool({.strictMode = true, .maxBuffer = 2, .dispose = [&](Item&) { ++disposed; }});
    pool.addEventListener(Pool::EVENT_CLEANED, [&] { ++cleaned; });
    std::vector<std::unique_ptr<Item>> lent;
    for (int i = 0; i < 4; ++i) lent.push_back(pool.borrowObject());
    pool.returnObject(std::move(lent[0]));
    pool.returnObject(std::move(lent[1]));
    EXPECT_EQ(cleaned, 0);
    // The third idle item passes the limit of 2, so all three are disposed, not just the extra
    // one, and size falls to 4 - 3 = 1, the item still lent.
    pool.returnObject(std::move(lent[2]));
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(disposed, 3);
    EXPECT_EQ(pool.unused(), 0);
    EXPECT_EQ(pool.size(), 1);

    pool.returnObject(std::move(lent[3]));
    EXPECT_EQ(pool.unused(), 1);
}

TEST(ObjectPool, FlushNeedsForceWhileObjectsAreLent) {
    int flushed = 0;
    Pool pool({.strictMode = true, .initialSize = 2});
    pool.addEventListener(Pool::EVENT_FLUSHED, [&] { ++flushed; });
    auto lent = pool.borrowObject();
    pool.flush();
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(pool.size(), 2);

    pool.flush(true);
    EXPECT_EQ(flushed, 1);
    EXPECT_EQ(pool.size(), 0);
    EXPECT_EQ(pool.used(), 0);
    // The forced flush also forgot the lent item, so its return is refused as if nothing had been
    // borrowed.
    EXPECT_EQ(codeOf(pool, std::move(lent)), Pool::ERROR_RECYCLE_UNUSED);
}

TEST(ObjectPool, DisposeDisposesIdleObjectsAndTellsListenersLast) {
    std::vector<std::string> heard;
    int disposed = 0;
    Pool pool({.initialSize = 2, .dispose = [&](Item&) { ++disposed; }});
    pool.addEventListener(Pool::EVENT_FLUSHED, [&] { heard.emplace_back("flushed"); });
    pool.addEventListener(Pool::EVENT_DISPOSED, [&] { heard.emplace_back("disposed"); });
    pool.dispose();
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"flushed", "disposed"}));
}
