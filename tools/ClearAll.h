#pragma once

#include "platform/UI/Button.h"
#include "tools/Prelude.h"

namespace Korvale::Tools {

/// A button that wipes the saved data. The running game keeps what it holds in memory.
class ClearAll final : public Component {
public:
    Ref<Button> clearAllButton;

    void ClearAllData();

private:
    void OnCreated() override { clearAllButton->onClick.Add(this, &ClearAll::ClearAllData); }
};

} // namespace Korvale::Tools
