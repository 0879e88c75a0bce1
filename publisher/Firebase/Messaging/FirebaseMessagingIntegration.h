#pragma once

#include <string>

#include "platform/Scene/Component.h"
#include "platform/Services/MinorServices.h"
#include "publisher/Firebase/FirebaseIntegrationListener.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// Listens for push messages, and asks for the permission to show them.
class FirebaseMessagingIntegration final : public Component, public FirebaseIntegrationListener {
public:
    void OnDependenciesChecked() override;

    static void RequestAndroidPushNotificationPermission();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
};

} // namespace PellodorSDK
