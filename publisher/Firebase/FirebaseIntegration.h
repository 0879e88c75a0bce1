#pragma once

#include <vector>

#include "platform/Scene/SceneObject.h"
#include "platform/Services/MinorServices.h"
#include "publisher/BaseIntegrasion.h"

namespace PellodorSDK {

/// Runs the platform services' dependency check, and then starts the components that wait for it.
class FirebaseIntegration final : public BaseIntegrasion {
public:
    /// Started in this order. An object without a `FirebaseIntegrationListener` is skipped.
    std::vector<Ref<SceneObject>> listenerGOs;

    void NotifyListenersDependenciesChecked() const;

private:
    void OnCreated() override;
    void OnCheckEnded(DependencyStatus status) const;
};

} // namespace PellodorSDK
