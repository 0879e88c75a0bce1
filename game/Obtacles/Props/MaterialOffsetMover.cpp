/*
 * Lowers the base map's x offset by offsetMoveSpeed per second, scaled by frame time so that the
 * pace is independent of the frame rate. A negative speed scrolls the other way.
 */
#include "game/Obtacles/Props/MaterialOffsetMover.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {
namespace {

constexpr std::string_view kBaseMap = "_BaseMap";

} // namespace

void MaterialOffsetMover::OnCreated() {
    _renderer = Object().Get<MeshRenderer>();
}

void MaterialOffsetMover::OnFrame() {
    Material& material = _renderer->material;
    material.SetTextureOffset(
        kBaseMap, material.GetTextureOffset(kBaseMap) - Vector2(offsetMoveSpeed * Time::Delta(), 0.0f));
}

} // namespace Korvale::Game
