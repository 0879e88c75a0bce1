#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common::inline MenuManagement {

/// A screen as its `MenuManager` sees it: shown by activating its object. Screens derive from `Menu<T>`.
class MenuBase : public Component {
public:
    /// After the object was shown.
    virtual void OnOpen() = 0;
    /// After the object was hidden.
    virtual void OnClose() = 0;
};

} // namespace Korvale::Varnel::Common::inline MenuManagement
