#pragma once
// Marks the objects built from the block catalogues, which the level editor may place.

class IBuildingObject {
public:
    virtual ~IBuildingObject() = default;
};
