#pragma once
// Timed sequences: anything in the game that takes time is a coroutine returning
// Sequence. It is started with Component::startSequence, whose call runs the first
// step; every later step runs in a later frame once its wait has passed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <source_location>
#include <utility>

namespace velmora {

// What a suspended sequence waits for.
struct WaitCondition {
    enum class Kind { Frame, ScaledSeconds, UnscaledSeconds, Until };
    Kind kind = Kind::Frame;
    float seconds = 0;
    float elapsed = 0;
    std::function<bool()> until;
    // Where the sequence waits: it names the routine when a later step fails.
    std::source_location where;
};

class Sequence {
  public:
    struct promise_type {
        WaitCondition waiting;
        std::exception_ptr failure;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct SequenceAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().waiting = std::move(condition); }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time; frozen while the time scale is 0. wait(0) still
// waits one frame.
inline SequenceAwaiter wait(float seconds,
                            std::source_location where = std::source_location::current()) {
    return {{WaitCondition::Kind::ScaledSeconds, seconds, 0, {}, where}};
}
inline SequenceAwaiter waitUnscaled(float seconds,
                                    std::source_location where = std::source_location::current()) {
    return {{WaitCondition::Kind::UnscaledSeconds, seconds, 0, {}, where}};
}
inline SequenceAwaiter nextFrame(std::source_location where = std::source_location::current()) {
    return {{WaitCondition::Kind::Frame, 0, 0, {}, where}};
}
// Checked once a frame, from the next frame on.
inline SequenceAwaiter waitUntil(std::function<bool()> done,
                                 std::source_location where = std::source_location::current()) {
    return {{WaitCondition::Kind::Until, 0, 0, std::move(done), where}};
}

// Identifies a started sequence so that it can be stopped; 0 is none.
using SequenceId = std::uint64_t;

}  // namespace velmora
