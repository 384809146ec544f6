#pragma once
// What --print shows after a run: "@Path:Class.field = value", written as scene
// files write values.

#include <optional>
#include <string>

#include "engine/engine.h"

namespace velmora {

// The value of "@Path:Class.field", "@Path:tag", "@Path:active" or "@Path:position";
// nothing (and a reason in `error`) when the object, class or field is not there.
std::optional<std::string> inspect(Scene& scene, const std::string& query, std::string& error);

}  // namespace velmora
