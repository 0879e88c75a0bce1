/*
 * Holds the process's one set of options, made on first use.
 */
#include "platform/Services/ServiceOptions.h"

namespace Platform {

ServiceOptions& ServiceOptions::Current() {
    static ServiceOptions options;
    return options;
}

} // namespace Platform
