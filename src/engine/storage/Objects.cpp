#include "engine/storage/Objects.h"

// A JSON value owns all it holds, so its copy is already a deep one.
nlohmann::json Objects::clone(const nlohmann::json& source) { return source; }
