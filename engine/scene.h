#pragma once
// Scene objects, their transforms and components, weak references between them,
// and the lookups the game makes by name and tag.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/backend_key.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/sequence.h"

namespace velmora {

class Engine;
class Component;
class Scene;
class Transform;
class TransformJournal;

// Forward declarations of what the moments below hand over; defined in physics.h.
class Collider;
struct Collision;
struct ControllerHit;

// Services a component reaches through itself; each has its own header.
class Time;
class Random;
class Log;
class SceneManager;
class Input;
class Physics;
class Navigation;
class AnimationSystem;
class Audio;
class Renderer;
class Ui;
class Prefs;
class Ads;
class App;

enum class Space { Self, World };

// The moments the frame loop calls on every live component that has code for them.
enum class FrameMoment : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFrameMoments = 3;

// The registered class name of a component type, for messages.
std::string componentTypeName(const std::type_info& type);

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        noteChange();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        noteChange();
    }
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }

    // Turns about the object's own axes (Space::Self) or the world's.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axisOfTurn, float degrees, Space space = Space::Self);
    void translate(Vec3 delta, Space space = Space::Self);
    // Points forward at `target`, keeping up as close to `worldUp` as it can.
    void lookAt(Vec3 target, Vec3 worldUp = axis::up);

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    Vec3 inverseTransformDirection(Vec3 d) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_.at(i); }
    // A descendant by "Child/Grandchild" path, or nullptr.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    // "@Root/Child/Grandchild", as scene files write references.
    std::string path() const;

    // Goes up with every write of the local values or the parent. The world placement
    // has stayed put as long as the counts of this transform and its parents all hold.
    std::uint64_t changeCount() const { return changes_; }

  private:
    friend class Scene;
    friend class TransformJournal;
    static constexpr std::uint32_t kOutOfJournal = ~std::uint32_t{0};
    void noteChange() {
        ++changes_;
        if (journal_ && journalSlot_ == kOutOfJournal) enterJournal();
    }
    void enterJournal();
    const Mat4& world() const;

    GameObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::uint64_t changes_ = 0;
    TransformJournal* journal_ = nullptr;  // the journal that hears of this one's writes
    // The world matrix as last worked out, and what it was worked out from: this one's
    // change count and the parent's matrix version. The version is 0 until it is first
    // worked out and grows each time it is worked out again.
    mutable Mat4 world_{1};
    mutable std::uint64_t worldForChanges_ = 0;
    mutable std::uint64_t worldForParent_ = 0;
    mutable std::uint64_t worldVersion_ = 0;
    std::uint32_t journalSlot_ = kOutOfJournal;
    std::vector<Transform*> children_;
};

class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    Scene& scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Enables or disables every component below that changes state, and ends the
    // sequences of components whose objects go inactive.
    void setActive(bool active);

    // Survives the loading of another scene.
    void dontDestroyOnLoad();
    bool persistent() const { return persistent_; }
    bool destroyed() const { return !life_->alive; }
    bool pendingDestroy() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T>
    T* find() const;
    // Throws MissingReference when absent, like a lookup the game writes straight through.
    template <class T>
    T& get() const;
    template <class T>
    std::vector<T*> findAll() const;
    // Searches this object and its descendants (active ones unless told otherwise).
    template <class T>
    T* findInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* findInParent() const;
    // Something on this object or above moves it by itself (Component::movesItsObject).
    bool movedByItself() const;

    template <class T>
    T& add();
    // Adds a component created elsewhere (scene loader, cloning).
    Component& addComponent(std::unique_ptr<Component> component, std::string className);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const std::shared_ptr<Liveness>& liveness() const { return life_; }

  private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    void refreshActiveState();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    std::uint64_t serial_ = 0;  // the order of making, which is the scene's list's order
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

// A weak handle to an object, its transform or one of its components. Following an
// empty or destroyed one throws MissingReference.
template <class T>
class Ref : public RefBase {
    static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;

  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;

