/*
 * Turns a picture's name into a file path and a size; the prefix "model:" alone decides whether it
 * stands for a portrait or a drawn picture.
 */
#include "platform/Rendering/Sprite.h"

#include <unordered_map>

#include <fmt/core.h>

#include "platform/Data/Assets.h"
#include "platform/Rendering/Bitmap.h"

namespace Platform {
namespace {

constexpr std::string_view kPortraitPrefix = "model:";
constexpr float kPortraitSize = 256.0f;

} // namespace

std::string_view Sprite::ModelName() const {
    return _name.starts_with(kPortraitPrefix) ? std::string_view(_name).substr(kPortraitPrefix.size()) : "";
}

std::string Sprite::Path() const {
    if (ModelName().empty()) return fmt::format("pictures/{}.svg", _name);
    return fmt::format("models/{}.json", ModelName());
}

Vector2 Sprite::Size() const {
    if (!ModelName().empty()) return Vector2(kPortraitSize);
    // Shared by all sprites and keyed by name, so a picture is read for its size once. A file that
    // throws leaves no entry and is tried again next time.
    static std::unordered_map<std::string, Vector2> sizes;
    if (const auto known = sizes.find(_name); known != sizes.end()) return known->second;
    const Bitmap picture = Bitmap::FromSvg(Path());
    return sizes[_name] = Vector2(picture.width, picture.height);
}

void Sprite::Read(const DataNode& node) {
    _name = node.As<std::string>();
    if (!Assets::Exists(Path())) node.FailUnknown("picture");
}

} // namespace Platform
