#include "platform/app/print_query.h"

#include "platform/core/field_values.h"

namespace velmora {

std::optional<std::string> inspect(Scene& scene, const std::string& query, std::string& error) {
    const size_t colon = query.rfind(':');
    if (query.empty() || query[0] != '@' || colon == std::string::npos) {
        error = "expected @Path:Class.field, found " + query;
        return std::nullopt;
    }
    Ref<GameObject> object = scene.findPath(query.substr(0, colon));
    if (!object) {
        error = "no object " + query.substr(0, colon);
        return std::nullopt;
    }
    const std::string member = query.substr(colon + 1);
    if (member == "tag") return object->tag();
    if (member == "active") return object->activeSelf() ? "true" : "false";
    if (member == "position") return formatValue({object->transform().position()});
    const size_t dot = member.find('.');
    if (dot == std::string::npos) {
        error = "expected Class.field, tag, active or position after ':' in " + query;
        return std::nullopt;
    }
    const std::string className = member.substr(0, dot);
    const std::string field = member.substr(dot + 1);
    for (const auto& component : object->components()) {
        if (component->className() != className) continue;
        if (field == "enabled") return component->enabled() ? "true" : "false";
        for (const NamedValue& value : readFields(*component)) {
            if (value.name == field) return formatValue(value.value);
        }
        error = className + " has no field " + field;
        return std::nullopt;
    }
    error = "no " + className + " on " + query.substr(0, colon);
    return std::nullopt;
}

}  // namespace velmora
