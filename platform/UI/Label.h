#pragma once

#include "platform/Text/TextLabel.h"
#include "platform/Text/TextLayout.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// Text on a screen. It shrinks rather than leave its element's rectangle.
class Label final : public TextLabel {
public:
    struct Fitted {
        TextLayout layout;
        /// The height of an em after shrinking.
        float fontSize = 0.0f;
    };

    bool wraps = false;

    /// The text as it is set in a rectangle of that size; good until the next call.
    const Fitted& FitInto(Vector2 size) const;

private:
    struct Request {
        Vector2 size;
        float fontSize = 0.0f;
        TextAlignment alignment = TextAlignment::Center;
        bool wraps = false;

        bool operator==(const Request&) const = default;
    };

    mutable std::string _fittedText;
    mutable Request _fittedFor;
    mutable Fitted _fitted;
};

} // namespace Platform
