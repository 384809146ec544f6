#pragma once
// What --print and --print-at show: "WHAT = value", written as scene files write values.

#include <optional>
#include <string>

#include "engine/engine.h"

namespace velmora {

// The value of "@Path:Class.field", "@Path:Class.playing", "@Path:tag", "@Path:active",
// "@Path:position", "@Path:rotation", "time.scale" or "scene"; nothing (and a reason in
// `error`) when the object, class or field is not there.
std::optional<std::string> inspect(Engine& engine, const std::string& query, std::string& error);

}  // namespace velmora
