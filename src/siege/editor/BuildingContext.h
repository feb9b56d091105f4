#pragma once
// The level editor of one siege game: what is selected, whether anything is, the undo list of
// whole layouts and the editing rules. Only a game that allows building has one.

#include <memory>

#include "platform/core/Lifetime.h"
#include "siege/editor/BuildingLogic.h"
#include "siege/editor/BuildingUndoManager.h"

class SiegeObject;

enum class BuildingMode : unsigned { NORMAL = 0, SELECTION = 1 };

class BuildingContext {
public:
    explicit BuildingContext(SiegeContext& context)
        : history(std::make_unique<BuildingUndoManager>(context)),
          logic(std::make_unique<BuildingLogic>(context, *this)) {}
    BuildingContext(const BuildingContext&) = delete;
    BuildingContext& operator=(const BuildingContext&) = delete;

    // The object being edited while it exists; none in NORMAL.
    SiegeObject* selectedObject() const { return selectedGuard_.alive() ? selected_ : nullptr; }
    // An object is held as selected, whether or not it still exists.
    bool hasSelection() const { return selected_ != nullptr; }
    void setSelected(SiegeObject* object, Guard guard) {
        selected_ = object;
        selectedGuard_ = std::move(guard);
    }

    BuildingMode mode = BuildingMode::NORMAL;
    std::unique_ptr<BuildingUndoManager> history;
    std::unique_ptr<BuildingLogic> logic;

    void dispose() {
        if (logic) logic->dispose();
        if (history) history->dispose();
        setSelected(nullptr, {});
    }

private:
    SiegeObject* selected_ = nullptr;
    Guard selectedGuard_;
};
