#include "platform/Rendering/Modelling/Palette.h"

#include "platform/Text/Format.h"

namespace Platform {
namespace {

/// Toward black below 1, and toward white at 2.
Color Shaded(Color color, float shade) {
    const Color shaded = shade <= 1.0f ? color * shade : Lerp(color, kWhite, shade - 1.0f);
    return shaded.WithAlpha(color.a);
}

} // namespace

void Palette::AddDefaults(const DataNode& owner) {
    const auto field = owner.Find("palette");
    if (!field) return;
    for (const auto& [name, color] : field->Fields()) _colors.emplace(name, Resolve(color));
}

Palette Palette::Overrides(const DataNode& owner) const {
    Palette overrides;
    if (const auto field = owner.Find("palette")) {
        for (const auto& [name, color] : field->Fields()) overrides._colors.emplace(name, Resolve(color));
    }
    return overrides;
}

Color Palette::Resolve(const DataNode& node) const {
    const std::vector<std::string> terms = Split(node.As<std::string>(), "*");
    const auto named = _colors.find(terms.front());
    const auto color = named != _colors.end() ? named->second : Color::Parse(terms.front());
    const auto shade = terms.size() > 1 ? ParseFloat(terms.back()) : 1.0f;
    if (!color || !shade || *shade < 0.0f || terms.size() > 2) node.FailUnknown("colour");
    return Shaded(*color, *shade);
}

} // namespace Platform
