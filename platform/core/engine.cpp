/*
 * Drives the game one frame at a time: the clock moves first, then input, fixed steps, component
 * updates, sequences, the remaining services and rendering take their turns. Components to call
 * come from lists kept by the scene, one per moment, and a failure is logged once per component
 * and routine. Sequences are coroutines tied to an owning component; stopping one only marks it
 * over, and its frame is freed later by a sweep or by the engine's destructor. Delayed destroys,
 * collection of destroyed objects and a pending scene load wait until the end of the frame. Time,
 * random numbers, the log, the component registry and the asset cache live here too.
 */
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/ads.h"
#include "engine/animation.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "platform/core/backend_access.h"
#include "platform/core/random_range.h"
#include "platform/core/transform_journal.h"

namespace velmora {

// --- Time ------------------------------------------------------------------------------

void Time::beginFrame(float unscaledDt, BackendKey) {
    // Scaled time feeds the fixed steps, so a time scale of 0 stops them while unscaled time runs
    // on. With a step of 0.02 s the accumulator is capped at 0.16 s, so a 1 s stall leads to about
    // eight steps, not fifty.
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    // More than a few steps behind (a stall, a breakpoint) is dropped rather than
    // replayed in a burst.
    fixedAccumulator_ = std::min(fixedAccumulator_ + deltaTime_, 8 * fixedDeltaTime_);
    ++frameCount_;
}

// Called in a loop until it returns false; each true answer has already paid for one step, so the
// caller must run it.
bool Time::takeFixedStep(BackendKey) {
    // A small tolerance keeps 0.02 s frames from skipping a step to rounding.
    if (fixedAccumulator_ + 1e-6f < fixedDeltaTime_) return false;
    // Because of the tolerance this can leave the accumulator a hair below zero; the next frame's
    // time makes up for it.
    fixedAccumulator_ -= fixedDeltaTime_;
    return true;
}

// --- Random ----------------------------------------------------------------------------

int Random::range(int a, int b) {
    return mapIntoRange(generator_, a, b);
}

float Random::range(float a, float b) {
    // 24 bits of the generator spread over [0, 1] with both ends reachable.
    constexpr double kTop = double((1u << 24) - 1);
    // The largest draw divided by kTop is exactly 1, so range(-1, 1) can return both -1 and 1. The
    // arithmetic stays in double and is rounded to float once, at the end.
    const double u = double(generator_() >> 40) / kTop;
    return static_cast<float>(a + (double(b) - a) * u);
}

// Draws points in the enclosing cube and throws away those outside the sphere, which keeps the
// distribution even. About 52% of draws are kept, so two tries are typical, and the number of
// generator calls varies.
Vec3 Random::insideUnitSphere() {
    for (;;) {
        // Braces evaluate the three draws from left to right, so the same seed gives the same
        // point; function-call parentheses would leave that order open.
        const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        const Vec3 p = insideUnitSphere();
        const float length = glm::length(p);
        // A point almost at the centre has no dependable direction, and a zero length would divide
        // by zero, so it is drawn again.
        if (length > 1e-4f) return p / length;
    }
}

// Same rejection as insideUnitSphere, on a square; about 79% of draws are kept.
Vec2 Random::insideUnitCircle() {
    for (;;) {
        const Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

// --- Log -------------------------------------------------------------------------------

void Log::write(Level level, std::string text) {
    // Indexed by the numeric value of Level, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {"debug", "warning", "error"};
    // The echo settings affect stderr only; the line is stored below whatever its level.
    if (echo_ && level >= echoFrom_) {
        std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], text.c_str());
    }
    // A long game must not grow the log without bound; the newest lines matter most.
    constexpr size_t kKeep = 50000;
    // Trimming in large blocks keeps the cost of moving the vector's tail rare: at 100000 lines
    // the oldest 50000 go at once, and the next trim comes 50000 lines later.
    if (lines_.size() >= 2 * kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep);
    lines_.push_back({level, std::move(text)});
}

// Searches only the lines still kept, so text trimmed by write() is no longer found. The match is
// case-sensitive.
bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

// --- ComponentRegistry and AssetStore ----------------------------------------------------

void ComponentRegistry::add(std::string name, Factory factory) {
    // Adding a name a second time replaces its factory.
    factories_[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::has(std::string_view name) const {
    return factories_.contains(name);
}

// An unknown name gives null instead of an exception, so callers must check the result.
std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories_) all.push_back(name);
    return all;
}

// The cache key joins type and name, so two kinds of asset may share a name. The cache keeps a
// shared reference, and later loads of the same key return the same object.
std::shared_ptr<void> AssetStore::load(std::type_index type, const std::string& name) {
    auto key = std::make_pair(type, name);
    if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) throw AssetError("no loader for assets of this kind");
    std::shared_ptr<void> loaded = loader->second(name);
    if (!loaded) throw AssetError("no asset named '" + name + "'");
    // Reached only after a successful load; a failed one leaves no entry, so asking again runs the
    // loader again.
    cache_.emplace(key, loaded);
    return loaded;
}

