/*
 * Gives each module class a process-wide instance that callers reach by type alone. The first boot
 * pass stores the object in a static reference, which `Instance` and `TryInstance` then read.
 */
#pragma once

#include <string>

#include "framework/Core/Exceptions.h"
#include "framework/ModuleManagement/Module.h"

namespace Korvale::Varnel::Common::inline ModuleManagement {

/// The base of a module class `T` of which the registry holds exactly one.
template <class T>
class SingletonModule : public Module {
public:
    static inline const std::string TypeName = Utils::GetFormattedName<T>();
    static inline const std::string MenuName = "Korvale/" + Utils::GetFormattedName<T>();

    /// Throws `VarnelCommonException` until the module has booted.
    static T& Instance() {
        if (!_instance) throw VarnelCommonException(NoInstanceExceptionMessage());
        return *_instance;
    }

    // For callers that can do without the module: before the boot this gives null where `Instance`
    // throws.
    static T* TryInstance() { return _instance.Get(); }

    // A `T` that overrides this must still call it, or `Instance` keeps throwing.
    void Bootstrap() override {
        if (_instance) throw VarnelCommonException(MultipleInstanceExceptionMessage());
        // Set before `Init`, so that `Init` and whatever it calls can already use `Instance`. The
        // cast needs `T` to derive from `SingletonModule<T>`.
        _instance = static_cast<T*>(this);
        Init();
    }

protected:
    static std::string FormattedTypeName() { return Utils::GetFormattedName<T>(); }

private:
    static std::string NoInstanceExceptionMessage() {
        return "No instances of " + FormattedTypeName() +
               " is registered! Make sure you have an instance registered on the ModuleRegistry.";
    }

    static std::string MultipleInstanceExceptionMessage() {
        return "An instance of " + FormattedTypeName() +
               " was already registered! Make sure you have only one of it registered on the ModuleRegistry.";
    }

    // One for each `T`. The registry's `unique_ptr` owns the module.
    static inline Ref<T> _instance;
};

} // namespace Korvale::Varnel::Common::inline ModuleManagement
