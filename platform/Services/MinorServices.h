#pragma once

#include <string>
#include <string_view>

#include "platform/Core/Event.h"
#include "platform/Services/Service.h"

// The services of which the game needs only a start-up and a report or two. Their local clients give those
// reports, in a later frame, and reach nothing outside the process.
namespace Platform {

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

std::string_view NameOf(DependencyStatus status);

/// What platform analytics, remote configuration, crash reporting and push messaging stand on.
class PlatformServices : public Service<PlatformServices> {
public:
    static std::unique_ptr<PlatformServices> MakeLocal();

    /// Answers on the main thread.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) = 0;
    /// Makes the app instance that the services share, unless it exists.
    virtual void EnsureDefaultApp() = 0;
};

struct PushMessage {
    std::string from;
};

/// Messages that the publisher sends to the device.
class PushMessaging : public Service<PushMessaging> {
public:
    static std::unique_ptr<PushMessaging> MakeLocal();

    /// The token is the device's address for messages: a secret.
    Event<const std::string&> onTokenReceived;
    Event<const PushMessage&> onMessageReceived;
};

/// The system's runtime permissions. A desktop has no prompt, and grants what is asked for.
class Permissions : public Service<Permissions> {
public:
    static std::unique_ptr<Permissions> MakeLocal();

    virtual bool IsGranted(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission) = 0;
};

/// A social network's kit, which counts the app's launches.
class SocialNetwork : public Service<SocialNetwork> {
public:
    static std::unique_ptr<SocialNetwork> MakeLocal();

    virtual bool IsInitialized() const = 0;
    /// `onEnded` runs also when it failed. `onHide` hears whether the game is shown or the kit covers it.
    virtual void Initialize(Callback<> onEnded, Callback<bool> onHide) = 0;
    virtual void ActivateApp() = 0;
};

/// An advert network's kit, which the mediation service draws on once it is initialised.
class AdNetwork : public Service<AdNetwork> {
public:
    static std::unique_ptr<AdNetwork> MakeLocal();

    virtual void Initialize() = 0;
};

} // namespace Platform
