/*
 * Lays out the developer menus by plain arithmetic on a few shared sizes. AddToolFrame gives the
 * panel and its body, AddSections a column in that body, and AddSection a card whose height
 * follows from its number of rows. Cell and CaptionCell then turn a row and two shares of the
 * width into a place on such a card, through Span, so controls line up without measuring one
 * another.
 */
#include "content/Tools/ToolFrame.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kFrameWidth = 508.0f;
constexpr float kHeaderHeight = 74.0f;
constexpr float kCaptionHeight = 36.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kGap = 8.0f;
/// Between a card's side and its controls.
constexpr float kPadding = 12.0f;
constexpr float kCardLip = 6.0f;
constexpr float kToolText = 22.0f;

// An edge at the card's side keeps 12 clear and an inner edge half a gap. From 0 to 0.5, left is
// 12 and right is 4: the cell is 16 narrower than half the card and its middle moves 4 to the
// right. A neighbour from 0.5 to 1 starts 4 past the middle, which leaves 8 between them.
Place Span(float from, float to, float fromTop, float height) {
    const float left = from > 0.0f ? kGap * 0.5f : kPadding;
    const float right = to < 1.0f ? kGap * 0.5f : kPadding;
    return {{from, 1}, {to, 1}, {-left - right, height}, {(left - right) * 0.5f, -fromTop - height * 0.5f}};
}

// Row 0 starts at 36 and row 1 at 94.
float RowTop(int row) {
    return kCaptionHeight + static_cast<float>(row) * (kRowHeight + kGap);
}

} // namespace

ToolFrame AddToolFrame(SceneObject& canvas, std::string title, float height) {
    AddBackdrop(canvas, 0.6f);
    SceneObject& frame = AddPanel(canvas, "Frame", Center({kFrameWidth, height}, {0, kGap}), kNight).Object();
    AddIcon(frame, Icons::kGear, TopLeft({44, 44}, {20, -16}));
    Label& heading =
        AddLabel(frame, std::move(title), TopLeft({300, 56}, {74, -10}), 36.0f, kWhite, TextAlignment::Left);
    const ButtonParts close =
        AddRoundButton(frame, "CloseMenu", TopRight({52, 56}, {-kMargin, -12}), Icons::kClose, kRed);
    return {heading, close.button, AddElement(frame, "Body", Fill(kMargin, kHeaderHeight, kMargin, 22))};
}

SceneObject& AddSections(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& column = AddColumn(parent, std::move(name), place, kGap);
    auto& layout = column.Get<Layout>();
    layout.alignment.y = 1.0f;
    // Sections ask for a width of 0, so the column has to stretch them to its own.
    layout.stretchesAcross = true;
    return column;
}

SceneObject& AddSection(SceneObject& sections, std::string name, std::string caption, int rows) {
    SceneObject& section = sections.AddChild(std::move(name));
    MakeSection(section, rows);
    AddCaption(section, std::move(caption));
    return section;
}

void MakeSection(SceneObject& section, int rows) {
    // The top of the row after the last one gives the height, so a gap stays below the controls:
    // two rows make 152 + 6 = 158.
    Sized(0, RowTop(rows) + kCardLip).ApplyTo(section);
    AddCard(section, "Card", Fill());
}

Label& AddCaption(SceneObject& section, std::string caption) {
    return AddLabel(section, std::move(caption), CaptionCell(0, 1), 20.0f, kGold, TextAlignment::Left);
}

Place Cell(int row, float from, float to) {
    return Span(from, to, RowTop(row), kRowHeight);
}

Place CaptionCell(float from, float to) {
    // Starts 8 below the card's top and is 26 high, so it ends 2 above the first row.
    return Span(from, to, kGap, kCaptionHeight - kGap - 2.0f);
}

ButtonParts AddToolButton(SceneObject& parent, std::string name, const Place& place, std::string text,
                          Color color) {
    return AddButton(parent, std::move(name), place, {color, {}, std::move(text), kToolText});
}

} // namespace Content
