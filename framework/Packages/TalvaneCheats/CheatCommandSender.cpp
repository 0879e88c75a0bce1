#include "framework/Packages/TalvaneCheats/CheatCommandSender.h"

#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Cheats {

void CheatCommandSender::SendCommand() {
    const CommandEvent command{Split(commandInput->Text(), " ")};
    // Only the command itself: what follows may be a player's account id.
    Log::Info("CheatCommandSender: Sending the command \"{}\"", command.parameters.at(0));
    EventBus<CommandEvent>::Emit(this, command);
}

} // namespace Korvale::Varnel::Cheats
