#pragma once

#include "content/Kit/Elements.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/InputField.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Toggle.h"

// The controls are about 52 high.
namespace Content::Kit {

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, Color color = kBlue);
/// The box at the left and the text beside it; all of it can be tapped.
Toggle& AddCheckBox(SceneObject& parent, std::string name, const Place& place, std::string text);
/// Each row of its open list is named "Option" and its position from 0, such as "Option6".
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place);
InputField& AddTextField(SceneObject& parent, std::string name, const Place& place,
                         std::string placeholder = {});

struct ListParts {
    SceneObject& object;
    ScrollView& view;
    /// Add the entries here, `Sized`; they are stretched across the list. Its `Layout` may be changed.
    SceneObject& content;
};

/// A clipped column, or row, that scrolls.
ListParts AddList(SceneObject& parent, std::string name, const Place& place, float spacing = 12.0f,
                  Axis axis = Axis::Vertical);

} // namespace Content::Kit
