/*
 * Keeps one position in a list of texts and builds the open list anew for each click that opens
 * it. Position changes go through Select, which limits them and refreshes the caption; SetValue
 * adds the event. The list is closed before its options are replaced or a choice is announced.
 */
#include "platform/UI/Dropdown.h"

namespace Platform {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    Select(_value);
}

void Dropdown::SetValue(int index) {
    const int previous = _value;
    Select(index);
    if (_value != previous) onValueChanged(_value);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? std::string() : _options[_value];
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    if (!_list) return;
    Destroy(_list->SetActive(false));
    _list = nullptr;
}

void Dropdown::OnClick(const PointerEvent& /*eventData*/) {
    if (_list || _options.empty() || !buildList) return;
    if (sound) Audio::Play(sound);
    _list = Instantiate(Template("List", [this](SceneObject& list) { buildList(list, *this); }), &Object());
}

void Dropdown::OnDisabled() {
    Close();
}

void Dropdown::Select(int index) {
    // With 3 options, 7 becomes 2. With none the upper limit is -1, and the outer max brings it
    // back to 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (caption) caption->SetText(SelectedText());
}

} // namespace Platform
