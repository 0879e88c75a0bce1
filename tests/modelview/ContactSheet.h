#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Engine/Engine.h"
#include "platform/Engine/Window.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/TempFolder.h"

namespace Testing {

using namespace Platform;

struct SheetOptions {
    int cellPixels = 320;
    float turn = 30.0f;
    float pitch = 20.0f;
    bool showsFourSides = false;
};

/// Photographs models, effects and pictures one by one with the game's renderer, and lays them out in a grid.
/// What there is to know about each goes to standard output.
class ContactSheet {
public:
    explicit ContactSheet(const SheetOptions& options);

    void AddModel(const std::string& name);
    void AddEffect(const std::string& name);
    void AddPicture(const std::string& name);

    bool IsEmpty() const { return _cells.empty(); }
    Bitmap Compose() const;

private:
    /// Replaces whatever was photographed before.
    SceneObject& NewSubject();
    void Photograph(Vector3 center, float radius, float pitch, const std::string& caption);

    SheetOptions _options;
    TempFolder _folder;
    Engine _engine;
    Window _window;
    Renderer _renderer;
    Ref<SceneObject> _camera;
    Ref<SceneObject> _subject;
    std::vector<Bitmap> _cells;
    bool _hasRowsOfFour = false;
};

} // namespace Testing
