/*
 * Fills the locator's service slots through one shared routine. A slot is taken once: the same
 * service again is ignored with a warning, and a different one is refused with an exception. A
 * slot whose service has been destroyed counts as free.
 */
#include "framework/LevelManagement/LevelServiceLocator.h"

#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common::inline LevelManagement {
namespace {

template <class Service>
void Register(Ref<Service>& held, const Ref<Service>& given, std::string_view kind) {
    // Dereferenced first so that an empty reference throws here. Compared with an empty slot, it
    // would pass for a repeated registration.
    const Service& service = *given;
    // Has to come before the check for a taken slot, which would otherwise throw for a mere
    // repeat.
    if (held == given) {
        Log::Warning("LevelServiceLocator: The same {} is trying to register itself again. Ignoring.", kind);
        return;
    }
    if (held) {
        throw VarnelCommonException(
            fmt::format("LevelServiceLocator: Multiple {0}s detected! Check the module registry and make "
                        "sure there is only one {0} registered.",
                        kind));
    }
    Log::Info("LevelServiceLocator: Registering {} ({})", kind,
              Extensions::GetFormattedName(typeid(service)));
    held = given;
}

} // namespace

void LevelServiceLocator::RegisterActiveLoader(Ref<ILevelLoader> levelLoader) {
    Register(_loader, levelLoader, "level loader");
}

void LevelServiceLocator::RegisterActiveDatabase(Ref<ILevelDatabase> levelDatabase) {
    Register(_database, levelDatabase, "level database");
}

void LevelServiceLocator::RegisterActiveProgressionManager(Ref<ProgressionManager> progressionManager) {
    Register(_progressionManager, progressionManager, "progression manager");
}

} // namespace Korvale::Varnel::Common::inline LevelManagement
