#pragma once

#include "platform/Services/Service.h"

namespace Platform {

/// The service that collects crashes. From its first use on, the local client writes a report into the data
/// folder's "crashes" for each exception that nothing caught.
class CrashReporting : public Service<CrashReporting> {
public:
    /// The most reports that the folder keeps, the newest ones, and the most that one run writes.
    static constexpr int kMaxReports = 20;

    static std::unique_ptr<CrashReporting> MakeLocal();

    virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;
};

} // namespace Platform
