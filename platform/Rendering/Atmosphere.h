#pragma once

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"
#include "platform/Rendering/Drawn.h"

namespace Platform {

class DataNode;

/// The sky, the fog and the lights. By default, dusk.
struct Ambience {
    /// The sky from the top down. What is far away fades into the sky behind it.
    Color zenithColor = Color::Hex(0x2B2470);
    Color skyColor = Color::Hex(0x9058B8);
    Color horizonColor = Color::Hex(0xFFAE8F);
    Color valleyColor = Color::Hex(0x6A4C9C);

    /// Toward the setting sun, which is only seen. A clear colour hides it, and the stars and clouds
    /// likewise.
    Vector3 sunDirection{0.16f, 0.055f, 1.0f};
    Color sunColor = Color::Hex(0xFFE2A8);
    Color starColor = Color::Hex(0xFFF4E0);
    Color cloudColor = Color::Hex(0xFFC4C0, 0.6f);

    /// Depths ahead of the camera. Nothing is drawn beyond `fogEnd`.
    float fogStart = 45.0f;
    float fogEnd = 140.0f;
    /// Heights between which the valley's mist thickens.
    float mistTop = -3.0f;
    float mistBottom = -45.0f;

    /// Toward the key light.
    Vector3 keyDirection{-0.42f, 0.68f, -0.6f};
    Color keyColor = Color::Hex(0x8A7A4A);
    /// The light from the sky above, and that thrown back from below.
    Color fillColor = Color::Hex(0x929CC8);
    Color bounceColor = Color::Hex(0x7E6A90);
    Color rimColor = Color::Hex(0xFFC8B4, 0.4f);

    /// Overwrites the fields that the node has, which bear these names.
    void Read(const DataNode& node);
};

/// Gives the world its ambience while it is the one that was enabled last.
class Atmosphere final : public Drawn<Atmosphere>, public Ambience {
public:
    explicit Atmosphere(const Ambience& ambience = {}) : Ambience(ambience) {}

    static Ambience Current();
};

} // namespace Platform
