#pragma once

#include <optional>
#include <string>

namespace Platform {

/// How the local mediation client behaves: adverts load and show, never load, or fail to display.
enum class AdvertMode { Fill, None, Fail };

/// What the command line says about the outside services. Set it before the first scene loads.
struct ServiceOptions {
    /// Where remote values come from, in place of the address in the publisher's settings.
    std::optional<std::string> remoteUrl;
    AdvertMode advertMode = AdvertMode::Fill;

    static ServiceOptions& Current();
};

} // namespace Platform