    bool bind(GameObject* object) override {
        if (!object) {
            reset(nullptr);
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            reset(object);
        } else if constexpr (std::is_same_v<T, Transform>) {
            reset(&object->transform());
        } else {
            T* found = object->find<T>();
            if (!found) return false;
            reset(found);
        }
        return true;
    }
    GameObject* object() const override {
        if (!alive()) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return target_;
        } else {
            return &target_->gameObject();
        }
    }
    std::string targetKind() const override;

    bool alive() const { return life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? target_ : nullptr; }
    T& operator*() const {
        if (!alive()) throw MissingReference(std::string("empty reference to ") + targetKind());
        return *target_;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    void reset(T* target) {
        target_ = target;
        if (!target) {
            life_.reset();
        } else if constexpr (std::is_same_v<T, Transform>) {
            life_ = target->gameObject().liveness();
        } else {
            life_ = target->liveness();
        }
    }
    T* target_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Editor fields and scene-bindable methods.
    virtual void fields(Fields&) {}
    virtual void methods(Methods&) {}

    // The engine's moments.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // These three, left as they are, tell the frame loop that the class has no code for
    // the moment, and it stops calling them.
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onCollisionStay(Collision&) {}
    virtual void onCollisionExit(Collision&) {}
    virtual void onControllerColliderHit(ControllerHit&) {}
    virtual void onApplicationPause(bool) {}
    virtual void onSceneLoaded(Scene&) {}
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }
    // True for what moves its object by itself (a rigid body, a character controller,
    // an agent): the physics world watches the objects under such components.
    virtual bool movesItsObject() const { return false; }
    // True once the frame loop has found that the class has no code for the moment.
    bool lacks(FrameMoment moment) const;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& className() const { return className_; }
    const std::shared_ptr<Liveness>& liveness() const { return life_; }

    Engine& engine() const;
    Time& time() const;
    Random& random() const;
    Log& log() const;
    Scene& scene() const;
    SceneManager& scenes() const;
    Input& input() const;
    Physics& physics() const;
    Navigation& navigation() const;
    AnimationSystem& animation() const;
    Audio& audio() const;
    Renderer& render() const;
    Ui& ui() const;
    Prefs& prefs() const;
    Ads& ads() const;
    App& app() const;

    // Runs the first step now; the rest in later frames. Refused (with a warning) on an
    // inactive object, as there would be nothing to run it.
    SequenceId startSequence(Sequence sequence,
                             std::source_location where = std::source_location::current());
    void stopSequence(SequenceId id);
    void stopAllSequences();
    // Calls `call` after `first` seconds and then every `period` seconds, as a sequence
    // of this component.
    SequenceId repeat(float first, float period, std::function<void()> call,
                      std::source_location where = std::source_location::current());
    SequenceId invoke(float delay, std::function<void()> call,
                      std::source_location where = std::source_location::current());

    // Removal happens at the end of the frame, or `delay` seconds of scaled time later.
    void destroy(GameObject& object, float delay = 0) const;
    void destroy(Component& component) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    void attach(GameObject& object, std::string className, BackendKey);
    void refreshLive();

    GameObject* object_ = nullptr;
    std::string className_;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool pendingDestroy_ = false;
    std::uint8_t lacking_ = 0;  // a bit per FrameMoment the class has no code for
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

template <class T>
std::string Ref<T>::targetKind() const {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "GameObject";
    } else if constexpr (std::is_same_v<T, Transform>) {
        return "Transform";
    } else {
        return componentTypeName(typeid(T));
    }
}

// A final class is found by its exact type, which is far cheaper than a cast that walks
// the class tree of every component it passes; the engine's leaf components are final.
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

template <class T>
T* GameObject::find() const {
    for (auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* typed = componentAs<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T& GameObject::get() const {
    if (T* found = find<T>()) return *found;
    throw MissingReference("no " + componentTypeName(typeid(T)) + " on " + transform_.path());
}

template <class T>
std::vector<T*> GameObject::findAll() const {
    std::vector<T*> all;
    for (auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* typed = componentAs<T>(c.get())) all.push_back(typed);
    }
    return all;
}

template <class T>
T* GameObject::findInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* here = find<T>()) return here;
    for (Transform* child : transform_.children()) {
        if (T* below = child->gameObject().findInChildren<T>(includeInactive)) return below;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::findAllInChildren(bool includeInactive) const {
    std::vector<T*> all;
    if (!includeInactive && !activeInHierarchy()) return all;
    for (T* here : findAll<T>()) all.push_back(here);
    for (Transform* child : transform_.children()) {
        for (T* below : child->gameObject().findAllInChildren<T>(includeInactive)) {
            all.push_back(below);
        }
    }
    return all;
}

template <class T>
T* GameObject::findInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().find<T>()) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::add() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(addComponent(std::make_unique<T>(), componentTypeName(typeid(T))));
}

