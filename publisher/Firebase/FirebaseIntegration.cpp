/*
 * Starts the dependency check on creation and passes a good result on to the listed objects. With
 * any status but `Available` it logs an error and notifies no listener.
 */
#include "publisher/Firebase/FirebaseIntegration.h"

#include "platform/Diagnostics/Log.h"
#include "publisher/Firebase/FirebaseIntegrationListener.h"

namespace PellodorSDK {

void FirebaseIntegration::NotifyListenersDependenciesChecked() const {
    for (const Ref<SceneObject>& object : listenerGOs) {
        // The reference is tested before the search, so an empty entry in the list is passed over
        // too.
        auto* listener = object ? object->Find<FirebaseIntegrationListener>() : nullptr;
        if (listener) Guarded([listener] { listener->OnDependenciesChecked(); });
    }
}

void FirebaseIntegration::OnCreated() {
    PlatformServices::Instance().CheckAndFixDependencies({this, &FirebaseIntegration::OnCheckEnded});
}

void FirebaseIntegration::OnCheckEnded(DependencyStatus status) const {
    if (status == DependencyStatus::Available) {
        NotifyListenersDependenciesChecked();
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {0}", NameOf(status));
    }
}

} // namespace PellodorSDK
