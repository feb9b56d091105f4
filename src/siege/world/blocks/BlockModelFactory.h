/*
 * Numbers the block models from 1 and finds each by its place in a constant table; generate()
 * makes the range check of known() before it reads a row.
 */
#pragma once
// The block models by id: outline and size. Ids stand in level files.

#include <array>
#include <optional>

#include "siege/world/misc/SiegeObjectModel.h"

class BlockModelFactory {
public:
    BlockModelFactory() = delete;
    static constexpr int SQUARE_M = 1, SQUARE_S = 2, RECTANGLE_SHORT = 3, RECTANGLE_LONG = 4, CIRCLE_L = 5,
                         CIRCLE_S = 6, TRIANGLE_L = 7, TRIANGLE_S = 8, SQUARE_XS = 9, SQUARE_L = 10;

    struct Row {
        SiegeObjectShape shape;
        double size;
    };
    // The order of the rows is the order of the ids, less one: SQUARE_XS is 9 and reads row 8,
    // SQUARE4 of size 16. Moving a row would change the blocks of existing levels, so a new model
    // goes at the end.
    static constexpr std::array<Row, 10> TABLE{{
        {SiegeObjectShape::SQUARE2, 32},
        {SiegeObjectShape::SQUARE3, 24},
        {SiegeObjectShape::RECT1, 16},
        {SiegeObjectShape::RECT2, 16},
        {SiegeObjectShape::CIRCLE1, 48},
        {SiegeObjectShape::CIRCLE2, 24},
        {SiegeObjectShape::TRIANGLE1, 48},
        {SiegeObjectShape::TRIANGLE2, 24},
        {SiegeObjectShape::SQUARE4, 16},
        {SiegeObjectShape::SQUARE1, 48},
    }};

    static bool known(int id) { return id >= 1 && id <= static_cast<int>(TABLE.size()); }
    // Throws for an id the table lacks.
    static SiegeObjectModel generate(int id);
};
