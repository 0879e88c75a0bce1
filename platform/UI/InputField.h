#pragma once

#include <string>

#include "platform/Core/Event.h"
#include "platform/Input/Input.h"
#include "platform/UI/Control.h"
#include "platform/UI/Label.h"

namespace Platform {

/// A line of text that the player types. It has the keyboard from a click on it until enter, escape or a
/// press elsewhere.
class InputField final : public Control, public TextReceiver {
public:
    /// In characters.
    int characterLimit = 200;
    /// Shows the text, aligned left.
    Ref<Label> label;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;
    /// Anchored at the label's left edge; it blinks at the end of the text.
    Ref<SceneObject> caret;
    /// Raised when the text changes, by key or by `SetText`.
    Event<const std::string&> onValueChanged;
    /// Raised when the field gives up the keyboard.
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsEditing() const { return _isEditing; }

private:
    void OnClick(const PointerEvent& eventData) override;
    void OnText(std::string_view text) override;
    void OnKey(std::string_view key) override;
    void OnKeyboardLost() override;
    void OnEdited() override { Show(); }
    void OnFrame() override;
    void OnDisabled() override;

    void Show();

    std::string _text;
    bool _isEditing = false;
    /// Real seconds since the last change.
    float _idleTime = 0.0f;
};

} // namespace Platform
