#pragma once
// The Engine owns everything a running game has: the scene, time, random numbers,
// the log, the component registry, assets and the platform services. Several can
// live in one process (tests do that); nothing here is global.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "engine/sequence.h"

namespace velmora {

class Time {
  public:
    static constexpr float kDefaultFixedStep = 0.02f;

    // Seconds of scaled game time since the previous frame; 0 while the scale is 0.
    // Inside a fixed step it is the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return fixedDeltaTime_ * timeScale_; }
    float fixedStep() const { return fixedDeltaTime_; }
    // Seconds of scaled time since the engine started.
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    std::uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // --- engine side ---
    void beginFrame(float unscaledDt, BackendKey);
    // Consumes whole fixed steps of the scaled time that has built up.
    bool takeFixedStep(BackendKey);
    void setInFixedStep(bool inside, BackendKey) { inFixedStep_ = inside; }

  private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = kDefaultFixedStep;
    float fixedAccumulator_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

class Random {
  public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }
    // a <= n < b; a when the range is empty.
    int range(int a, int b);
    // a <= x <= b.
    float range(float a, float b);
    float value() { return range(0.0f, 1.0f); }
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Vec2 insideUnitCircle();

  private:
    std::mt19937_64 generator_;
};

class Log {
  public:
    enum class Level { Debug, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    template <class... Parts>
    void debug(const Parts&... parts) {
        write(Level::Debug, join(parts...));
    }
    template <class... Parts>
    void warning(const Parts&... parts) {
        write(Level::Warning, join(parts...));
    }
    template <class... Parts>
    void error(const Parts&... parts) {
        write(Level::Error, join(parts...));
    }
    void write(Level level, std::string text);

