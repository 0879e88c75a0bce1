#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
    explicit Seconds(float scaledSeconds) : value(scaledSeconds) {}
    float value;
};
struct RealSeconds {
    explicit RealSeconds(float realSeconds) : value(realSeconds) {}
    float value;
};
struct Until {
    explicit Until(std::function<bool()> isOver) : condition(std::move(isOver)) {}
    std::function<bool()> condition;
};

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`.
/// Its arguments outlive the call that made it, so take them by value, and objects as `Ref`s.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct InnerAwaiter;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(const Until& wait);
        InnerAwaiter await_transform(Routine&& routine);

        double dueTime = 0.0;
        double dueRealTime = 0.0;
        std::function<bool()> condition;
        /// The routine being awaited, which lives in this one's frame.
        Routine* inner = nullptr;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool IsDone() const { return !_handle || _handle.done(); }
    /// Runs on to the next wait if the present one is over. Rethrows what the routine throws.
    void Poll();

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct Routine::promise_type::InnerAwaiter {
    bool await_ready() {
        routine.Poll();
        return routine.IsDone();
    }
    void await_suspend(Handle outer) { outer.promise().inner = &routine; }
    void await_resume() {}

    Routine routine;
};

} // namespace Platform
