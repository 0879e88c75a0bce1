/*
 * Keeps a process-wide table of templates by name and turns names found in data into templates or
 * scene paths, reporting an unknown name through the data node that held it.
 */
#include "framework/Basic/DataReferences.h"

#include <map>

#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common::DataReferences {
namespace {

// Built on the first call, so a template can be registered even during static initialisation.
std::map<std::string, Template>& Templates() {
    static std::map<std::string, Template> templates;
    return templates;
}

} // namespace

void RegisterTemplate(const Template& recipe) {
    // Registering a second template under the same name replaces the first.
    Templates()[recipe.Name()] = recipe;
}

Template ReadTemplate(const DataNode& name) {
    const auto found = Templates().find(name.As<std::string>());
    if (found == Templates().end()) name.FailUnknown("template");
    return found->second;
}

std::string ReadScenePath(const DataNode& name) {
    const std::optional<int> buildIndex = Scenes::IndexOf(name.As<std::string>());
    if (!buildIndex) name.FailUnknown("scene");
    return Scenes::PathAt(*buildIndex);
}

} // namespace Korvale::Varnel::Common::DataReferences
