/*
 * When the dependency check has passed, has uncaught exceptions reported as fatal crashes. The
 * default app is ensured first, before crash reporting is touched. Both calls go to shared
 * instances, so the component keeps no state.
 */
#pragma once

#include "platform/Scene/Component.h"
#include "platform/Services/CrashReporting.h"
#include "platform/Services/MinorServices.h"
#include "publisher/Firebase/FirebaseIntegrationListener.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// Switches crash reporting on.
class FirebaseCrashlyticsIntegration final : public Component, public FirebaseIntegrationListener {
public:
    void OnDependenciesChecked() override { InitCrashlytics(); }

    static void InitCrashlytics() {
        PlatformServices::Instance().EnsureDefaultApp();
        CrashReporting::Instance().SetReportUncaughtExceptionsAsFatal(true);
    }
};

} // namespace PellodorSDK