// --- Engine ----------------------------------------------------------------------------

namespace {
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

Engine::Engine(EngineOptions options)
    : transformJournal_(std::make_unique<TransformJournal>()),
      random_(options.seeded ? options.seed : clockSeed()),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
    // Coroutine frames go first, while the scene and the services their locals may refer to still
    // exist. The scene follows, and the services last, so that components can still reach them
    // while being torn down.
    for (Running& r : sequences_) r.handle.destroy();
    sequences_.clear();
    scene_.reset();
    removeServices();
}

// Visits the service tuple in its declared order and skips empty slots.
void Engine::forEachService(const std::function<void(Service&)>& call) {
    std::apply([&](auto&... service) { ((service ? call(*service) : void()), ...); }, services_);
}

// Resets the slots from last to first, so a service goes before those declared ahead of it. With
// three slots the order is 2, 1, 0.
void Engine::removeServices() {
    [&]<size_t... I>(std::index_sequence<I...>) {
        constexpr size_t last = std::tuple_size_v<Services> - 1;
        (std::get<last - I>(services_).reset(), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Services>>());
}

void Engine::reportFailure(Component& component, std::string_view routine,
                           const std::exception& e) {
    const bool missing = dynamic_cast<const MissingReference*>(&e) != nullptr;
    // One report per component and routine: an update that throws in each frame would otherwise
    // fill the log. The key holds the component's address, which is why forgetComponent must clear
    // it before that address is used again.
    auto key = std::make_pair(static_cast<const Component*>(&component), std::string(routine));
    if (!reported_.insert(key).second) return;
    const std::string where = component.gameObject().transform().path() + ":" +
                              component.className() + "." + std::string(routine) + ": ";
    // Missing references are logged at debug level, other failures as warnings.
    if (missing) {
        log_.debug(where, e.what());
    } else {
        log_.warning(where, e.what());
    }
}

void Engine::forgetComponent(const Component& component) {
    stopSequencesOf(component);
    std::erase_if(reported_, [&](const auto& key) { return key.first == &component; });
}

namespace {
// A failing service must not take the frame down with it.
template <class F>
void guarded(Log& log, const char* what, F&& call) {
    // Catches std::exception and its subclasses; anything else thrown passes through.
    try {
        call();
    } catch (const std::exception& e) {
        log.error(what, ": ", e.what());
    }
}

// Runs one moment of a service, when one of that kind is installed.
template <class S, class F>
void withService(Log& log, const std::unique_ptr<S>& service, const char* what, F&& call) {
    if (service) guarded(log, what, [&] { call(*service); });
}
}  // namespace

template <class F>
void Engine::forEachWith(FrameMoment moment, std::string_view routine, F&& call) {
    std::vector<Component*>& callees = scene_->callees(moment, backendKey());
    // The count is fixed before the first call, so components appended by a callee wait for the
    // next pass. Indexing stays valid if the vector reallocates, but the list must not shrink
    // during the loop.
    const size_t count = callees.size();
    bool someLack = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = callees[i];
        if (!c->isActiveAndEnabled()) continue;
        dispatch(*c, routine, [&] { call(*c); });
        // The base versions of update, lateUpdate and fixedUpdate set the lacks flag when called,
        // so a component without an override is called once and then dropped. Removal waits until
        // after the loop, as erasing inside it would shift the indexes.
        someLack = someLack || c->lacks(moment);
    }
    // Those found to have no code for the moment leave its list.
    if (someLack) std::erase_if(callees, [&](Component* c) { return c->lacks(moment); });
}

