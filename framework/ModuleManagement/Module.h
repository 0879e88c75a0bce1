#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/Utility/TypeNames.h"
#include "platform/Core/Ref.h"

namespace Platform {
class DataNode;
}

namespace Korvale::Varnel::Common::inline ModuleManagement {

/// A piece of configuration that the `ModuleRegistry` boots before the first scene and that lives as long
/// as the process.
class Module : public Referable {
public:
    /// Takes the module's entry in the registry. Without settings, it allows no field but "type".
    virtual void Read(const DataNode& node);

    virtual void Bootstrap() { Init(); }
    virtual void BootstrapSecondPass() { InitSecondPass(); }

protected:
    /// Only the modules before this one in the registry are registered yet.
    virtual void Init() {}
    /// Every module is registered.
    virtual void InitSecondPass() {}
};

/// The base of a module class `T` of which a registry may hold several.
template <class T>
class MultiInstanceModule : public Module {
public:
    static inline const std::string TypeName = Utils::GetFormattedName<T>();
    static inline const std::string MenuName = "Korvale/" + Utils::GetFormattedName<T>();

    static std::string FormattedTypeName() { return Utils::GetFormattedName<T>(); }
};

} // namespace Korvale::Varnel::Common::inline ModuleManagement
