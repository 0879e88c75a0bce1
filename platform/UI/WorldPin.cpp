#include "platform/UI/WorldPin.h"

#include "platform/Cameras/Camera.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

void WorldPin::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const auto place = camera ? camera->WorldToScreen(Object().Position()) : std::nullopt;
    element->Object().SetLocalScale(place ? Object().LocalScale() : Vector3(0.0f));
    if (place) element->SetScreenPosition(*place);
}

} // namespace Platform
