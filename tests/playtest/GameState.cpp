/*
 * Writes the running game, or just its preference store, as a single line of JSON. Both public
 * descriptions share `DescribePrefs` and end in `ToLine`, and the ordered JSON type keeps keys in
 * the order in which they are added. Floats pass through `ToJson` so that they print in their
 * short form.
 */
#include "tests/playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "framework/EventBus/EventChannel.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/StateMachine/State.h"
#include "platform/Core/TypeName.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/Time.h"

namespace Playtest {
namespace {

using namespace Korvale::Varnel;
using Json = nlohmann::ordered_json;

/// The decimal that the float stands for: 0.1, not 0.10000000149011612.
Json ToJson(float value) {
    // fmt prints the fewest digits that identify the float, and reading them back as a double
    // keeps the JSON writer from showing the widened value.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Json DescribePlayer() {
    const SceneObject* player = FindWithTag("Player");
    // Becomes a JSON null, so the "player" key is present even in a scene without a player.
    if (!player) return nullptr;
    const Vector3 position = player->Position();
    return {ToJson(position.x), ToJson(position.y), ToJson(position.z)};
}

Json DescribePrefs() {
    Json prefs = Json::object();
    for (const auto& [key, value] : Prefs::All()) {
        // Only floats need the detour through `ToJson`; the other kinds of value convert directly.
        const float* decimal = std::get_if<float>(&value);
        prefs[key] =
            decimal ? ToJson(*decimal) : std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    return prefs;
}

/// A damaged store may hold text that is not UTF-8.
std::string ToLine(const Json& json) {
    // An indent of -1 keeps everything on one line, and `replace` substitutes invalid bytes where
    // the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string FlowStateName() {
    const auto* machine = FindComponent<StateMachine>();
    const State* state = machine ? machine->CurrentState() : nullptr;
    if (!state) return {};
    const std::string name = QualifiedTypeName(typeid(*state));
    // "A::B" gives "B". Without a colon `rfind` returns `npos`, and adding 1 wraps to 0, which
    // keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string DescribeState(const Driver& game) {
    const auto& loader = Common::LevelServiceLocator::Instance().ActiveLoader();
    const Json state{
        {"scene", Scenes::ActivePath()},
        {"state", FlowStateName()},
        {"level", loader.CurrentLevelIndex()},
        {"virtualLevel", loader.VirtualCurrentLevelIndex()},
        {"timeScale", ToJson(Time::Scale())},
        {"player", DescribePlayer()},
        {"texts", game.Texts()},
        {"buttons", game.Buttons()},
        {"prefs", DescribePrefs()},
        {"objects", Scenes::ObjectCount()},
        {"listeners", Common::EventChannel::TotalListenerCount()},
        {"errors", Log::ErrorCount()},
    };
    return ToLine(state);
}

std::string DescribeStore() {
    return ToLine(DescribePrefs());
}

} // namespace Playtest
