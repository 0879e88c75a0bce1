/*
 * Brings up the social network's kit on the first frame and tells it of the launch. A kit that is
 * already initialized is only told of the launch; otherwise `InitCallback` does that when
 * initialization has ended, and sends a bootstrap event only on success.
 */
#include "publisher/Facebook/FacebookIntegration.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Services/MinorServices.h"
#include "publisher/AnalyticsSupport.h"

namespace PellodorSDK {

void FacebookIntegration::InitCallback() {
    SocialNetwork& network = SocialNetwork::Instance();
    if (!network.IsInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    network.ActivateApp();
    SendBootstrapEvent("FacebookSDK Initialized");
}

void FacebookIntegration::OnFirstFrame() {
    SocialNetwork& network = SocialNetwork::Instance();
    if (network.IsInitialized()) {
        network.ActivateApp();
    } else {
        network.Initialize({this, &FacebookIntegration::InitCallback}, {this, &FacebookIntegration::OnHide});
    }
}

} // namespace PellodorSDK
