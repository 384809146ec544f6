#pragma once
// Declaring a component's editor fields and bound methods once serves the scene
// loader, the inspector dump (--print), cloning and tests alike.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/math.h"

namespace velmora {

class GameObject;
class Component;

// Thrown when game code follows an empty or destroyed reference, or asks an object
// for a component it does not carry. The dispatcher stops the routine that threw and
// writes one debug line; nothing reaches the player.
class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Shared between an object and every reference to it; cleared when it is destroyed.
struct Liveness {
    bool alive = true;
};

// The type-independent half of Ref<T>, so that loaders and dumps can bind and read
// references without knowing T.
class RefBase {
  public:
    virtual ~RefBase() = default;
    // Points the reference at `object` (nullptr empties it). False when the object
    // does not carry what the reference's type asks for.
    virtual bool bind(GameObject* object) = 0;
    // The object referred to, or nullptr when empty or destroyed.
    virtual GameObject* object() const = 0;
    // "GameObject", "Transform" or a component class, for messages.
    virtual std::string targetKind() const = 0;
};

class ListBase {
  public:
    virtual ~ListBase() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    virtual void visitElement(size_t i, class Fields& f, std::string_view name) = 0;
};

// An asset (sound, clip, texture, mesh) named in a scene file and loaded through the
// engine's asset store.
class AssetBase {
  public:
    virtual ~AssetBase() = default;
    virtual std::type_index type() const = 0;
    virtual void assign(std::shared_ptr<void> value, std::string name) = 0;
    virtual std::shared_ptr<void> erased() const = 0;
    const std::string& name() const { return name_; }

  protected:
    std::string name_;
};

template <class T>
class Asset : public AssetBase {
  public:
    Asset() = default;
    Asset(std::shared_ptr<T> value, std::string name) : value_(std::move(value)) {
        name_ = std::move(name);
    }
    std::type_index type() const override { return typeid(T); }
    void assign(std::shared_ptr<void> value, std::string name) override {
        value_ = std::static_pointer_cast<T>(value);
        name_ = std::move(name);
    }
    std::shared_ptr<void> erased() const override { return value_; }
    T* get() const { return value_.get(); }
    const std::shared_ptr<T>& shared() const { return value_; }
    explicit operator bool() const { return value_ != nullptr; }
    T& operator*() const {
        if (!value_) throw MissingReference("empty asset field");
        return *value_;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Asset& other) const { return value_ == other.value_; }

  private:
    std::shared_ptr<T> value_;
};

// A method bound in a scene file, written "@Path:Class.method" (button clicks,
// slider changes, animation events). The call finds the component when it happens,
// so a binding to a removed object does nothing but log.
struct MethodBinding {
    class Target : public RefBase {
      public:
        bool bind(GameObject* object) override;
        GameObject* object() const override;
        std::string targetKind() const override { return "GameObject"; }

      private:
        GameObject* object_ = nullptr;
        std::shared_ptr<Liveness> life_;
    };
    Target target;
    std::string className;  // empty: any component of the object
    std::string method;

    // Calls the method; false (and a debug line) when it can no longer be found.
    bool invoke() const;
    bool invoke(float argument) const;
};

class Fields {
  public:
    virtual ~Fields() = default;
    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, int& value) = 0;
    virtual void field(std::string_view name, float& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    virtual void field(std::string_view name, Vec2& value) = 0;
    virtual void field(std::string_view name, Vec3& value) = 0;
    virtual void field(std::string_view name, Color& value) = 0;
    virtual void field(std::string_view name, RefBase& value) = 0;
    virtual void field(std::string_view name, AssetBase& value) = 0;
    virtual void field(std::string_view name, MethodBinding& value) = 0;
    virtual void field(std::string_view name, ListBase& value) = 0;

    template <class T>
    void operator()(std::string_view name, T& value);
};

// A visitor that treats every kind of field alike: each one goes to Derived::visit(name,
// value), a template or a set of overloads.
template <class Derived>
class FieldsOf : public Fields {
  public:
    void field(std::string_view n, bool& v) override { self().visit(n, v); }
    void field(std::string_view n, int& v) override { self().visit(n, v); }
    void field(std::string_view n, float& v) override { self().visit(n, v); }
    void field(std::string_view n, std::string& v) override { self().visit(n, v); }
    void field(std::string_view n, Vec2& v) override { self().visit(n, v); }
    void field(std::string_view n, Vec3& v) override { self().visit(n, v); }
    void field(std::string_view n, Color& v) override { self().visit(n, v); }
    void field(std::string_view n, RefBase& v) override { self().visit(n, v); }
    void field(std::string_view n, AssetBase& v) override { self().visit(n, v); }
    void field(std::string_view n, MethodBinding& v) override { self().visit(n, v); }
    void field(std::string_view n, ListBase& v) override { self().visit(n, v); }

  private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

template <class T>
class ListOf : public ListBase {
  public:
    explicit ListOf(std::vector<T>& items) : items_(items) {}
    size_t size() const override { return items_.size(); }
    void resize(size_t n) override { items_.resize(n); }
    void visitElement(size_t i, Fields& f, std::string_view name) override { f(name, items_[i]); }

  private:
    std::vector<T>& items_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    if constexpr (IsVector<T>::value) {
        ListOf<typename T::value_type> list(value);
        field(name, static_cast<ListBase&>(list));
    } else if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        field(name, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        field(name, static_cast<RefBase&>(value));
    } else if constexpr (std::is_base_of_v<AssetBase, T>) {
        field(name, static_cast<AssetBase&>(value));
    } else {
        field(name, value);
    }
}

// The methods a scene may bind by name on a component.
class Methods {
  public:
    virtual ~Methods() = default;
    virtual void method(std::string_view name, std::function<void()> call) = 0;
    virtual void method(std::string_view name, std::function<void(float)> call) = 0;

    template <class F>
    void operator()(std::string_view name, F&& call) {
        if constexpr (std::is_invocable_v<F>) {
            method(name, std::function<void()>(std::forward<F>(call)));
        } else {
            method(name, std::function<void(float)>(std::forward<F>(call)));
        }
    }
};

}  // namespace velmora