void Engine::frame(float unscaledDt) {
    time_.beginFrame(unscaledDt, backendKey());
    withService(log_, slot<Input>(), "input",
                [&](Input& input) { input.beginFrame(unscaledDt, backendKey()); });
    withService(log_, slot<Ui>(), "interface input", [&](Ui& ui) { ui.processInput(); });
    // May run no step or several: with a 0.02 s step, a 0.05 s frame runs two and carries 0.01 s
    // over. Component code runs before physics in each step, so forces or moves made there count
    // in that same step.
    while (time_.takeFixedStep(backendKey())) {
        time_.setInFixedStep(true, backendKey());
        forEachWith(FrameMoment::FixedUpdate, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        withService(log_, slot<Physics>(), "physics",
                    [&](Physics& physics) { physics.step(time_.fixedStep()); });
        time_.setInFixedStep(false, backendKey());
    }
    withService(log_, slot<Ads>(), "adverts", [&](Ads& ads) { ads.deliverEvents(); });
    // Comes right before update, so a component that is active now has start called ahead of its
    // first update.
    startNewComponents();
    forEachWith(FrameMoment::Update, "update", [](Component& c) { c.update(); });
    // After update, so sequences see this frame's changes. One started earlier in this frame is
    // not resumed again, because ready() compares frame numbers.
    resumeSequences();
    const float dt = time_.deltaTime();
    withService(log_, slot<Navigation>(), "navigation",
                [&](Navigation& navigation) { navigation.moveAgents(dt); });
    withService(log_, slot<AnimationSystem>(), "animation",
                [&](AnimationSystem& animation) { animation.advance(dt); });
    // Follows navigation and animation, so lateUpdate can react to the positions and poses they
    // have just set.
    forEachWith(FrameMoment::LateUpdate, "lateUpdate", [](Component& c) { c.lateUpdate(); });
    withService(log_, slot<Audio>(), "audio", [&](Audio& audio) { audio.update(dt); });
    withService(log_, slot<Ui>(), "interface", [&](Ui& ui) { ui.update(dt, unscaledDt); });
    withService(log_, slot<Renderer>(), "rendering",
                [&](Renderer& renderer) { renderer.renderFrame(); });
    // Must precede collectDestroyed, so that objects whose delay runs out now are collected in
    // this frame.
    advanceDelayedDestroys();
    scene_->collectDestroyed(backendKey());
    // A second sweep frees the sequences of owners that were just collected.
    sweepSequences();
    // Last of all, so the scene is not swapped while this frame's callbacks are still to run.
    withService(log_, slot<SceneManager>(), "scene load",
                [&](SceneManager& scenes) { scenes.applyPendingLoad(backendKey()); });
}

void Engine::startNewComponents() {
    std::vector<Component*>& unstarted = scene_->unstarted(backendKey());
    const size_t count = unstarted.size();
    bool someStarted = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = unstarted[i];
        if (c->isActiveAndEnabled() && !c->started_) {
            // Set before the call, so a start that throws or leads back here is not run twice.
            // Inactive components stay in the list and are tried again each frame.
            c->started_ = someStarted = true;
            dispatch(*c, "start", [c] { c->start(); });
        }
    }
    if (someStarted) std::erase_if(unstarted, [](Component* c) { return c->started_; });
}

// Services hear of the scene before components do, so onSceneLoaded can rely on services that have
// already adapted to it.
void Engine::notifySceneLoaded() {
    forEachService(
        [this](Service& s) { guarded(log_, "scene loaded", [&] { s.sceneLoaded(*scene_); }); });
    forEachLive("onSceneLoaded", [this](Component& c) { c.onSceneLoaded(*scene_); });
}

void Engine::notifyApplicationPause(bool paused) {
    forEachLive("onApplicationPause", [paused](Component& c) { c.onApplicationPause(paused); });
}

// --- sequences ---------------------------------------------------------------------------

SequenceId Engine::startSequence(Component& owner, Sequence sequence, std::string where) {
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyed()) {
        log_.warning(where, ": not started, ", owner.gameObject().transform().path(),
                     " is inactive");
        return 0;
    }
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    const SequenceId id = nextSequenceId_++;
    sequences_.push_back(
        {id, &owner, owner.liveness(), handle, std::move(where), time_.frameCount()});
    // Runs the body up to its first wait before the caller receives the id. The body may start
    // further sequences, so sequences_ needs a container in which references and iterators survive
    // push_back.
    step(sequences_.back());
    return id;
}

