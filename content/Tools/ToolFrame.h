#pragma once

#include <string>

#include "content/Kit/Kit.h"
#include "content/Prelude.h"

// What the developer menus are put together from: a frame, a column of cards, and cells on a card's rows.
namespace Content {

struct ToolFrame {
    Label& title;
    Button& close;
    /// The room below the title.
    SceneObject& body;
};

/// A dark panel over a backdrop. Its tallest form still leaves the gestures' corners free.
ToolFrame AddToolFrame(SceneObject& canvas, std::string title, float height);

/// A column that stacks sections from its top.
SceneObject& AddSections(SceneObject& parent, std::string name, const Kit::Place& place = Kit::Fill());
/// A card with a caption and that many rows of controls.
SceneObject& AddSection(SceneObject& sections, std::string name, std::string caption, int rows);
/// The same in two steps, for a template's own object.
void MakeSection(SceneObject& section, int rows);
Label& AddCaption(SceneObject& section, std::string caption);
/// On a section's row, between two shares of its width.
Kit::Place Cell(int row, float from = 0.0f, float to = 1.0f);
/// On the line of a section's caption, between two shares of its width.
Kit::Place CaptionCell(float from, float to);

Kit::ButtonParts AddToolButton(SceneObject& parent, std::string name, const Kit::Place& place,
                               std::string text, Color color = Kit::kBlue);

} // namespace Content
