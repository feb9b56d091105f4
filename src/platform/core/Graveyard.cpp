#include "platform/core/Graveyard.h"

namespace {
std::vector<std::shared_ptr<void>>& graves() {
    static std::vector<std::shared_ptr<void>> list;
    return list;
}
}  // namespace

void Graveyard::bury(std::shared_ptr<void> object) {
    if (object) graves().push_back(std::move(object));
}

void Graveyard::empty() {
    // Destructors may bury more objects; keep going until none is left.
    while (!graves().empty()) {
        std::vector<std::shared_ptr<void>> dead;
        dead.swap(graves());
        dead.clear();
    }
}

std::size_t Graveyard::size() { return graves().size(); }
