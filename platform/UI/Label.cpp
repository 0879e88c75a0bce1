#include "platform/UI/Label.h"

namespace Platform {
namespace {

/// Wrapped text is set again this much smaller until it fits, a limited number of times.
constexpr float kShrinkStep = 0.92f;
constexpr int kShrinkAttempts = 12;

} // namespace

const Label::Fitted& Label::FitInto(Vector2 size) const {
    const Request request{size, fontSize, alignment, wraps};
    if (request == _fittedFor && Text() == _fittedText) return _fitted;

    float em = fontSize;
    _fitted.layout = LayOutText(Text(), alignment, wraps ? size.x / em : 0.0f);
    for (int i = 0; wraps && i < kShrinkAttempts && _fitted.layout.size.y * em > size.y; ++i) {
        em *= kShrinkStep;
        _fitted.layout = LayOutText(Text(), alignment, size.x / em);
    }
    for (const int axis : {0, 1}) {
        if (_fitted.layout.size[axis] * em > size[axis]) em = size[axis] / _fitted.layout.size[axis];
    }
    _fitted.fontSize = em;
    _fittedFor = request;
    _fittedText = Text();
    return _fitted;
}

} // namespace Platform
