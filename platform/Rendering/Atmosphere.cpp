/*
 * Fills an ambience from a data node and finds the one now in force among those enabled.
 */
#include "platform/Rendering/Atmosphere.h"

#include "platform/Data/DataNode.h"

namespace Platform {

void Ambience::Read(const DataNode& node) {
    std::vector<std::string_view> keys;
    // Notes each key as it reads it, so that the list handed to `AllowOnly` cannot fall out of
    // step with the fields.
    const auto read = [&](std::string_view key, auto& field) {
        keys.push_back(key);
        node.Read(key, field);
    };
    read("zenithColor", zenithColor);
    read("skyColor", skyColor);
    read("horizonColor", horizonColor);
    read("valleyColor", valleyColor);
    read("sunDirection", sunDirection);
    read("sunColor", sunColor);
    read("starColor", starColor);
    read("cloudColor", cloudColor);
    read("fogStart", fogStart);
    read("fogEnd", fogEnd);
    read("mistTop", mistTop);
    read("mistBottom", mistBottom);
    read("keyDirection", keyDirection);
    read("keyColor", keyColor);
    read("fillColor", fillColor);
    read("bounceColor", bounceColor);
    read("rimColor", rimColor);
    node.AllowOnly(keys);
}

Ambience Atmosphere::Current() {
    Ambience current;
    // The roster runs in order of enabling, so the last copy wins. With nothing enabled, the
    // default dusk remains.
    All().ForEach([&](const Ambience& enabled) { current = enabled; });
    return current;
}

} // namespace Platform
