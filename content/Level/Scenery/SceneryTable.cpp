/*
 * Fills the table, its sets and their props from data nodes, and reports an empty table or a
 * prop's z out of range on the node that holds it.
 */
#include "content/Level/Scenery/SceneryTable.h"

#include <fmt/format.h>

namespace Content {

void SceneryProp::Read(const DataNode& node) {
    constexpr float kSmallest = 0.1f;
    constexpr float kLargest = 10.0f;
    node.AllowOnly({"model", "at", "scale", "turn"});
    model = node["model"].As<std::string>();
    position = node["at"].As<Vector3>();
    if (const auto field = node.Find("scale")) scale = field->InRange(kSmallest, kLargest);
    node.Read("turn", turn);
    // BuildLand repeats a prop every 200 units onward from this z, so one at 230 would be missing
    // from its place at 30.
    if (position.z < 0.0f || position.z >= SceneryTable::kStretch)
        node["at"].Fail(fmt::format("expected a z from 0 to below {}", SceneryTable::kStretch));
}

void ScenerySet::Read(const DataNode& node) {
    node.AllowOnly({"name", "ambience", "road", "horizon", "weather", "lampColor", "props"});
    name = node["name"].As<std::string>();
    node.Read("ambience", ambience);
    road = node["road"].As<std::string>();
    horizon = node["horizon"].As<std::string>();
    weather = node["weather"].As<std::string>();
    node.Read("lampColor", lampColor);
    node.Read("props", props);
}

void SceneryTable::Read(const DataNode& node) {
    sets = node.As<std::vector<ScenerySet>>();
    // AddScenery picks the set by a remainder of the count of sets, which must not be zero.
    if (sets.empty()) node.Fail("expected at least one set");
}

} // namespace Content
