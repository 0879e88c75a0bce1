#pragma once

#include "platform/UI/Image.h"
#include "tools/Prelude.h"

namespace Korvale::Tools {

/// One of the sibling tabs of a developer menu, of which one at a time shows its page.
class MenuTab final : public Component {
public:
    Ref<SceneObject> page;
    Ref<Image> face;
    Color selectedColor;
    Color idleColor;
    /// It selects itself when it first appears.
    bool startsSelected = false;

    void Select();

private:
    void OnCreated() override;
};

} // namespace Korvale::Tools
