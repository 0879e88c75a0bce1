/*
 * Edits a text by key and shows it with a placeholder and a blinking caret. A click asks for the
 * keyboard and starts editing, which ends in OnKeyboardLost, not where the keyboard is given up.
 * Typing and backspace edit a copy and pass it to SetText, so the change event comes from one
 * place.
 */
#include "platform/UI/InputField.h"

#include "platform/Text/Utf8.h"
#include "platform/Time/Time.h"
#include "platform/UI/Element.h"

namespace Platform {
namespace {

constexpr float kBlinkSeconds = 1.0f;

} // namespace

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _idleTime = 0.0f;
    Show();
    // A copy, since a listener may set the text again.
    onValueChanged(std::string(_text));
}

void InputField::OnClick(const PointerEvent& /*eventData*/) {
    Input::GiveKeyboardTo(this);
    _isEditing = true;
    _idleTime = 0.0f;
    Show();
}

void InputField::OnText(std::string_view text) {
    std::string edited = _text;
    // A text already over the limit is not cut; it just takes no more. The whole input ends in a
    // single SetText, so it raises at most one event.
    while (!text.empty() && Utf8::Length(edited) < characterLimit) {
        const char32_t code = Utf8::TakeFirst(text);
        // Control characters, such as line breaks and tabs, are dropped.
        if (code >= U' ') Utf8::Append(edited, code);
    }
    SetText(std::move(edited));
}

void InputField::OnKey(std::string_view key) {
    if (key == "enter" || key == "escape") {
        Input::GiveKeyboardTo(nullptr);
    } else if (key == "backspace") {
        std::string edited = _text;
        Utf8::RemoveLast(edited);
        SetText(std::move(edited));
    }
}

void InputField::OnKeyboardLost() {
    _isEditing = false;
    Show();
    onEndEdit(std::string(_text));
}

void InputField::OnFrame() {
    if (!_isEditing) return;
    _idleTime += Time::RealDelta();
    Show();
}

void InputField::OnDisabled() {
    if (_isEditing) Input::GiveKeyboardTo(nullptr);
}

void InputField::Show() {
    if (label) label->SetText(_text);
    if (placeholder) placeholder->SetActive(_text.empty() && !_isEditing);
    if (!caret) return;
    // Shown for the first half of each second: at 0.3 but not at 0.7. Setting the idle time to 0
    // makes it visible right after a change.
    caret->SetActive(_isEditing && std::fmod(_idleTime, kBlinkSeconds) < kBlinkSeconds * 0.5f);
    if (!_isEditing || !label) return;
    const Label::Fitted& fitted = label->FitInto(Element::Of(label->Object()).rect.size);
    // The layout is measured in ems, so a width of 3 at a fitted size of 20 puts the caret at 60.
    caret->SetLocalPosition(kRight * (fitted.layout.size.x * fitted.fontSize));
}

} // namespace Platform
