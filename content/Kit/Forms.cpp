/*
 * Builds the controls that take input, and the scrolling list, out of the kit's plain elements.
 * The builders create the parts, then hand the ones that move or change to a platform component,
 * such as `Slider` or `InputField`, through its fields. Text fields, the check box, the drop-down
 * and its open panel share one look from `AddWell`. A drop-down gets its rows from `BuildOptions`,
 * which uses the same `AddList` as the screens, so that list's padding also enters into the
 * panel's height.
 */
#include "content/Kit/Forms.h"

#include <fmt/format.h>

#include "content/Kit/Buttons.h"
#include "content/Kit/Flourishes.h"
#include "content/Kit/Icons.h"
#include "platform/UI/Mask.h"

namespace Content::Kit {
namespace {

// Also the side of the check box's square.
constexpr float kKnobSize = 40.0f;
constexpr float kTrackHeight = 22.0f;
constexpr float kTextInset = 16.0f;
constexpr float kListPadding = 8.0f;
/// The half row shows that the list goes on.
constexpr float kMostOptionsShown = 6.5f;

Image& AddWell(SceneObject& parent, std::string name, const Place& place) {
    Image& well = AddPatch(parent, std::move(name), place, kWhite, 14.0f);
    well.shape.borderWidth = kOutline;
    well.shape.shade = kSoftShade;
    return well;
}

Label& AddFieldText(SceneObject& field, std::string text, float rightInset = kTextInset) {
    Label& label = AddNote(field, std::move(text), Fill(kTextInset, 4, rightInset, 4), kBodyText, kInk,
                           TextAlignment::Left);
    label.wraps = false;
    return label;
}

/// Below the drop-down, or above it where there is no room.
Place OptionsPlace(const Dropdown& dropdown) {
    const Rect field = dropdown.Object().Get<RectTransform>().ScreenRect();
    const float rows = std::min(static_cast<float>(dropdown.Options().size()), kMostOptionsShown);
    // Screen pixels are divided by the scale factor to give the reference pixels that a `Place`
    // takes. The height adds padding and outline at both ends: 20 options show as 6.5 rows, 6.5 *
    // 48 + 2 * (8 + 3) = 334.
    const Vector2 size{field.size.x / Canvas::ScaleFactor(),
                       rows * kTouchSize + 2.0f * (kListPadding + kOutline)};
    const Vector2 corner = field.position / Canvas::ScaleFactor();
    // For that list and a field 52 high at y 500, the bottom would be at 500 - 3 - 334 = 163,
    // clear of the banner's 72, so it opens below. At y 400 it would be at 63, so the list starts
    // at 400 + 3 + 52 = 455 instead.
    const float below = corner.y - kOutline - size.y;
    const float above = corner.y + kOutline + field.size.y / Canvas::ScaleFactor();
    return BottomLeft(size, {corner.x, below >= kBannerHeight ? below : above});
}

void BuildOptions(SceneObject& list, Dropdown& dropdown) {
    list.Add<Canvas>(Order::kDropdownList);
    AddElement(list, "CloseList").Add<Button>().onClick.Add(dropdown, &Dropdown::Close);
    Image& panel = AddWell(list, "Panel", OptionsPlace(dropdown));
    panel.shape.shadow = 14.0f;
    // `OptionsPlace` counts on rows without spacing and on an inset of just the outline; change
    // them together.
    const ListParts rows = AddList(FadeIn(panel.Object(), 0.08f), "Options", Fill(kOutline), 0.0f);
    for (int index = 0; const std::string& option : dropdown.Options()) {
        const bool isChosen = index == dropdown.Value();
        SceneObject& row = AddPatch(rows.content, fmt::format("Option{}", index), Sized(0, kTouchSize),
                                    kBlue.WithAlpha(isChosen ? 0.35f : 0.0f), 10.0f)
                               .Object();
        AddFieldText(row, option);
        // `index` is captured by value, since the loop goes on to change it.
        MakeButton(row).onClick.Add(dropdown, [&dropdown, index] { dropdown.Choose(index); });
        ++index;
    }
    // Centring needs the rows in their final places, so they are arranged first.
    rows.content.Get<Layout>().Arrange();
    rows.view.CenterOn(rows.content.Child(dropdown.Value()).Get<RectTransform>());
}

} // namespace

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, Color color) {
    auto& slider = AddElement(parent, std::move(name), place).Add<Slider>();
    // The track is a knob's width shorter than the slider. In one 242 wide it runs from 20 to 222,
    // so a knob centred on either end stays within the control.
    const BarParts track =
        AddBar(slider.Object(), "Track", {{0, 0.5f}, {1, 0.5f}, {-kKnobSize, kTrackHeight}}, color);
    Image& knob = AddCard(track.object, "Knob", At({0, 0.5f}, {kKnobSize, kKnobSize + 2.0f}), kCream);
    knob.shape.lip = 4.0f;
    slider.fill = track.fill;
    slider.handle = knob.Object().Get<RectTransform>();
    return slider;
}

