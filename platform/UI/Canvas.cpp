/*
 * Keeps the enabled canvases in one shared list, which Sorted copies and orders, and converts
 * between reference and screen pixels.
 */
#include "platform/UI/Canvas.h"

#include "platform/Engine/Application.h"

namespace Platform {
namespace {

std::vector<const Canvas*> enabledCanvases;

} // namespace

float Canvas::ScaleFactor() {
    const Vector2 ratio = Screen::Size() / Vector2(Screen::kReferenceWidth, Screen::kReferenceHeight);
    // The smaller ratio keeps the whole reference area in view: 1080 by 2400 over 540 by 960 gives
    // 2 and 2.5, so the factor is 2 and Size is 540 by 1200.
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::Size() {
    return Screen::Size() / ScaleFactor();
}

std::vector<const Canvas*> Canvas::Sorted() {
    std::vector<const Canvas*> canvases = enabledCanvases;
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Canvas::OnEnabled() {
    enabledCanvases.push_back(this);
}

void Canvas::OnDisabled() {
    std::erase(enabledCanvases, this);
}

} // namespace Platform
