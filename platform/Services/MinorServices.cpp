/*
 * Gives the small services local clients that answer from memory or write a log line. Answers to a
 * caller are posted to the main thread, so they come after the call that asked for them. The push
 * token instead waits in `Update` for someone to listen. State such as granted permissions lasts
 * only as long as its client.
 */
#include "platform/Services/MinorServices.h"

#include <set>

#include <fmt/core.h>

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Time/MainThread.h"

namespace Platform {
namespace {

class LocalPlatformServices final : public PlatformServices {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) override {
        // The answer is the same on every call, and a caller can finish its own set-up before it
        // arrives.
        MainThread::Post([onChecked] { onChecked(DependencyStatus::Available); });
    }

    void EnsureDefaultApp() override {}
};

class LocalPushMessaging final : public PushMessaging {
public:
    void Update() override {
        // Without a listener the token is held back, not lost: a later `Update` reports it once
        // someone listens.
        if (_wasTokenReported || !onTokenReceived.HasListeners()) return;
        // Set before the event is raised, so a listener that leads back into `Update` does not get
        // the token twice.
        _wasTokenReported = true;
        // Derived from the data folder's path, and padded to 16 hexadecimal digits.
        onTokenReceived(fmt::format("local-{:016x}", std::filesystem::hash_value(Application::DataFolder())));
    }

private:
    bool _wasTokenReported = false;
};

class LocalPermissions final : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override { return _granted.contains(permission); }
    void Request(const std::string& permission) override { _granted.insert(permission); }

private:
    std::set<std::string> _granted;
};

class LocalSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return _isInitialized; }

    void Initialize(Callback<> onEnded, Callback<bool> /*onHide*/) override {
        MainThread::Post([self = Ref<LocalSocialNetwork>(*this), onEnded] {
            // Set before the callback, so `IsInitialized` is already true inside `onEnded`. Until
            // this action runs it stays false, even though `Initialize` has returned.
            self->_isInitialized = true;
            onEnded();
        });
    }

    void ActivateApp() override { Log::Info("SocialNetwork: app activated"); }

private:
    bool _isInitialized = false;
};

class LocalAdNetwork final : public AdNetwork {
public:
    void Initialize() override { Log::Info("AdNetwork: initialised"); }
};

} // namespace

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Outdated: return "Outdated";
        case DependencyStatus::Disabled: return "Disabled";
        default: return "Available";
    }
}

std::unique_ptr<PlatformServices> PlatformServices::MakeLocal() {
    return std::make_unique<LocalPlatformServices>();
}

std::unique_ptr<PushMessaging> PushMessaging::MakeLocal() {
    return std::make_unique<LocalPushMessaging>();
}

std::unique_ptr<Permissions> Permissions::MakeLocal() {
    return std::make_unique<LocalPermissions>();
}

std::unique_ptr<SocialNetwork> SocialNetwork::MakeLocal() {
    return std::make_unique<LocalSocialNetwork>();
}

std::unique_ptr<AdNetwork> AdNetwork::MakeLocal() {
    return std::make_unique<LocalAdNetwork>();
}

} // namespace Platform
