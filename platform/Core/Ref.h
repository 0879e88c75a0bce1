#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Platform {

/// Tells whether a `Referable` still lives. It may be copied on any thread, and asked on the main one.
class Lifeline {
public:
    /// A default lifeline belongs to nothing and is never alive.
    Lifeline() = default;

    bool IsAlive() const { return _generation != 0 && generations[_slot] == _generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Referable;

    static std::uint32_t* generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of everything that a `Ref` can point at or a `Callback` be bound to.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsAlive() const { return _lifeline.IsAlive(); }
    Lifeline GetLifeline() const { return _lifeline; }

protected:
    /// Makes every handle stale ahead of the destructor.
    void Expire();

private:
    friend class Lifecycle;

    Lifeline _lifeline;
};

/// Thrown when an empty or stale `Ref` is followed.
class StaleRefError : public std::logic_error {
public:
    StaleRefError(const std::type_info& pointerType, bool wasSet);
};

/// A checked handle: false once its target is destroyed, and throwing when followed then.
/// `T` may be an interface, as long as the handle is made from a `Referable` that implements it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline()) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _lifeline(other.GetLifeline()) {}

    /// The target, or null when there is none or it was destroyed.
    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
    Lifeline GetLifeline() const { return _lifeline; }

    explicit operator bool() const { return _lifeline.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifeline.IsAlive()) throw StaleRefError(typeid(T*), _target != nullptr);
        return *_target;
    }

    /// All empty and stale handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifeline _lifeline;
};

} // namespace Platform
