#pragma once

namespace PellodorSDK {

/// Implemented by a component that has to wait for the platform services.
class FirebaseIntegrationListener {
public:
    virtual ~FirebaseIntegrationListener() = default;

    /// The platform services are ready. Called once, on the main thread.
    virtual void OnDependenciesChecked() = 0;
};

} // namespace PellodorSDK
