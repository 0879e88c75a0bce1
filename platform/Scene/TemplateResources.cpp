/*
 * Keeps one template per name and hands out copies that share its recipe.
 */
#include "platform/Scene/TemplateResources.h"

#include <map>
#include <string>

namespace Platform::TemplateResources {
namespace {

std::map<std::string, Template, std::less<>> templates;

} // namespace

void Register(Template recipe) {
    // An empty template throws here, before the map changes.
    const std::string name = recipe.Name();
    templates.insert_or_assign(name, std::move(recipe));
}

Template Find(std::string_view name) {
    const auto found = templates.find(name);
    return found != templates.end() ? found->second : Template();
}

} // namespace Platform::TemplateResources
