#include "platform/core/field_values.h"

#include <sstream>

namespace velmora {

namespace {

class Reader : public Fields {
public:
    FieldList values;

    void field(std::string_view n, bool& v) override { put(n, v); }
    void field(std::string_view n, int& v) override { put(n, v); }
    void field(std::string_view n, float& v) override { put(n, v); }
    void field(std::string_view n, std::string& v) override { put(n, v); }
    void field(std::string_view n, Vec2& v) override { put(n, v); }
    void field(std::string_view n, Vec3& v) override { put(n, v); }
    void field(std::string_view n, Color& v) override { put(n, v); }
    void field(std::string_view n, RefBase& v) override { put(n, RefValue{v.object()}); }
    void field(std::string_view n, AssetBase& v) override;
    void field(std::string_view n, MethodBinding& v) override {
        put(n, BindingValue{v.target.object(), v.className, v.method});
    }
    void field(std::string_view n, ListBase& v) override {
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

void Reader::field(std::string_view n, AssetBase& v) { put(n, AssetValue{v.erased(), v.name()}); }

class Writer : public Fields {
public:
    Writer(const FieldList& values, const std::function<GameObject*(GameObject*)>& remap)
        : values_(values), remap_(remap) {}

    void field(std::string_view, bool& v) override { take(v); }
    void field(std::string_view, int& v) override { take(v); }
    void field(std::string_view, float& v) override { take(v); }
    void field(std::string_view, std::string& v) override { take(v); }
    void field(std::string_view, Vec2& v) override { take(v); }
    void field(std::string_view, Vec3& v) override { take(v); }
    void field(std::string_view, Color& v) override { take(v); }
    void field(std::string_view, RefBase& v) override {
        if (const auto* r = next<RefValue>()) v.bind(remap_(r->object));
    }
    void field(std::string_view, AssetBase& v) override {
        if (const auto* a = next<AssetValue>()) v.assign(a->value, a->name);
    }
    void field(std::string_view, MethodBinding& v) override {
        if (const auto* b = next<BindingValue>()) {
            v.target.bind(remap_(b->object));
            v.className = b->className;
            v.method = b->method;
        }
    }
    void field(std::string_view n, ListBase& v) override {
        const auto* list = next<FieldList>();
        if (!list) return;
        v.resize(list->size());
        Writer elements(*list, remap_);
        for (size_t i = 0; i < list->size(); ++i) v.visitElement(i, elements, n);
    }

private:
    template <class T>
    const T* next() {
        if (at_ >= values_.size()) return nullptr;
        return std::get_if<T>(&values_[at_++].value.value);
    }
    template <class T>
    void take(T& target) {
        if (const T* v = next<T>()) target = *v;
    }
    const FieldList& values_;
    const std::function<GameObject*(GameObject*)>& remap_;
    size_t at_ = 0;
};

std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

FieldList readFields(Component& component) {
    Reader reader;
    component.fields(reader);
    return std::move(reader.values);
}

void writeFields(Component& component, const FieldList& values,
                 const std::function<GameObject*(GameObject*)>& remap) {
    Writer writer(values, remap);
    component.fields(writer);
}

std::string formatValue(const FieldValue& value) {
    struct Format {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return number(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(Vec2 v) const { return "[" + number(v.x) + ", " + number(v.y) + "]"; }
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
        std::string operator()(const AssetValue& a) const { return a.name.empty() ? "null" : a.name; }
        std::string operator()(const BindingValue& b) const {
            if (!b.object) return "null";
            return b.object->transform().path() + ":" +
                   (b.className.empty() ? "" : b.className + ".") + b.method;
        }
        std::string operator()(const FieldList& list) const {
            std::string out = "[";
            for (size_t i = 0; i < list.size(); ++i) {
                if (i) out += ", ";
                out += formatValue(list[i].value);
            }
            return out + "]";
        }
    };
    return std::visit(Format{}, value.value);
}

}  // namespace velmora
