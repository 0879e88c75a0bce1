#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/UI/Button.h"
#include "platform/UI/InputField.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's panel that grants a typed amount of a resource, or takes a negative one away.
class EarnCoinCheat final : public Component {
public:
    std::string resourceName = "Coin";
    Ref<InputField> earningInput;
    Ref<Button> earnButton;

    void OnEarnButtonClicked();

private:
    void OnCreated() override { earnButton->onClick.Add(this, &EarnCoinCheat::OnEarnButtonClicked); }
};

} // namespace Korvale::Varnel::Cheats
