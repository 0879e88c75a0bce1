#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Control.h"

namespace Platform {

/// A choice of one text from a list that opens when it is clicked.
class Dropdown final : public Control {
public:
    /// Shows the chosen option.
    Ref<TextLabel> caption;
    /// Fills the open list, a child of the drop-down: its rows call `Choose`, and a press beside them
    /// `Close`.
    std::function<void(SceneObject& list, Dropdown& dropdown)> buildList;
    /// Raised when the choice changes, by finger or by `SetValue`.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the chosen position where the new list has it, and raises nothing.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's position; 0 while there are none.
    int Value() const { return _value; }
    /// Limited to the list.
    void SetValue(int index);
    /// Empty while there are no options.
    std::string SelectedText() const;

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Choose(int index);
    void Close();

private:
    void OnClick(const PointerEvent& eventData) override;
    void OnDisabled() override;

    void Select(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
};

} // namespace Platform
