/*
 * Fills a page with a scrolling list of tunable numbers read from a table, where a line has a
 * caption, a text field and a save button. The lines are not built here. DevModeOptions gets a
 * line template, a parent to put the lines under, and the names with their default values.
 */
#include "content/Tools/DevModePage.h"

#include "content/Tools/ToolFrame.h"
#include "framework/Packages/DevModeSystem/DevModeOptions.h"
#include "framework/Packages/DevModeSystem/DevModeParamLineUI.h"
#include "platform/Data/Assets.h"

namespace Content {
namespace {

using namespace Kit;
using namespace Korvale::Varnel::DevModeSystem;

constexpr float kListHeight = 560.0f;

void BuildLine(SceneObject& card) {
    MakeSection(card, 1);
    auto& line = card.Add<DevModeParamLineUI>();
    line.paramNameText = AddCaption(card, "");
    line.paramValueInputField = AddTextField(card, "Value", Cell(0, 0, 0.7f), "A number");
    AddToolButton(card, "Save", Cell(0, 0.7f, 1), "Save", kGreen)
        .button.onClick.Add(line, &DevModeParamLineUI::OnSaveButtonClicked);
}

} // namespace

void AddDevModeOptions(SceneObject& sections) {
    const ListParts list = AddList(sections, "Parameters", Sized(0, kListHeight), 8.0f);
    list.content.Get<Layout>().padding = {};
    AddNote(sections, "Saved on this device, for future use.", Sized(0, 64), kSmallText, kCream);

    auto& options = list.object.Add<DevModeOptions>();
    // BuildLine dresses the template's own object, which is why it calls MakeSection and
    // AddCaption instead of AddSection.
    options.entryLineTemplate = {"Line", BuildLine};
    options.entryLinesParent = list.content;
    // The two lists run in parallel, so a name and its default must be pushed together to keep the
    // same index.
    for (const auto& [name, value] : Assets::Json("tables/DevMode").Fields()) {
        options.parameterNames.push_back(name);
        options.defaultValues.push_back(value.As<float>());
    }
}

} // namespace Content
