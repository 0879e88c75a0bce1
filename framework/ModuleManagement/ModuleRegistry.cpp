/*
 * Builds modules from the registry's data and boots them in list order. Class names must be
 * registered before `Read`, which looks up each entry's "type" among the factories. `Bootstrap`
 * finishes the first pass over the whole list before the second begins.
 */
#include "framework/ModuleManagement/ModuleRegistry.h"

#include <map>

#include "framework/Core/Exceptions.h"
#include "framework/Utility/Utils.h"

namespace Korvale::Varnel::Common::inline ModuleManagement {
namespace {

auto& Factories() {
    // Built on first use, so that types can be registered even during static initialization.
    static std::map<std::string, std::unique_ptr<Module> (*)()> factories;
    return factories;
}

std::unique_ptr<Module> ReadModule(const DataNode& entry) {
    const DataNode settings = entry.IsText() ? Assets::Json(entry.As<std::string>()) : entry;
    const DataNode type = settings["type"];
    const auto factory = Factories().find(type.As<std::string>());
    if (factory == Factories().end()) type.FailUnknown("module");

    std::unique_ptr<Module> created = factory->second();
    created->Read(settings);
    return created;
}

} // namespace

void ModuleRegistry::RegisterType(std::string name, Factory create) {
    // Registering a name again replaces its factory.
    Factories()[std::move(name)] = create;
}

ModuleRegistry& ModuleRegistry::Load() {
    return Utils::LoadSingleResource<ModuleRegistry>("ModuleRegistry");
}

void ModuleRegistry::Read(const DataNode& node) {
    node.AllowOnly({"type", "modules"});
    for (const DataNode& entry : node["modules"].Items()) modules.push_back(ReadModule(entry));
}

void ModuleRegistry::Bootstrap() {
    for (const auto& entry : modules) {
        // Thrown only when the loop gets here: the modules before the empty slot have already had
        // their first pass.
        if (!entry) throw VarnelCommonException("ModuleRegistry: The list of modules has an empty slot.");
        entry->Bootstrap();
    }
    for (const auto& entry : modules) entry->BootstrapSecondPass();
}

} // namespace Korvale::Varnel::Common::inline ModuleManagement
