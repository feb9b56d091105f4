#pragma once
// The level editor's undo and redo list. Each step is a snapshot of the whole layout, blocks and
// banana targets as the bodies hold them; going to a step rebuilds the entire level from it.

#include <string>
#include <vector>

#include "siege/world/LevelLists.h"

class SiegeContext;

class BuildingUndoManager {
public:
    explicit BuildingUndoManager(SiegeContext& context);

    // Drops the steps after the current one and records the live layout as the new current step.
    void addStep();
    // Back one step, rebuilding the level; without one, warns and changes nothing.
    void undo();
    void redo();
    // Drops every step after the current one.
    void clearAfterIndex();

    bool hasUndos() const { return index_ > 0; }
    bool hasRedos() const { return index_ < static_cast<int>(steps_.size()) - 1; }
    unsigned length() const { return static_cast<unsigned>(steps_.size()); }
    int index() const { return index_; }
    // The layout of a recorded step.
    const LevelLists& step(unsigned i) const { return steps_.at(i); }

    void dispose();
    std::string toString() const;

private:
    void rebuild();

    SiegeContext* context_;
    std::vector<LevelLists> steps_;
    int index_ = -1;
};
