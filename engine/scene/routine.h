#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/scene/task.h"

namespace engine {

class RunningRoutine;

/// A sequence that can wait. Start it with `Component::StartRoutine`, or `co_await` it from another routine.
/// It takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        /// A routine that is a method ends with its object, whoever started it.
        template <class First, class... Others>
        explicit promise_type(First& first, Others&...) {
            if constexpr (std::is_base_of_v<Trackable, std::remove_cvref_t<First>>) {
                self = &first;
                isMethod = true;
            }
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* runner = nullptr;
        Ref<const Trackable> self;
        bool isMethod = false;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a suspended routine waits for.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
    bool (*test)(const void* condition) = nullptr;
    const void* condition = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Scaled game time, and at least one frame.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.endOfFrame = true}; }

/// Goes on at once if the condition holds, or else in the first frame in which it does.
template <class Condition>
struct Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys a lambda inside co_await twice: capture only `this`, references and Refs");

    explicit Until(Condition holds) : condition(holds) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine) const {
        const auto test = [](const void* stored) -> bool { return (*static_cast<const Condition*>(stored))(); };
        Wait{.test = test, .condition = &condition}.await_suspend(routine);
    }
    void await_resume() const {}

    Condition condition;
};

template <class Condition>
auto While(Condition holds) {
    return Until([holds] { return !holds(); });
}

/// Until a tween or a routine that was started separately is over.
inline auto Finished(Ref<Task> task) {
    return Until([task] { return !task; });
}

}  // namespace engine
