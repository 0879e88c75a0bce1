/*
 * Keeps the parameters in a vector with an index by name, and serves them by direct call and by
 * bus event. Creation loads and indexes each one. While enabled, the table answers requests,
 * applies change requests and stands on the interface bus, where the static readers find it.
 * Changes by either way pass through `SetValue`, which ends with a change event for a tracked
 * parameter.
 */
#include "framework/GameParameters/GameParameterTable.h"

#include <cmath>

#include "platform/Diagnostics/Log.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common {
namespace {

template <class T>
T ReadAs(std::string_view paramName, T fallback) {
    const GameParameterTable* table = InterfaceBus<GameParameterTable>::Get();
    if (!table) return fallback;
    const AnyValue value = table->GetValue(paramName);
    // No conversion takes place: a parameter that holds the int 3 gives `ReadFloat` its fallback,
    // not 3.0.
    const T* typed = std::get_if<T>(&value);
    return typed ? *typed : fallback;
}

} // namespace

int GameParameterTable::ReadInt(std::string_view paramName, int fallback) {
    return ReadAs(paramName, fallback);
}

float GameParameterTable::ReadFloat(std::string_view paramName, float fallback) {
    const float value = ReadAs(paramName, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string GameParameterTable::ReadString(std::string_view paramName, std::string_view fallback) {
    return ReadAs(paramName, std::string(fallback));
}

AnyValue GameParameterTable::GetValue(std::string_view paramName, AnyValue defaultValue) const {
    if (const GameParameter* parameter = GetParameter(paramName)) return parameter->value;
    Log::Info("Game Parameter table does not have value for {}", paramName);
    return defaultValue;
}

void GameParameterTable::SetValue(std::string_view paramName, AnyValue value) {
    const auto found = parametersDict.find(paramName);
    if (found == parametersDict.end()) {
        throw std::out_of_range(fmt::format("There is no game parameter named {}", paramName));
    }
    GameParameter& parameter = parameters.at(found->second);
    // `parameter.SetValue` checks again, but only after the log line. Without this call a refused
    // value would be logged as set.
    parameter.RequireAcceptable(value);

    Log::Info("Set Game Parameter {} to {}", paramName, ValueText(value));
    parameter.SetValue(std::move(value));
    // Sent after the value is in place, so a listener that reads the table sees the new one. It is
    // also sent when the value equals the old one.
    if (parameter.isTracked) EventBus<GameParamChangedEvent>::Emit(this, {parameter.name, parameter.value});
}

const GameParameter* GameParameterTable::GetParameter(std::string_view paramName) const {
    const auto found = parametersDict.find(paramName);
    return found == parametersDict.end() ? nullptr : &parameters.at(found->second);
}

void GameParameterTable::PrintAllParameters() const {
    // Loading stops at the first failure, and later parameters have no loaded value. If the third
    // of five fails, the index holds two, and just those are printed.
    for (const GameParameter& parameter : std::span(parameters).first(parametersDict.size())) {
        Log::Info("{}:{}", parameter.name, ValueText(parameter.value));
    }
}

void GameParameterTable::OnCreated() {
    Scenes::KeepAcrossLoads(Object());
    for (GameParameter& parameter : parameters) {
        parameter.LoadDefaultValue();
        // The size before insertion is the parameter's position: 0 for the first, 1 for the
        // second. This holds only while `parameters` is not reordered or shortened afterwards.
        if (!parametersDict.emplace(parameter.name, parametersDict.size()).second) {
            throw std::invalid_argument("Game parameter " + parameter.name + " is listed twice");
        }
    }
}

void GameParameterTable::OnEnabled() {
    _subscriptions.Add(this, &GameParameterTable::OnParamRequest);
    _subscriptions.Add(this, &GameParameterTable::OnParamChangeRequest);
    InterfaceBus<GameParameterTable>::Register(this);
}

void GameParameterTable::OnDisabled() {
    _subscriptions.Clear();
    InterfaceBus<GameParameterTable>::Remove(this);
}

void GameParameterTable::OnParamRequest(Sender, const GameParamRequestEvent& e) {
    e.outFunction(GetValue(e.parameterName));
}

void GameParameterTable::OnParamChangeRequest(Sender, const GameParamChangeRequestEvent& e) {
    // An unknown name or a refused value throws into the channel's emit, which logs it. The
    // requester is not told.
    SetValue(e.parameterName, e.value);
}

} // namespace Korvale::Varnel::Common
