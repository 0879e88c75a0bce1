/*
 * Builds objects from recipes that copies of a template share, so two templates are equal when
 * they share a recipe, not a name.
 */
#include "platform/Scene/Template.h"

#include <stdexcept>
#include <utility>

namespace Platform {

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

void Template::Build(SceneObject& object) const {
    GetRecipe().build(object);
}

const Template::Recipe& Template::GetRecipe() const {
    // A default-constructed template holds no recipe.
    if (!_recipe) throw std::logic_error("A template that was never set cannot be built");
    return *_recipe;
}

} // namespace Platform
