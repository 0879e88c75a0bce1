/*
 * Copies remote values into the game parameter table. `InitRemoteConfig` starts a chain of tasks:
 * set defaults, fetch, activate, fetch again without the cache, activate again. Only after the
 * last activation does the main thread run `OnRemoteDataLoaded`, which writes the values. A later
 * update from the service takes the shorter path of one activation and then the same write. Both
 * paths end in `WriteToParameterTable`, where the table's own type for a parameter decides how its
 * remote value is read.
 */
#include "publisher/Firebase/RemoteConfig/FirebaseRemoteConfigIntegration.h"

#include <utility>

#include <fmt/ranges.h>

#include "framework/GameParameters/GameParameterTable.h"
#include "platform/Diagnostics/Log.h"

namespace PellodorSDK {
namespace {

constexpr std::string_view kLogName = "FirebaseRemoteConfigIntegration";

/// The start-up steps that run on workers. Each carries a copy of this and never touches the component, which
/// may be destroyed meanwhile; the client outlives every worker.
struct FetchChain {
    RemoteConfig& client;
    std::chrono::seconds cacheDuration;
    /// Runs on the main thread.
    Callback<const Task&> onLoaded;

    void Start() const {
        Log::Info("{} setting defaults...", kLogName);
        Then(client.SetDefaultsAsync({}), &FetchChain::OnDefaultsSet);
    }

    // This step and the next two log the task's status but do not act on it: a failed task still
    // leads to the next step. `FetchComplete` is the one that can stop the chain.
    void OnDefaultsSet(const Task& task) const {
        Log::Info("{} setting defaults completed. status: {}", kLogName, NameOf(task.Status()));
        Log::Info("{} fetching...", kLogName);
        Then(client.FetchAsync(cacheDuration), &FetchChain::OnFetched);
    }

    void OnFetched(const Task& task) const {
        Log::Info("{} fetching completed. status: {}", kLogName, NameOf(task.Status()));
        Log::Info("Fetch result : {}", client.Info().status);
        Log::Info("{} activating...", kLogName);
        Then(client.ActivateAsync(), &FetchChain::OnActivated);
    }

    void OnActivated(const Task& task) const {
        Log::Info("{} activating completed. status: {}", kLogName, NameOf(task.Status()));
        FetchDataAsync(&FetchChain::FetchComplete);
    }

    using Step = void (FetchChain::*)(const Task&) const;

    void FetchDataAsync(Step onFetchComplete) const {
        Log::Info("Fetching data...");
        // A duration of zero accepts no cached result, unlike the first fetch, which may use one
        // as old as the settings' `CacheDuration`.
        Then(client.FetchAsync(std::chrono::seconds::zero()), onFetchComplete);
    }

    // If the fetch did not succeed, the chain ends here: nothing more is activated, `onLoaded` is
    // not called, and the game parameters stay as they are.
    void FetchComplete(const Task& fetchTask) const {
        if (!fetchTask.IsCompleted()) {
            Log::Error("Retrieval hasn't finished.");
        } else if (const FetchInfo info = client.Info(); !info.isSuccess) {
            Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", info.status);
        } else {
            client.ActivateAsync().ContinueOnMainThread(onLoaded);
        }
    }

    // `bind_front` stores a copy of the chain in the continuation, so the local one in
    // `InitRemoteConfig` may go out of scope while the steps still run.
    void Then(const Task& task, Step step) const { task.ContinueWith(std::bind_front(step, *this)); }
};

// Gives an empty value when the remote one cannot be read as the wanted type, or when the type is
// not one of the three handled here.
AnyValue ConvertTo(GameParameterType type, const RemoteValue& value) {
    if (type == GameParameterType::String && value.AsText()) return *value.AsText();
    if (type == GameParameterType::Decimal && value.AsFloat()) return *value.AsFloat();
    if (type == GameParameterType::Integer) {
        const auto number = value.AsInteger();
        // The range is checked before the cast, so 3000000000, which is too large for a 32-bit
        // `int`, gives an empty value and not a wrapped number.
        if (number && std::in_range<int>(*number)) return static_cast<int>(*number);
    }
    return {};
}

} // namespace

void FirebaseRemoteConfigIntegration::InitRemoteConfig() {
    const RemoteConfigSettings* settings = Settings();
    if (!settings) return;

    RemoteConfig& client = RemoteConfig::Instance();
    // The source is set and the update handler added before the chain starts its first task.
    client.SetSource(settings->Url);
    _reports.Add(client.onUpdate, this, &FirebaseRemoteConfigIntegration::ConfigUpdateListenerEventHandler);
    const FetchChain chain{.client = client,
                           .cacheDuration = std::chrono::seconds(settings->CacheDuration),
                           .onLoaded = {this, &FirebaseRemoteConfigIntegration::OnRemoteDataLoaded}};
    chain.Start();
}

void FirebaseRemoteConfigIntegration::ConfigUpdateListenerEventHandler(const ConfigUpdate& update) {
    if (update.error) {
        Log::Info("Error occurred while listening: {}", *update.error);
        return;
    }
    Log::Info("Updated keys: {}", fmt::to_string(fmt::join(update.updatedKeys, ", ")));
    // Writes every configured name, not just the updated keys, which are only logged. It runs
    // after the activation because a fetched value can be read only once it is activated.
    const auto write = [this] {
        Log::Info("Config update received");
        GetValues(remoteConfigParameterNames);
    };
    RemoteConfig::Instance().ActivateAsync().ContinueOnMainThread({*this, write});
}

void FirebaseRemoteConfigIntegration::GetValues(const std::vector<std::string>& paramNames) {
    for (const std::string& name : paramNames) {
        Log::Info("Parameter name{}", name);
        const RemoteValue value = RemoteConfig::Instance().GetValue(name);
        // The empty text stands in for a missing value in the log only; the value itself is passed
        // on as it is.
        Log::Info("Value {}", value.AsText().value_or(""));
        WriteToParameterTable(name, value);
    }
}

void FirebaseRemoteConfigIntegration::WriteToParameterTable(const std::string& parameterName,
                                                            const RemoteValue& configValue) {
    GameParameterTable* table = InterfaceBus<GameParameterTable>::Get();
    if (!table) return;
    const GameParameter* parameter = table->GetParameter(parameterName);
    if (!parameter) {
        Log::Info("No parameter named {} in game parameter table.", parameterName);
        return;
    }

    const AnyValue value = ConvertTo(parameter->parameterType, configValue);
    // A missing text is tested first, to tell a parameter that has no remote value, which is
    // merely noted, from one whose value does not convert, which earns a warning.
    if (!configValue.AsText()) {
        Log::Info("Remote Config: {} has no remote value and stays as it is", parameterName);
    } else if (IsNull(value)) {
        Log::Warning("Remote Config: {} cannot hold its remote value and stays as it is", parameterName);
    } else {
        Log::Info("Remote Config: Fetched value: ");
        Log::Info("{}:{}", parameterName, ValueText(value));
        table->SetValue(parameterName, value);
    }
}

void FirebaseRemoteConfigIntegration::OnRemoteDataLoaded() const {
    Log::Info("Remote data loaded and ready for use. Last fetch time {}.",
              FormatTimestamp(RemoteConfig::Instance().Info().fetchTime));
    GetValues(remoteConfigParameterNames);
}

} // namespace PellodorSDK
