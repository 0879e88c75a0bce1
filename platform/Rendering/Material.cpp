/*
 * Keeps a material's shader parameters as one list of named four-component vectors and fills it
 * from a data node. The colour, float and texture offset accessors all go through GetVector and
 * SetVector, so they share one set of names and a value set as one kind can be read as another.
 * Read maps the short keys of the data to parameter names and uses the same setters.
 */
#include "platform/Rendering/Material.h"

#include "platform/Data/DataNode.h"

namespace Platform {
namespace {

using FieldParameter = std::pair<std::string_view, std::string_view>;

// Each pair is a data key and the parameter it sets. A key added here must also join the AllowOnly
// list in Read.
constexpr FieldParameter kColorFields[] = {
    {"color", "_BaseColor"}, {"patternColor", "_PatternColor"}, {"topColor", "_TopColor"}};
constexpr FieldParameter kNumberFields[] = {{"glow", "_Glow"}, {"flash", "_Flash"}, {"tiling", "_Tiling"}};

Shader ReadShader(const DataNode& node) {
    return node.OneOf<Shader>("shader", {{"lit", Shader::Lit},
                                         {"unlit", Shader::Unlit},
                                         {"transparent", Shader::Transparent},
                                         {"additive", Shader::Additive},
                                         {"liquid", Shader::Liquid}});
}

} // namespace

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name, Vector4(1.0f));
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

void Material::SetFloat(std::string_view name, float value) {
    // Clears the other three components, so setting a float under a colour's name loses its green,
    // blue and alpha.
    SetVector(name, {value, 0.0f, 0.0f, 0.0f});
}

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found != _parameters.end() ? found->value : fallback;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found != _parameters.end()) {
        found->value = value;
    } else {
        // The name is copied, so the caller's view need not outlive the call.
        _parameters.push_back({std::string(name), value});
    }
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetVector(name);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(name, {offset, 0.0f, 0.0f});
}

void Material::Read(const DataNode& node) {
    // A bare text is short for a shader name alone; the parameters, pattern and keywords stay as
    // they were.
    if (node.IsText()) {
        shader = ReadShader(node);
        return;
    }
    node.AllowOnly(
        {"shader", "color", "glow", "flash", "pattern", "patternColor", "tiling", "topColor", "keywords"});
    if (const auto field = node.Find("shader")) shader = ReadShader(*field);
    // Pattern::None has no name in the data: it is what remains when the field is absent.
    if (const auto field = node.Find("pattern")) {
        pattern = field->OneOf<Pattern>("pattern",
                                        {{"stripes", Pattern::Stripes}, {"chevrons", Pattern::Chevrons}});
    }
    // Only keys that are present are set, so reading into a material that is already filled keeps
    // its other parameters.
    for (const auto& [key, parameter] : kColorFields) {
        if (const auto field = node.Find(key)) SetColor(parameter, field->As<Color>());
    }
    for (const auto& [key, parameter] : kNumberFields) {
        if (const auto field = node.Find(key)) SetFloat(parameter, field->As<float>());
    }
    node.Read("keywords", keywords);
}

} // namespace Platform