Toggle& AddCheckBox(SceneObject& parent, std::string name, const Place& place, std::string text) {
    auto& toggle = AddElement(parent, std::move(name), place).Add<Toggle>();
    SceneObject& box = AddWell(toggle.Object(), "Box", Left(Vector2(kKnobSize))).Object();
    // At 46 wide and shifted by 4, the mark sticks out 7 past the box's top and right edges.
    toggle.checkMark = PopIn(AddIcon(box, Icons::kCheck, Center({46, 46}, {4, 4})).Object(), 0.2f);
    toggle.sound = Sound("Click");
    AddLabel(toggle.Object(), std::move(text), Fill(kKnobSize + 14.0f, 0, 0, 0), kBodyText, kWhite,
             TextAlignment::Left);
    return toggle;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place) {
    auto& dropdown = AddWell(parent, std::move(name), place).Object().Add<Dropdown>();
    // The wide right inset keeps the caption off the arrow, which takes up the space from 12 to 42
    // inside that edge.
    dropdown.caption = AddFieldText(dropdown.Object(), "", kTouchSize);
    dropdown.buildList = BuildOptions;
    dropdown.sound = Sound("Click");
    AddIcon(dropdown.Object(), Icons::kArrowDown, Right({30, 30}, {-12, 0})).color = kBlue;
    return dropdown;
}

InputField& AddTextField(SceneObject& parent, std::string name, const Place& place, std::string placeholder) {
    auto& field = AddWell(parent, std::move(name), place).Object().Add<InputField>();
    Label& hint = AddFieldText(field.Object(), std::move(placeholder));
    hint.color = kSlate;
    field.placeholder = hint.Object();
    field.label = AddFieldText(field.Object(), "");
    const Place caret = At({0, 0.5f}, {3, kBodyText + 4.0f}).WithPivot({0, 0.5f});
    field.caret = AddPatch(field.label->Object(), "Caret", caret, kBlue, kRound).Object();
    return field;
}

ListParts AddList(SceneObject& parent, std::string name, const Place& place, float spacing, Axis axis) {
    SceneObject& list = AddElement(parent, std::move(name), place);
    list.Add<Mask>();
    const bool isColumn = axis == Axis::Vertical;
    // The content starts with no length and with its pivot at the top, or at the left for a row,
    // so it grows away from that edge as `fitsContent` sizes it.
    SceneObject& content = isColumn
                               ? AddColumn(list, "Content", TopStrip(0).WithPivot({0.5f, 1}), spacing)
                               : AddRow(list, "Content", Place{{0, 0}, {0, 1}}.WithPivot({0, 0.5f}), spacing);
    auto& layout = content.Get<Layout>();
    layout.padding = Vector2(kListPadding);
    layout.stretchesAcross = layout.fitsContent = true;
    auto& view = list.Add<ScrollView>(axis);
    view.content = content.Get<RectTransform>();
    return {list, view, content};
}

} // namespace Content::Kit
