/*
 * Implements game objects, the components on them and the method bindings that call a component by
 * name. A component is live when it has awoken, is enabled, is not being destroyed and sits on an
 * object whose whole chain of parents is active; changes to these end in refreshLive, which calls
 * onEnable or onDisable on a real change. Engine services, sequences and destruction are reached
 * through the owning object, so a component must be attached first. Objects and components clear a
 * life flag on destruction, so that holders of a pointer can tell it is stale.
 */
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"
#include "platform/core/backend_access.h"

namespace velmora {

std::string componentTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, so it is released with free, which also
    // accepts null. If demangling fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drops the namespace: velmora::Door becomes Door.
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// --- GameObject ----------------------------------------------------------------------

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    // The flag is held separately from the object, so whoever shares it can still read it after
    // the object is gone.
    life_->alive = false;
}

Scene& GameObject::scene() const {
    return engine_.scene();
}

void GameObject::setLayer(int layer) {
    // Out-of-range layers move to the nearest end: 40 becomes 31 and -1 becomes 0.
    layer_ = std::clamp(layer, 0, 31);
}

// One inactive ancestor is enough to make the object inactive, whatever its own setting.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveState();
}

void GameObject::refreshActiveState() {
    const bool active = activeInHierarchy();
    // Indexing, not iterating: an onEnable may add a component to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Sequences end as soon as the object turns inactive, before onDisable is called, and
        // reactivating it does not bring them back.
        if (!active) engine_.stopSequencesOf(c);
        c.refreshLive();
    }
    for (size_t i = 0; i < transform_.childCount(); ++i) {
        // Each child works out its state anew, so one that is switched off itself stays inactive
        // when its parent comes back.
        transform_.child(i).gameObject().refreshActiveState();
    }
}

// Parents are searched as well, because a component that moves a parent carries this object along.
bool GameObject::movedByItself() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components_) {
            if (!c->pendingDestroy_ && c->movesItsObject()) return true;
        }
    }
    return false;
}

void GameObject::dontDestroyOnLoad() {
    // Only whole trees survive; a child's wish applies to its root, as it must go along.
    GameObject& root = transform_.root().gameObject();
    if (root.persistent_) return;
    // A survivor is the only one of its name. A scene visited again brings its holder
    // again; that copy goes, and the scene's references find the survivor, which carries
    // the state of the games before.
    for (GameObject* other : scene().roots()) {
        if (other != &root && other->persistent_ && !other->pendingDestroy_ &&
            other->name() == root.name()) {
            scene().destroy(root);
            return;
        }
    }
    root.persistent_ = true;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, std::string className) {
    // Moving the unique_ptr does not move the component, so this reference stays good. Attaching
    // precedes registration, as the scene may then ask the component for its object or engine.
    Component& added = *component;
    added.attach(*this, std::move(className), backendKey());
    components_.push_back(std::move(component));
    engine_.scene().registerComponent(added, backendKey());
    return added;
}

// --- Component -------------------------------------------------------------------------

Component::Component() = default;

Component::~Component() {
    life_->alive = false;
}

namespace {
// One bit per moment in an 8-bit mask, which leaves room for values 0 to 7.
std::uint8_t bitOf(FrameMoment moment) {
    return std::uint8_t(1u << static_cast<unsigned>(moment));
}
}  // namespace

// Being called at all shows that the class has no override, and the engine then takes the
// component off its update list. An override must therefore not call this base version, or it
// would be dropped too; lateUpdate and fixedUpdate work alike.
void Component::update() {
    lacking_ |= bitOf(FrameMoment::Update);
}

void Component::lateUpdate() {
    lacking_ |= bitOf(FrameMoment::LateUpdate);
}

void Component::fixedUpdate() {
    lacking_ |= bitOf(FrameMoment::FixedUpdate);
}

bool Component::lacks(FrameMoment moment) const {
    return (lacking_ & bitOf(moment)) != 0;
}

// Sets the object through which engine() and the accessors built on it work, so none of them can
// be used in a component's constructor.
void Component::attach(GameObject& object, std::string className, BackendKey) {
    object_ = &object;
    className_ = std::move(className);
}

// Disabling leads to onDisable but does not stop the component's sequences, unlike deactivating
// its object.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live =
        awoken_ && enabled_ && !pendingDestroy_ && object_ && object_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the callback, so a nested refreshLive from within onEnable or onDisable sees
    // the new state and does not call it again.
    live_ = live;
    if (live) {
        engine().dispatch(*this, "onEnable", [this] { onEnable(); });
    } else {
        engine().dispatch(*this, "onDisable", [this] { onDisable(); });
    }
}

