#pragma once
// A component's fields as plain values: what cloning copies and what --print shows.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene.h"

namespace velmora {

struct FieldValue;
struct NamedValue;
using FieldList = std::vector<NamedValue>;

struct RefValue {
    GameObject* object = nullptr;
};
struct AssetValue {
    std::shared_ptr<void> value;
    std::string name;
};
struct BindingValue {
    GameObject* object = nullptr;
    std::string className;
    std::string method;
};

struct FieldValue {
    std::variant<bool, int, float, std::string, Vec2, Vec3, Color, RefValue, AssetValue,
                 BindingValue, FieldList>
        value;
};

struct NamedValue {
    std::string name;
    FieldValue value;
};

// Every field of the component, in declaration order.
FieldList readFields(Component& component);

// Writes values read from a component of the same class, passing each referenced
// object through `remap`.
void writeFields(Component& component, const FieldList& values,
                 const std::function<GameObject*(GameObject*)>& remap);

// A value as scene files write it: numbers, [x, y, z], "@Path", null, [a, b].
std::string formatValue(const FieldValue& value);

}  // namespace velmora
