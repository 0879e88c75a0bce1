/*
 * Sets up a camera, a lane, a runner and an invisible surface for the finger. The pointer handler
 * lives on that surface in the canvas and the RunnerController on the model holds a reference to
 * it, so input passes from the screen to the runner.
 */
#include "content/Scenes/DragDemoScene.h"

#include "content/Kit/Kit.h"
#include "framework/Basic/Input/Demo/RunnerController.h"
#include "platform/Cameras/Camera.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"

namespace Content {

using namespace Kit;
using Korvale::Common::Input::SinglePointerRunnerInputHandler;
using Korvale::Common::Input::Demo::Drag::RunnerController;

void BuildDragDemoScene(SceneObject& root) {
    root.AddChild("Camera", {0.0f, 10.0f, -16.0f}).SetLocalEulerAngles({20.0f, 0.0f, 0.0f}).Add<Camera>();
    AddModel(root, "demo/Lane");

    SceneObject& canvas = AddCanvas(root, "InputCanvas", Order::kSteering);
    SceneObject& dragArea = AddElement(canvas, "DragArea");
    auto& cover = dragArea.Add<Image>();
    // The image cannot be seen but still blocks the pointer, which gives the drag area something
    // for a touch to land on.
    cover.color = kClear;
    cover.blocksPointer = true;
    AddLabel(canvas, "Drag to steer", Top({400, 60}, {0, -70}), kTitleText);
    Sway(AddIcon(canvas, Icons::kHand, Bottom({96, 96}, {0, 120})).Object());

    auto& runner = AddModel(root, "demo/Runner").Add<RunnerController>();
    runner.singlePointerRunnerInputHandler = dragArea.Add<SinglePointerRunnerInputHandler>();
    runner.Object().Add<BlobShadow>();
}

} // namespace Content
