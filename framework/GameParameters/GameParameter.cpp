/*
 * Turns the declared default text of a parameter into a typed value and keeps that value in step
 * with the preference store. `Read` takes the declaration from data, `LoadDefaultValue` then fills
 * `value`, and `SetValue` checks, assigns and writes back under the parameter's name. The declared
 * type selects both the alternative of `value` and the preference call, so a saved parameter must
 * hold exactly that type, or `std::get` throws.
 */
#include "framework/GameParameters/GameParameter.h"

#include <stdexcept>

#include "platform/Data/DataNode.h"
#include "platform/Storage/Prefs.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common {
namespace {

/// No value when the text is not of the declared type.
AnyValue ParseDefault(const GameParameter& parameter) {
    // Keeps a failed parse apart from a real zero: the text "abc" gives no value, while a missing
    // text is parsed as "0" and gives 0.
    const auto orNull = [](const auto& number) { return number ? AnyValue(*number) : AnyValue(); };
    const std::optional<std::string>& text = parameter.defaultValueString;
    switch (parameter.parameterType) {
        case GameParameterType::Integer: return orNull(ParseInt(text.value_or("0")));
        case GameParameterType::Decimal: return orNull(ParseFloat(text.value_or("0")));
        case GameParameterType::String: return text.value_or("");
    }
    return {};
}

bool IsOfType(const AnyValue& value, GameParameterType type) {
    switch (type) {
        case GameParameterType::Integer: return std::holds_alternative<int>(value);
        case GameParameterType::Decimal: return std::holds_alternative<float>(value);
        case GameParameterType::String: return std::holds_alternative<std::string>(value);
    }
    return false;
}

} // namespace

void GameParameter::Read(const DataNode& node) {
    node.AllowOnly({"name", "description", "default", "type", "isSaved", "isTracked"});
    name = node["name"].As<std::string>();
    node.Read("description", description);
    node.Read("default", defaultValueString);
    parameterType =
        node["type"].OneOf<GameParameterType>("parameter type", {{"Integer", GameParameterType::Integer},
                                                                 {"Decimal", GameParameterType::Decimal},
                                                                 {"String", GameParameterType::String}});
    node.Read("isSaved", isSaved);
    node.Read("isTracked", isTracked);
    // Comes last because it needs both the text and the type. Only the two number types can fail
    // here, as any text is a valid string.
    if (IsNull(ParseDefault(*this))) node["default"].Fail("expected a number of the parameter's type");
}

void GameParameter::LoadDefaultValue() {
    // The default goes into `value` first, since the calls below pass it to the store as the
    // fallback for a name with nothing saved.
    value = ParseDefault(*this);
    if (IsNull(value)) {
        throw std::invalid_argument(
            Format("The default \"{0}\" of game parameter {1} is not a number of its type",
                   defaultValueString.value_or(""), name));
    }
    if (!isSaved) return;
    switch (parameterType) {
        case GameParameterType::Integer: value = Prefs::GetInt(name, std::get<int>(value)); break;
        case GameParameterType::Decimal: value = Prefs::GetFloat(name, std::get<float>(value)); break;
        case GameParameterType::String: value = Prefs::GetString(name, std::get<std::string>(value)); break;
    }
}

void GameParameter::RequireAcceptable(const AnyValue& newValue) const {
    if (IsNull(newValue)) throw std::invalid_argument("Game parameter " + name + " was given no value");
    // The match is exact, without conversion: a saved Decimal refuses the int 3. An unsaved one
    // accepts it and then holds an int, which does no harm here because the typed writes in
    // `SetValue` are skipped.
    if (isSaved && !IsOfType(newValue, parameterType)) {
        throw std::invalid_argument(
            Format("The value {0} is not of the type of game parameter {1}", ValueText(newValue), name));
    }
}

void GameParameter::SetValue(AnyValue newValue) {
    // Has to precede the move. It also ensures that each `std::get` below finds the alternative it
    // asks for.
    RequireAcceptable(newValue);
    value = std::move(newValue);
    if (!isSaved) return;
    switch (parameterType) {
        case GameParameterType::Integer: Prefs::SetInt(name, std::get<int>(value)); break;
        case GameParameterType::Decimal: Prefs::SetFloat(name, std::get<float>(value)); break;
        case GameParameterType::String: Prefs::SetString(name, std::get<std::string>(value)); break;
    }
}

} // namespace Korvale::Varnel::Common
