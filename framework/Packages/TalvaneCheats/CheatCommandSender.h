#pragma once

#include "framework/Prelude.h"
#include "platform/UI/Button.h"
#include "platform/UI/InputField.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's command line, whose words travel as a `CommandEvent`.
class CheatCommandSender final : public Component {
public:
    Ref<InputField> commandInput;
    Ref<Button> sendCommandButton;

    /// Splits at every single blank, so two in a row give an empty word.
    void SendCommand();

private:
    void OnCreated() override { sendCommandButton->onClick.Add(this, &CheatCommandSender::SendCommand); }
};

} // namespace Korvale::Varnel::Cheats
