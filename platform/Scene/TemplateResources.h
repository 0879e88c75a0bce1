#pragma once

#include <string_view>

#include "platform/Scene/Template.h"

/// The built-in templates that code asks for by name, because no scene is there to hand them over.
namespace Platform::TemplateResources {

/// Replaces an earlier one of the same name.
void Register(Template recipe);
/// Empty when there is none of that name.
Template Find(std::string_view name);

} // namespace Platform::TemplateResources
