#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ModuleManagement/Module.h"

namespace Korvale::Varnel::Common::inline ModuleManagement {

/// The one data asset that lists the modules in boot order. An entry of its "modules" is an object whose
/// "type" names a registered class, or the name of a data file that holds such an object.
class ModuleRegistry final {
public:
    static constexpr std::string_view TypeName = "ModuleRegistry";
    static constexpr std::string_view MenuName = "Korvale/ModuleRegistry";

    std::vector<std::unique_ptr<Module>> modules;

    /// Lets the registry's file name these module classes.
    template <class... T>
    static void RegisterTypes() {
        (RegisterType(Utils::GetFormattedName<T>(), &Create<T>), ...);
    }

    /// Throws `VarnelCommonException` unless the built-in resources hold exactly one registry.
    static ModuleRegistry& Load();

    template <class T>
    static T* LoadModule() {
        return Load().GetModules<T>();
    }

    /// The first module that is a `T`, or null.
    template <class T>
    T* GetModules() const {
        for (const auto& entry : modules) {
            if (T* match = dynamic_cast<T*>(entry.get())) return match;
        }
        return nullptr;
    }

    void Read(const DataNode& node);
    /// Both passes over all modules. An exception ends the boot at once.
    void Bootstrap();

private:
    using Factory = std::unique_ptr<Module> (*)();

    template <class T>
    static std::unique_ptr<Module> Create() {
        return std::make_unique<T>();
    }

    static void RegisterType(std::string name, Factory create);
};

} // namespace Korvale::Varnel::Common::inline ModuleManagement
