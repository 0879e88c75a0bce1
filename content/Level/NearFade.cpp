/*
 * Each late frame NearFade turns the distance to the main camera into an opacity, and hands it
 * down through its object and the children when it has changed.
 */
#include "content/Level/NearFade.h"

#include <utility>

#include "platform/Cameras/Camera.h"
#include "platform/Core/Math.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Tinted.h"

namespace Content {

void NearFade::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = Object().Position().z - camera->Object().Position().z;
    // With a fade from 25 to 21, a distance of 24 gives (24 - 21) / 4 = 0.75.
    const float opacity = InverseLerp(_goneAt, _clearFrom, distance);
    // The exchange stores the new opacity and compares the old one, so the children are not walked
    // while nothing changes.
    if (std::exchange(_opacity, opacity) != opacity) Apply(Object());
}

void NearFade::Apply(SceneObject& object) const {
    // Returning here leaves out everything below the spared child too.
    if (&object == spared.Get()) return;
    if (auto* renderer = object.Find<MeshRenderer>()) {
        Material& material = renderer->material;
        material.SetColor("_BaseColor", material.GetColor("_BaseColor").WithAlpha(_opacity));
    }
    if (auto* label = object.Find<Tinted>()) label->color.a = _opacity;
    for (SceneObject* child : object.Children()) Apply(*child);
}

} // namespace Content
