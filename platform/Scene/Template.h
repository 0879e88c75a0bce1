#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class SceneObject;

/// A named function that builds an inactive subtree, sets its fields and wires its events. It stands for
/// an object that does not exist yet; see `Instantiate`. Copies are cheap and equal to each other.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;

    /// Both throw `std::logic_error` for an empty template.
    const std::string& Name() const;
    void Build(SceneObject& object) const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> _recipe;
};

} // namespace Platform
