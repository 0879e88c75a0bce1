/*
 * Checks the network on the first frame and, if there is none, again after 0.5 seconds and then
 * each second until it is back.
 */
#include "game/Gameplay/Managers/ConnectionManager.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr float kFirstRetryDelay = 0.5f;
constexpr float kRetryInterval = 1.0f;

} // namespace

void ConnectionManager::OnFirstFrame() {
    if (!CheckConnection()) CallRepeating(kFirstRetryDelay, kRetryInterval, [this] { CheckConnection(); });
}

bool ConnectionManager::CheckConnection() {
    const bool isConnected = Application::IsNetworkReachable();
    // Ends the repeated check from within; a later loss of network is then not noticed here.
    if (isConnected) CancelCalls();
    Log::Info("Connection Status Checked, isConnected:{}", ToText(isConnected));
    connectionErrorPanel->SetActive(!isConnected);
    return isConnected;
}

} // namespace Korvale::Game
