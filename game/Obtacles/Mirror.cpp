#include "game/Obtacles/Mirror.h"

namespace Korvale::Game {
namespace {

constexpr std::string_view kBaseColor = "_BaseColor";

} // namespace

void Mirror::OnHit(float percentage) {
    if (!glass) return;
    if (percentage <= 0.0f) {
        glass->SetEnabled(false);
    } else {
        glass->material.SetColor(kBaseColor, glass->material.GetColor(kBaseColor).WithAlpha(percentage));
    }
}

} // namespace Korvale::Game