Engine& Component::engine() const {
    return object_->engine();
}
Time& Component::time() const {
    return engine().time();
}
Random& Component::random() const {
    return engine().random();
}
Log& Component::log() const {
    return engine().log();
}
Scene& Component::scene() const {
    return engine().scene();
}
SceneManager& Component::scenes() const {
    return engine().scenes();
}
Input& Component::input() const {
    return engine().input();
}
Physics& Component::physics() const {
    return engine().physics();
}
Navigation& Component::navigation() const {
    return engine().navigation();
}
AnimationSystem& Component::animation() const {
    return engine().animation();
}
Audio& Component::audio() const {
    return engine().audio();
}
Renderer& Component::render() const {
    return engine().render();
}
Ui& Component::ui() const {
    return engine().ui();
}
Prefs& Component::prefs() const {
    return engine().prefs();
}
Ads& Component::ads() const {
    return engine().ads();
}
App& Component::app() const {
    return engine().app();
}

namespace {
std::string describe(const Component& c, const std::source_location& where) {
    return c.className() + " sequence started in " + where.function_name();
}

// The callback is taken by value so that it lives in the coroutine frame across the waits. A
// period of zero or less becomes wait(0), so there is still a wait between calls. If the callback
// throws, the repetition ends.
Sequence repeatEvery(float first, float period, std::function<void()> call) {
    co_await wait(first);
    for (;;) {
        call();
        co_await wait(period > 0 ? period : 0);
    }
}

Sequence invokeAfter(float delay, std::function<void()> call) {
    co_await wait(delay);
    call();
}
}  // namespace

// The caller's source location goes into the description, so log lines name the function that
// started the sequence.
SequenceId Component::startSequence(Sequence sequence, std::source_location where) {
    return engine().startSequence(*this, std::move(sequence), describe(*this, where));
}

void Component::stopSequence(SequenceId id) {
    engine().stopSequence(id);
}

void Component::stopAllSequences() {
    engine().stopSequencesOf(*this);
}

SequenceId Component::repeat(float first, float period, std::function<void()> call,
                             std::source_location where) {
    return startSequence(repeatEvery(first, period, std::move(call)), where);
}

SequenceId Component::invoke(float delay, std::function<void()> call, std::source_location where) {
    return startSequence(invokeAfter(delay, std::move(call)), where);
}

void Component::destroy(GameObject& object, float delay) const {
    // A zero or negative delay goes straight to the scene; a positive one counts down in scaled
    // time.
    if (delay > 0) {
        engine().destroyLater(object, delay);
    } else {
        engine().scene().destroy(object);
    }
}

void Component::destroy(Component& component) const {
    engine().scene().destroy(component);
}

// --- MethodBinding -----------------------------------------------------------------------

bool MethodBinding::Target::bind(GameObject* object) {
    // The life flag is stored beside the pointer so that object() can return null once the target
    // is gone.
    object_ = object;
    life_ = object ? object->liveness() : nullptr;
    return true;
}

GameObject* MethodBinding::Target::object() const {
    return life_ && life_->alive ? object_ : nullptr;
}

namespace {
// Passed to a component's methods() to pick out one name. It keeps the first match of each
// signature, so a method offered both with and without an argument fills both slots.
class MethodFinder : public Methods {
  public:
    explicit MethodFinder(std::string_view wanted) : wanted_(wanted) {}
    void method(std::string_view name, std::function<void()> call) override {
        if (name == wanted_ && !plain) plain = std::move(call);
    }
    void method(std::string_view name, std::function<void(float)> call) override {
        if (name == wanted_ && !withArgument) withArgument = std::move(call);
    }
    std::function<void()> plain;
    std::function<void(float)> withArgument;

  private:
    std::string_view wanted_;
};

template <class Call>
bool invokeBinding(const MethodBinding& binding, Call&& call) {
    GameObject* object = binding.target.object();
    if (!object) return false;
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component& c = *object->components()[i];
        // An empty class name accepts any component. The search goes on past components that lack
        // the method, and the first one that has it gets the call.
        if (!binding.className.empty() && c.className() != binding.className) continue;
        MethodFinder finder(binding.method);
        c.methods(finder);
        if (finder.plain || finder.withArgument) {
            object->engine().dispatch(c, binding.method, [&] { call(finder); });
            // True means that a method was found and dispatched, not that it finished without an
            // error.
            return true;
        }
    }
    object->engine().log().debug("no method ", binding.className, ".", binding.method, " on ",
                                 object->transform().path());
    return false;
}
}  // namespace

bool MethodBinding::invoke() const {
    // Prefers the version without an argument and passes 0 if only the float one exists. At least
    // one is set, since invokeBinding makes the call only after a match.
    return invokeBinding(*this, [](MethodFinder& f) {
        if (f.plain) {
            f.plain();
        } else {
            f.withArgument(0);
        }
    });
}

bool MethodBinding::invoke(float argument) const {
    // Prefers the float version; a method without a parameter is still called, and the argument is
    // dropped.
    return invokeBinding(*this, [argument](MethodFinder& f) {
        if (f.withArgument) {
            f.withArgument(argument);
        } else {
            f.plain();
        }
    });
}

}  // namespace velmora
