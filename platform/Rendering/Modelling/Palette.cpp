/*
 * Turns colour texts into colours and keeps account of which names were used. Each colour passes
 * through Resolve, which looks up the name, applies the shade and marks the name. RefuseUnused
 * reads those marks, so it belongs after everything that may paint has been resolved.
 */
#include "platform/Rendering/Modelling/Palette.h"

#include "platform/Text/Format.h"

namespace Platform {
namespace {

/// Toward black below 1, and toward white at 2.
Color Shaded(Color color, float shade) {
    // At 1.5 the colour is halfway to white. The alpha is put back afterwards, so shading never
    // changes it.
    const Color shaded = shade <= 1.0f ? color * shade : Lerp(color, kWhite, shade - 1.0f);
    return shaded.WithAlpha(color.a);
}

std::vector<std::pair<std::string, DataNode>> EntriesOf(const DataNode& owner) {
    const auto field = owner.Find("palette");
    if (!field) return {};
    return field->Fields();
}

} // namespace

void Palette::AddDefaults(const DataNode& owner) {
    for (const auto& [name, color] : EntriesOf(owner)) {
        // An existing colour stays as it is, and its name counts as used because it has overridden
        // this default.
        if (!_colors.emplace(name, Resolve(color)).second) _used.insert(name);
    }
}

Palette Palette::Overrides(const DataNode& owner) {
    Palette overrides;
    for (const auto& [name, color] : EntriesOf(owner)) overrides._colors.emplace(name, Resolve(color));
    return overrides;
}

void Palette::RefuseUnused(const DataNode& owner) const {
    for (const auto& [name, color] : EntriesOf(owner)) {
        if (!_used.contains(name)) color.Fail("expected the name of a colour that the model has");
    }
}

Color Palette::Resolve(const DataNode& node) {
    const std::vector<std::string> terms = Split(node.As<std::string>(), "*");
    const auto named = _colors.find(terms.front());
    // A palette name wins over a literal colour with the same spelling.
    const auto color = named != _colors.end() ? named->second : Color::Parse(terms.front());
    const auto shade = terms.size() > 1 ? ParseFloat(terms.back()) : 1.0f;
    if (!color || !shade || *shade < 0.0f || terms.size() > 2) node.FailUnknown("colour");
    _used.insert(terms.front());
    return Shaded(*color, *shade);
}

} // namespace Platform
