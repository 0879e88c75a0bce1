#pragma once

#include <string>

#include "platform/Rendering/Tinted.h"

namespace Platform {

enum class TextAlignment { Left, Center, Right };

/// Outlined rich text, on a screen (`Label`) or in the world (`WorldText`).
/// It understands <#RRGGBB>, <color=#RRGGBB>, </color>, <lowercase> and </lowercase>.
class TextLabel : public Tinted {
public:
    /// The height of an em: reference pixels on a screen, units in the world.
    float fontSize = 28.0f;
    TextAlignment alignment = TextAlignment::Center;
    Color outlineColor = Color::Hex(0x231942);
    /// As a share of `fontSize`; 0 for none.
    float outlineWidth = 0.1f;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

} // namespace Platform
