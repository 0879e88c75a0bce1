/*
 * Draws the emblem with its glow, rays and sparkles round one centre and the name below, all under
 * a single element, which is returned so that a caller can fade the whole logo at once.
 */
#include "content/Scenes/Logo.h"

#include "content/Kit/Kit.h"

namespace Content {

using namespace Kit;

SceneObject& AddLogo(SceneObject& screen) {
    SceneObject& logo = AddElement(screen, "Logo");
    const Vector2 emblemCenter(0.0f, 130.0f);
    AddGlow(logo, Center({760, 760}, emblemCenter), kViolet.WithAlpha(0.7f));
    AddRays(logo, Center({640, 640}, emblemCenter), kGold.WithAlpha(0.3f));
    Bob(AddIcon(logo, Sprite("splash/Emblem"), Center({400, 400}, emblemCenter)).Object(), 5.0f);
    AddLabel(logo, "Glimmer<#FFC732>lane</color>", Center({480, 100}, {0, -130}), 72.0f);
    AddSparkles(logo, Center({460, 400}, emblemCenter), kCream);
    return logo;
}

} // namespace Content
