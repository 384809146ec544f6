/*
 * Copies a component's fields out into plain values and back, and turns such values into text.
 * Both directions run through the component's own fields() method: Reader appends one value per
 * field visited, and Writer consumes the list in the same order. Values are matched by position,
 * not by name, so the list must come from a component of the same class. References to objects
 * pass through a caller's remap function on the way back, which lets a copy point at its own
 * objects.
 */
#include "platform/core/field_values.h"

#include <sstream>

namespace velmora {

namespace {

class Reader : public FieldsOf<Reader> {
  public:
    FieldList values;

    template <class T>
    void visit(std::string_view n, T& v) {
        put(n, v);
    }
    void visit(std::string_view n, RefBase& v) { put(n, RefValue{v.object()}); }
    void visit(std::string_view n, AssetBase& v) { put(n, AssetValue{v.erased(), v.name()}); }
    void visit(std::string_view n, MethodBinding& v) {
        put(n, BindingValue{v.target.object(), v.className, v.method});
    }
    // A list becomes one nested FieldList, filled by a Reader of its own. Each element carries the
    // list's name, and lists within lists nest the same way.
    void visit(std::string_view n, ListBase& v) {
        Reader elements;
        for (size_t i = 0; i < v.size(); ++i) v.visitElement(i, elements, n);
        put(n, std::move(elements.values));
    }

  private:
    template <class T>
    void put(std::string_view n, T value) {
        values.push_back({std::string(n), FieldValue{std::move(value)}});
    }
};

class Writer : public FieldsOf<Writer> {
  public:
    // Keeps references to both arguments, so they must outlive the Writer.
    Writer(const FieldList& values, const std::function<GameObject*(GameObject*)>& remap)
        : values_(values), remap_(remap) {}

    template <class T>
    void visit(std::string_view, T& v) {
        // If the stored type differs or the values have run out, the field keeps what it had.
        if (const T* value = next<T>()) v = *value;
    }
    void visit(std::string_view, RefBase& v) {
        // remap is also called for a null reference, so it has to accept null.
        if (const auto* r = next<RefValue>()) v.bind(remap_(r->object));
    }
    void visit(std::string_view, AssetBase& v) {
        if (const auto* a = next<AssetValue>()) v.assign(a->value, a->name);
    }
    void visit(std::string_view, MethodBinding& v) {
        if (const auto* b = next<BindingValue>()) {
            v.target.bind(remap_(b->object));
            v.className = b->className;
            v.method = b->method;
        }
    }
    void visit(std::string_view n, ListBase& v) {
        const auto* list = next<FieldList>();
        if (!list) return;
        // Resized first, so each element exists before it is visited. The nested Writer counts
        // from 0 on its own, and this one moves on by a single value for the whole list.
        v.resize(list->size());
        Writer elements(*list, remap_);
        for (size_t i = 0; i < list->size(); ++i) v.visitElement(i, elements, n);
    }

  private:
    template <class T>
    const T* next() {
        if (at_ >= values_.size()) return nullptr;
        // The position advances even when the type does not match, so one mismatched field does
        // not shift those after it.
        return std::get_if<T>(&values_[at_++].value.value);
    }
    const FieldList& values_;
    const std::function<GameObject*(GameObject*)>& remap_;
    size_t at_ = 0;
};

// A scene file never writes -0; the sum 0 + -0 is 0.
std::string number(float v) {
    std::ostringstream out;
    // Default stream precision gives six significant digits: 0.1f prints as 0.1 and 1234567 as
    // 1.23457e+06, so the text is not an exact copy.
    out << v + 0.0f;
    return out.str();
}

}  // namespace

FieldList readFields(Component& component) {
    Reader reader;
    component.fields(reader);
    // values is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(reader.values);
}

void writeFields(Component& component, const FieldList& values,
                 const std::function<GameObject*(GameObject*)>& remap) {
    Writer writer(values, remap);
    component.fields(writer);
}

std::string formatValue(const FieldValue& value) {
    // One overload per alternative of the variant; a new alternative needs its own here.
    struct Format {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return number(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(Vec2 v) const {
            return "[" + number(v.x) + ", " + number(v.y) + "]";
        }
        std::string operator()(Vec3 v) const {
            return "[" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + "]";
        }
        std::string operator()(Color c) const {
            return "[" + number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " +
                   number(c.a) + "]";
        }
        std::string operator()(const RefValue& r) const {
            return r.object ? r.object->transform().path() : "null";
        }
        std::string operator()(const AssetValue& a) const {
            return a.name.empty() ? "null" : a.name;
        }
        std::string operator()(const BindingValue& b) const {
            if (!b.object) return "null";
            // Gives Path:Class.method, or Path:method when no class was named.
            return b.object->transform().path() + ":" +
                   (b.className.empty() ? "" : b.className + ".") + b.method;
        }
        std::string operator()(const FieldList& list) const {
            std::string out = "[";
            for (size_t i = 0; i < list.size(); ++i) {
                if (i) out += ", ";
                // Recurses for nested lists and leaves out the element names; an empty list gives
                // [].
                out += formatValue(list[i].value);
            }
            return out + "]";
        }
    };
    return std::visit(Format{}, value.value);
}

}  // namespace velmora
