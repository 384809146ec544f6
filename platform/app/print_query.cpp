/*
 * Answers a query by narrowing it down: inspect handles the words about the whole run, splits the
 * rest into object path and member, and passes these to objectValue and, for a component, on to
 * componentValue. The step that fails fills `error` and returns nothing; a success leaves `error`
 * untouched.
 */
#include "platform/app/print_query.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "platform/core/field_values.h"

namespace velmora {

namespace {

const char* boolText(bool value) {
    return value ? "true" : "false";
}

// "playing" is not a field: an animation player says which clip, a source whether it plays.
std::optional<std::string> playingOf(Component& component) {
    if (auto* animation = dynamic_cast<Animation*>(&component)) {
        // No clip gives a bare null, while a clip's name goes through formatValue like other
        // values.
        const std::string clip = animation->playingClip();
        return clip.empty() ? "null" : formatValue({clip});
    }
    if (auto* source = dynamic_cast<AudioSource*>(&component)) return boolText(source->isPlaying());
    return std::nullopt;
}

std::optional<std::string> componentValue(Component& component, const std::string& field,
                                          std::string& error) {
    if (field == "enabled") return boolText(component.enabled());
    // Real fields come before "playing", so a component that has a field of that name shows the
    // field.
    for (const NamedValue& value : readFields(component)) {
        if (value.name == field) return formatValue(value.value);
    }
    if (field == "playing") {
        if (auto playing = playingOf(component)) return playing;
    }
    error = component.className() + " has no field " + field;
    return std::nullopt;
}

std::optional<std::string> objectValue(GameObject& object, const std::string& member,
                                       const std::string& path, std::string& error) {
    if (member == "tag") return object.tag();
    if (member == "active") return boolText(object.activeSelf());
    if (member == "position") return formatValue({object.transform().position()});
    // Adding zero turns a -0 (a rounding's sign, no angle) into the 0 a file would hold.
    if (member == "rotation") return formatValue({object.transform().eulerAngles() + Vec3{0}});
    // Only the first dot splits: "Enemy.stats.hp" asks Enemy for the field "stats.hp".
    const size_t dot = member.find('.');
    if (dot == std::string::npos) {
        error = "expected Class.field, tag, active, position or rotation after ':' in " + path +
                ":" + member;
        return std::nullopt;
    }
    const std::string className = member.substr(0, dot);
    // The first component of the class answers, so a second one of the same class cannot be
    // reached.
    for (const auto& component : object.components()) {
        if (component->className() == className) {
            return componentValue(*component, member.substr(dot + 1), error);
        }
    }
    error = "no " + className + " on " + path;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> inspect(Engine& engine, const std::string& query, std::string& error) {
    if (query == "time.scale") return formatValue({engine.time().timeScale()});
    if (query == "scene") return engine.scenes().activeName();
    // The last colon splits, so "@A:B:tag" looks up the object "@A:B" and asks for its tag. The
    // '@' stays in the path given to findPath.
    const size_t colon = query.rfind(':');
    if (query.empty() || query[0] != '@' || colon == std::string::npos) {
        error = "expected @Path:Class.field, time.scale or scene, found " + query;
        return std::nullopt;
    }
    const std::string path = query.substr(0, colon);
    Ref<GameObject> object = engine.scene().findPath(path);
    if (!object) {
        error = "no object " + path;
        return std::nullopt;
    }
    return objectValue(*object, query.substr(colon + 1), path, error);
}

}  // namespace velmora
