/*
 * Turns a model id into its outline and size, throwing before the table is read when the id is
 * outside it.
 */
#include "siege/world/blocks/BlockModelFactory.h"

#include <stdexcept>
#include <string>

SiegeObjectModel BlockModelFactory::generate(int id) {
    if (!known(id))
        throw std::invalid_argument("Unrecognised SiegeObjectModel requested - #" + std::to_string(id));
    const Row& r = TABLE[static_cast<std::size_t>(id - 1)];
    return SiegeObjectModel(r.shape, r.size);
}
