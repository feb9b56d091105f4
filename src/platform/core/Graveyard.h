#pragma once
// Keeps disposed objects in memory until the frame ends, so that `this` stays valid to the
// end of the function that disposed it, and a callback may destroy whoever called it.

#include <memory>
#include <vector>

class Graveyard {
public:
    static void bury(std::shared_ptr<void> object);

    template <class T>
    static void bury(std::unique_ptr<T> object) {
        if (object) bury(std::shared_ptr<void>(std::move(object)));
    }

    // Called by the frame loop once nothing of the frame is on the stack any more.
    static void empty();
    static std::size_t size();
};
