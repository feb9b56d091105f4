/*
 * Holds layout snapshots and the index of the current one; undo and redo move the index and reload
 * the level. An empty list has index -1, for which both hasUndos and hasRedos are false.
 */
#include "siege/editor/BuildingUndoManager.h"

#include "global/Log.h"
#include "siege/SiegeContext.h"
#include "siege/world/SiegeWorld.h"

BuildingUndoManager::BuildingUndoManager(SiegeContext& context) : context_(&context) {}

void BuildingUndoManager::addStep() {
    if (!context_ || !context_->world()) return;
    // With four steps and index 1, the last two are dropped and the new layout becomes step 2.
    clearAfterIndex();
    steps_.push_back(context_->world()->levelSnapshot());
    index_ = static_cast<int>(steps_.size()) - 1;
}

void BuildingUndoManager::undo() {
    if (!hasUndos()) return warn("Nothing to undo");
    --index_;
    rebuild();
}

void BuildingUndoManager::redo() {
    if (!hasRedos()) return warn("Nothing to redo");
    ++index_;
    rebuild();
}

void BuildingUndoManager::clearAfterIndex() {
    if (hasRedos()) steps_.resize(static_cast<std::size_t>(index_) + 1);
}

void BuildingUndoManager::rebuild() {
    if (!context_ || !context_->world()) return;
    // The world removes every object before it builds the copy: build from our own copy.
    const LevelLists layout = steps_[static_cast<std::size_t>(index_)];
    context_->world()->loadLevel(layout, false);
}

void BuildingUndoManager::dispose() {
    steps_.clear();
    index_ = -1;
    // Later calls to addStep find no context and return.
    context_ = nullptr;
}

std::string BuildingUndoManager::toString() const {
    return "[BuildingUndoManager length=" + std::to_string(length()) + " index=" + std::to_string(index_) +
           "]";
}
