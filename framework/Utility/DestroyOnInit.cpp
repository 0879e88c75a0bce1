#include "framework/Utility/DestroyOnInit.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::Common::inline Utility {

void DestroyOnInit::PerformAction() {
    Log::Warning("DestroyOnInit: calling {} on {} gameObject.", immediate ? "DestroyImmediate" : "Destroy",
                 Object().Name());
    if (immediate) {
        DestroyImmediate(Object());
    } else {
        Destroy(Object());
    }
}

} // namespace Korvale::Varnel::Common::inline Utility
