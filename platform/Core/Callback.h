#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Core/Ref.h"

namespace Platform {

/// Something to call later. One that is bound to a `Referable` is skipped once that is destroyed.
///
///     Callback<float> a(bricks, &BrickDestruction::OnHit); // equal to every other made from these two
///     Callback<float> b(*this, [this](float share) {});    // bound to *this; equal only to its copies
///     Callback<float> c = [](float share) {};              // bound to nothing
///
/// The function may take all the arguments or none. Calling an empty callback does nothing.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kFits = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Class, class Signature>
    Callback(T& target, Signature Class::*method) : _target(static_cast<Class*>(&target)) {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
        _call = &CallMethod<Class, Signature>;
        if constexpr (std::is_base_of_v<Referable, T>) BindTo(target);
    }

    template <class T, class Class, class Signature>
    Callback(T* target, Signature Class::*method) : Callback(*target, method) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && kFits<F>) Callback(F function)
        : _function(std::make_shared<F>(std::move(function))) {
        _target = _function.get();
        _call = [](const Callback& self, Args... args) {
            Apply(*static_cast<F*>(self._target), std::forward<Args>(args)...);
        };
    }

    template <class F>
    requires(!std::is_member_pointer_v<F> && kFits<F>) Callback(const Referable& owner, F function)
        : Callback(std::move(function)) {
        BindTo(owner);
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _call != nullptr && (!_isBound || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may overwrite the callback that holds it.
        const std::shared_ptr<void> keepAlive = _function;
        _call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return _target == other._target && _method == other._method && _owner == other._owner;
    }

private:
    template <class F>
    static void Apply(F& function, Args... args) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            function(std::forward<Args>(args)...);
        } else {
            function();
        }
    }

    template <class Class, class Signature>
    static void CallMethod(const Callback& self, Args... args) {
        Signature Class::*method;
        std::memcpy(&method, self._method.data(), sizeof method);
        auto bound = std::bind_front(method, static_cast<Class*>(self._target));
        Apply(bound, std::forward<Args>(args)...);
    }

    void BindTo(const Referable& owner) {
        _owner = owner.GetLifeline();
        _isBound = true;
    }

    std::shared_ptr<void> _function;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _method{};
    void (*_call)(const Callback&, Args...) = nullptr;
    Lifeline _owner;
    bool _isBound = false;
};

} // namespace Platform