// Every object of the loaded scene, and the objects that survive scene loads.
class Scene {
  public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }

    // A new active object at the root; its components' awake and onEnable run as
    // they are added.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A copy of `original` and its children, fields and all; references into the copied
    // subtree point at the copies.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);

    // The active object of that name (or "Parent/Child" path), or an empty reference.
    Ref<GameObject> find(std::string_view name) const;
    // An object by its "@Root/Child" path, active or not.
    Ref<GameObject> findPath(std::string_view path) const;
    // The first active object with exactly that tag, or an empty reference.
    Ref<GameObject> findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every component in creation order, including inactive ones.
    const std::vector<Component*>& components() const { return components_; }
    // Goes up whenever a component that moves its object comes or goes, or an object
    // with something on or below it changes parent, so that what was worked out from
    // the scene's make-up (which bodies move) can tell it is out of date.
    std::uint64_t structureChanges() const { return structureChanges_; }
    // Marks for removal at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    // --- engine side ---------------------------------------------------------------
    void setIdentity(std::string name, int index, BackendKey);
    // The components that may have code for a frame moment, in creation order.
    std::vector<Component*>& callees(FrameMoment moment, BackendKey) {
        return callees_[static_cast<size_t>(moment)];
    }
    // Components not started yet, in creation order.
    std::vector<Component*>& unstarted(BackendKey) { return unstarted_; }
    // Finishes a batch of new objects: awake for all, then onEnable for the live ones.
    void wake(const std::vector<Component*>& fresh, BackendKey);
    // Holds back awake while a loader is still filling objects in.
    void beginBatch(BackendKey);
    std::vector<Component*> endBatch(BackendKey);
    // Takes back a batch that failed to load, without calling anything on it.
    void discard(const std::vector<GameObject*>& objects, BackendKey);
    // Removes what was marked; returns how many objects went.
    size_t collectDestroyed(BackendKey);
    // Marks every object that does not survive scene loads.
    void destroyAllButPersistent(BackendKey);
    void registerComponent(Component& component, BackendKey);

  private:
    friend class Transform;
    void markDestroyed(GameObject& object);
    void destroyNow(GameObject& object);
    static void addSubtree(GameObject& top, std::vector<GameObject*>& into);
    void noteStructureChange() { ++structureChanges_; }
    // Drops the components `gone` picks from every list of them.
    template <class Gone>
    void forgetComponents(Gone gone);

    Engine& engine_;
    std::string name_;
    int index_ = -1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> batch_;
    std::array<std::vector<Component*>, kFrameMoments> callees_;
    std::vector<Component*> unstarted_;
    int batchDepth_ = 0;
    bool anyPending_ = false;
    // Marked for destruction since the last collection.
    std::vector<GameObject*> marked_;
    std::vector<Component*> pendingComponents_;
    std::uint64_t objectsMade_ = 0;
    std::uint64_t structureChanges_ = 0;
    // The components of a class, as lookups by class found them, kept up to date as
    // components come and go (game code asks for the main camera every frame): those
    // registered since a list last looked are the last ones of components_, as every
    // removal first brings every list up to date.
    struct OfClass {
        bool (*matches)(Component*) = nullptr;
        std::uint64_t seen = 0;  // registrations looked at
        std::vector<Component*> found;
    };
    template <class T>
    const std::vector<Component*>& ofClass() const;
    void catchUp(OfClass& list) const;
    mutable std::map<std::type_index, OfClass> ofClass_;
    std::uint64_t registrations_ = 0;
};

template <class T>
const std::vector<Component*>& Scene::ofClass() const {
    auto [at, fresh] = ofClass_.try_emplace(std::type_index(typeid(T)));
    OfClass& list = at->second;
    if (fresh) {
        list.matches = [](Component* c) { return componentAs<T>(c) != nullptr; };
        list.seen = registrations_ - components_.size();
    }
    catchUp(list);
    return list.found;
}

template <class T>
T* Scene::findObjectOfType() const {
    for (Component* c : ofClass<T>()) {
        if (c->isActiveAndEnabled()) return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() const {
    std::vector<T*> all;
    for (Component* c : ofClass<T>()) {
        if (c->isActiveAndEnabled()) all.push_back(static_cast<T*>(c));
    }
    return all;
}

}  // namespace velmora
