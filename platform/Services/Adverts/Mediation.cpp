/*
 * Turns advert formats into lower-case names and makes the local mediation client behind its
 * interface.
 */
#include "platform/Services/Adverts/Mediation.h"

#include "platform/Services/Adverts/HouseMediation.h"

namespace Platform {

std::string_view NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        // Also answers for a value outside the enum.
        default: return "medium_rectangle";
    }
}

std::unique_ptr<Mediation> Mediation::MakeLocal() {
    return std::make_unique<HouseMediation>();
}

} // namespace Platform