    // Lines at or above this level go to stderr; tests keep everything in memory.
    void echoToStderr(Level from) { echo_ = true, echoFrom_ = from; }
    void silence() { echo_ = false; }
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    template <class... Parts>
    static std::string join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
    std::vector<Line> lines_;
    bool echo_ = false;
    Level echoFrom_ = Level::Warning;
};

// Component classes by the names scene files use.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add(std::string name) {
        add(std::move(name), [] { return std::make_unique<T>(); });
    }
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const;
    std::unique_ptr<Component> create(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// Thrown by an asset loader; the scene loader turns it into file:line:column.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Assets by type and name, loaded once and shared.
class AssetStore {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

    template <class T>
    void addLoader(Loader<T> loader) {
        loaders_[typeid(T)] = [loader](const std::string& name) -> std::shared_ptr<void> {
            return loader(name);
        };
    }
    template <class T>
    std::shared_ptr<T> load(const std::string& name) {
        return std::static_pointer_cast<T>(load(typeid(T), name));
    }
    template <class T>
    Asset<T> asset(const std::string& name) {
        return Asset<T>(load<T>(name), name);
    }
    // Throws AssetError when there is no loader for the type or the asset is missing.
    std::shared_ptr<void> load(std::type_index type, const std::string& name);

  private:
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

// Every platform service has this base, so the engine can tell them about scene loads.
class Service {
  public:
    virtual ~Service() = default;
    virtual void sceneLoaded(Scene&) {}
};

// Loads scenes by name or index; the load itself happens at the end of the frame.
class SceneManager : public Service {
  public:
    virtual void load(std::string_view nameOrPath) = 0;
    virtual void load(int index) = 0;
    virtual int count() const = 0;
    virtual std::string nameAt(int index) const = 0;
    virtual int indexOf(std::string_view name) const = 0;
    virtual const std::string& activeName() const = 0;
    virtual int activeIndex() const = 0;
    // A prefab from assets/prefabs, placed in the scene now.
    virtual GameObject& instantiatePrefab(std::string_view name, Vec3 position, Quat rotation,
                                          Transform* parent = nullptr) = 0;
    // --- engine side: performs a requested load; true when one happened. ---
    virtual bool applyPendingLoad(BackendKey) = 0;
};

class Settings;

struct EngineOptions {
    std::uint64_t seed = 0;  // 0: seeded from the clock
    bool seeded = false;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Scene& scene() { return *scene_; }
    ComponentRegistry& registry() { return registry_; }
    AssetStore& assets() { return assets_; }
    TransformJournal& transformJournal(BackendKey) { return *transformJournal_; }

    // The services throw MissingReference when not installed, so that a test that needs
    // only part of the engine stops cleanly where it reaches beyond it.
    SceneManager& scenes() const { return need<SceneManager>("scene manager"); }
    Input& input() const { return need<Input>("input"); }
    Physics& physics() const { return need<Physics>("physics"); }
    Navigation& navigation() const { return need<Navigation>("navigation"); }
    AnimationSystem& animation() const { return need<AnimationSystem>("animation"); }
    Audio& audio() const { return need<Audio>("audio"); }
    Renderer& render() const { return need<Renderer>("renderer"); }
    Ui& ui() const { return need<Ui>("interface"); }
    Prefs& prefs() const { return need<Prefs>("preferences"); }
    Ads& ads() const { return need<Ads>("adverts"); }
    App& app() const { return need<App>("application"); }
    Settings& settings() const { return need<Settings>("settings"); }

    bool hasPhysics() const { return slot<Physics>() != nullptr; }
    bool hasNavigation() const { return slot<Navigation>() != nullptr; }
    bool hasRenderer() const { return slot<Renderer>() != nullptr; }
    bool hasUi() const { return slot<Ui>() != nullptr; }

    // Puts a service in the slot of the kind it realises (a file-backed scene manager in
    // the SceneManager slot), replacing the one before it.
    template <class S>
    void install(std::unique_ptr<S> service) {
        slotFor<S>() = std::move(service);
    }

    // One whole frame in the engine's order: input, fixed steps (fixedUpdate, physics,
    // contacts), advert events, start, update, sequences, navigation, animation,
    // lateUpdate, audio, interface and rendering, deferred removals, scene loads.
    void frame(float unscaledDt);

    // Runs one moment of a component; a MissingReference (or any other failure) stops
    // that routine only, with one log line per component and routine.
    template <class F>
    void dispatch(Component& component, std::string_view routine, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            reportFailure(component, routine, e);
        }
    }
    void reportFailure(Component& component, std::string_view routine, const std::exception& e);

    // Calls a moment on every live component, in creation order; components created
    // during the pass wait for the next one.
    template <class F>
    void forEachLive(std::string_view routine, F&& call) {
        const auto& all = scene_->components();
        const size_t count = all.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = all[i];
            if (c->isActiveAndEnabled()) dispatch(*c, routine, [&] { call(*c); });
        }
    }

    // Tells every live component and service that a scene finished loading.
    void notifySceneLoaded();
    // Pauses or resumes the whole application (onApplicationPause on every component).
    void notifyApplicationPause(bool paused);

    // --- sequences ---
    SequenceId startSequence(Component& owner, Sequence sequence, std::string where);
    void stopSequence(SequenceId id);
    void stopSequencesOf(const Component& owner);
    size_t runningSequences() const;
    void destroyLater(GameObject& object, float delay);
    // A component is going: its sequences end and its log memory is dropped.
    void forgetComponent(const Component& component);

  private:
    struct Running {
        SequenceId id;
        Component* owner;
        std::shared_ptr<Liveness> ownerLife;
        Sequence::Handle handle;
        std::string where;
        std::uint64_t lastStepFrame;
        bool over = false;  // ended or stopped; freed at the next sweep
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        float remaining;
    };

    // One slot per kind of service, in the order they hear of scene loads; they are
    // taken down in reverse.
    using Services =
        std::tuple<std::unique_ptr<SceneManager>, std::unique_ptr<Input>, std::unique_ptr<Physics>,
                   std::unique_ptr<Navigation>, std::unique_ptr<AnimationSystem>,
                   std::unique_ptr<Audio>, std::unique_ptr<Renderer>, std::unique_ptr<Ui>,
                   std::unique_ptr<Prefs>, std::unique_ptr<Ads>, std::unique_ptr<App>,
                   std::unique_ptr<Settings>>;

    template <class S>
    const std::unique_ptr<S>& slot() const {
        return std::get<std::unique_ptr<S>>(services_);
    }
    template <class S, size_t I = 0>
    auto& slotFor() {
        using Kind = typename std::tuple_element_t<I, Services>::element_type;
        if constexpr (std::is_base_of_v<Kind, S>) {
            return std::get<I>(services_);
        } else {
            static_assert(I + 1 < std::tuple_size_v<Services>, "not a kind of service");
            return slotFor<S, I + 1>();
        }
    }
    template <class S>
    S& need(const char* what) const {
        const auto& service = slot<S>();
        if (!service) throw MissingReference(std::string("no ") + what + " service");
        return *service;
    }
    void removeServices();
    void forEachService(const std::function<void(Service&)>& call);
    // Calls a frame moment on the live components that have code for it, in creation
    // order; components created during the pass wait for the next one.
    template <class F>
    void forEachWith(FrameMoment moment, std::string_view routine, F&& call);
    void startNewComponents();
    void resumeSequences();
    // Runs one step; false when the sequence is over.
    bool step(Running& running);
    bool ready(Running& running);
    void advanceDelayedDestroys();
    void sweepSequences();

    // First, so that it outlives every transform that reports to it.
    std::unique_ptr<TransformJournal> transformJournal_;
    Time time_;
    Random random_;
    Log log_;
    ComponentRegistry registry_;
    AssetStore assets_;
    std::unique_ptr<Scene> scene_;
    // A list, so that a sequence started from inside another's step leaves the one
    // being run where it is.
    std::list<Running> sequences_;
    SequenceId nextSequenceId_ = 1;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::set<std::pair<const Component*, std::string>, std::less<>> reported_;

    Services services_;
};

}  // namespace velmora
