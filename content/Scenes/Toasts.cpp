/*
 * Sets up a canvas for messages that survives scene loads, with a MessageBoxCreator that holds a
 * template: a name and the function BuildToast. A toast is thus built by code, and its MessageBox
 * is given the image and the label it works on.
 */
#include "content/Scenes/Toasts.h"

#include "content/Kit/Kit.h"
#include "game/UI/MessageBox.h"
#include "game/UI/MessageBoxCreator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/UI/Image.h"

namespace Content {
namespace {

using namespace Kit;

class Lasting final : public Component {
    void OnCreated() override { Scenes::KeepAcrossLoads(Object()); }
};

void BuildToast(SceneObject& toast) {
    Center({460, 68}).ApplyTo(toast);
    auto& back = toast.Add<Image>();
    back.color = kNight;
    back.shape = {.cornerRadius = kRound,
                  .borderWidth = kOutline,
                  .borderColor = kCream,
                  .gloss = 0.15f,
                  .shadow = 8.0f};
    toast.Add<AudioSource>(Sound("PopUp")).playWhenEnabled = true;

    auto& box = toast.Add<MessageBox>();
    box.image = back;
    box.toastText = AddLabel(toast, "", Fill(24, 6, 24, 6), 26.0f);
    // Only the component is switched off, not the object, so the picture and the sound do not
    // depend on it.
    box.SetEnabled(false);
}

} // namespace

void AddToasts(SceneObject& root) {
    // One above the plain toast order, so that messages lie over other canvases of that order.
    SceneObject& canvas = AddCanvas(root, "Toasts", Order::kToast + 1);
    canvas.Add<Lasting>();
    AddElement(canvas, "Start", Center({0, 0}, {0, -110})).Add<MessageBoxCreator>().messageBox = {"Toast",
                                                                                                  BuildToast};
}

} // namespace Content
