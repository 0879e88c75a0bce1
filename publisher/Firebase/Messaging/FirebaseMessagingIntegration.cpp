/*
 * Hooks up the push message reports once the platform services are ready, and then asks for the
 * Android notification permission if it is not yet granted. Tokens and messages are only logged.
 */
#include "publisher/Firebase/Messaging/FirebaseMessagingIntegration.h"

#include "platform/Diagnostics/Log.h"

namespace PellodorSDK {
namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

} // namespace

void FirebaseMessagingIntegration::OnDependenciesChecked() {
    PushMessaging& messaging = PushMessaging::Instance();
    // Both handlers are added before the permission is requested, and they stay in place whatever
    // the user answers.
    messaging.onTokenReceived.Add(*this, &FirebaseMessagingIntegration::OnTokenReceived);
    messaging.onMessageReceived.Add(*this, &FirebaseMessagingIntegration::OnMessageReceived);
    RequestAndroidPushNotificationPermission();
}

void FirebaseMessagingIntegration::RequestAndroidPushNotificationPermission() {
    if (Permissions::Instance().IsGranted(kNotificationPermission)) return;
    Log::Info("Android: App does not have push notification permission");
    Permissions::Instance().Request(kNotificationPermission);
}

void FirebaseMessagingIntegration::OnTokenReceived(const std::string& token) {
    // Logs the token's length only, which keeps the token itself out of the log.
    Log::Info("Received Registration Token: ({} characters)", token.size());
}

void FirebaseMessagingIntegration::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
}

} // namespace PellodorSDK