bool Engine::step(Running& r) {
    r.lastStepFrame = time_.frameCount();
    // A failure after a wait belongs to the routine that waited there.
    const std::source_location waitedAt = r.handle.promise().waiting.where;
    r.handle.resume();
    auto& promise = r.handle.promise();
    if (promise.failure) {
        const std::string routine =
            waitedAt.line() > 0 ? r.owner->className() + " sequence " + waitedAt.function_name()
                                : r.where;
        try {
            std::rethrow_exception(std::exchange(promise.failure, nullptr));
        } catch (const std::exception& e) {
            reportFailure(*r.owner, routine, e);
        } catch (...) {
            log_.error(routine, ": unknown failure");
        }
        r.over = true;
    } else if (r.handle.done()) {
        r.over = true;
    }
    return !r.over;
}

bool Engine::ready(Running& r) {
    // At most one step per frame: a sequence stepped in frame 10 is considered again in frame 11
    // at the earliest.
    if (r.lastStepFrame >= time_.frameCount()) return false;
    WaitCondition& w = r.handle.promise().waiting;
    switch (w.kind) {
        case WaitCondition::Kind::Frame:
            return true;
        case WaitCondition::Kind::ScaledSeconds:
        case WaitCondition::Kind::UnscaledSeconds: {
            // Time is added once per frame, starting with the frame after the wait began. With
            // 0.25 s frames a 1 s wait ends on the fourth. The tolerance is 0.00001 s up to one
            // second and grows with longer waits, to 0.001 s at 100 s.
            w.elapsed += w.kind == WaitCondition::Kind::ScaledSeconds ? time_.deltaTime()
                                                                      : time_.unscaledDeltaTime();
            // Frame times do not add up to round figures exactly in float.
            return w.elapsed >= w.seconds - 1e-5f * std::max(1.0f, w.seconds);
        }
        case WaitCondition::Kind::Until:
            return !w.until || w.until();
    }
    return true;
}

void Engine::resumeSequences() {
    for (Running& r : sequences_) {
        if (r.over) continue;
        // The owner pointer may already dangle, so the shared life flag is checked before the
        // owner is touched.
        if (!r.ownerLife->alive) {
            r.over = true;
            continue;
        }
        bool go = false;
        // An Until condition is user code, so it runs through dispatch in the owner's name; go
        // starts out false and the sequence resumes only if ready() said yes.
        dispatch(*r.owner, r.where, [&] { go = ready(r); });
        if (go) step(r);
    }
    sweepSequences();
}

// Destroying a handle runs the destructors of the coroutine's locals and is allowed only while it
// is suspended, so this must not be called from inside a sequence.
void Engine::sweepSequences() {
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        if (it->over || !it->ownerLife->alive) {
            it->handle.destroy();
            it = sequences_.erase(it);
        } else {
            ++it;
        }
    }
}

// Only marks the entry, because a sequence may stop itself while its own code is running. An
// unknown id or 0 has no effect.
void Engine::stopSequence(SequenceId id) {
    for (Running& r : sequences_) {
        if (r.id == id) r.over = true;
    }
}

void Engine::stopSequencesOf(const Component& owner) {
    for (Running& r : sequences_) {
        if (r.owner == &owner) r.over = true;
    }
}

size_t Engine::runningSequences() const {
    return std::count_if(sequences_.begin(), sequences_.end(),
                         [](const Running& r) { return !r.over; });
}

void Engine::destroyLater(GameObject& object, float delay) {
    delayedDestroys_.push_back({&object, delay});
}

void Engine::advanceDelayedDestroys() {
    // Delays count scaled time and include the frame of the request: at 0.02 s a frame, a 0.05 s
    // delay goes 0.03, 0.01, -0.01 and ends with the third frame. Entries whose object has gone in
    // the meantime are dropped.
    const float dt = time_.deltaTime();
    for (DelayedDestroy& d : delayedDestroys_) {
        d.remaining -= dt;
        if (d.remaining <= 0 && d.object) scene_->destroy(*d.object);
    }
    std::erase_if(delayedDestroys_,
                  [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.object; });
}

}  // namespace velmora
