/*
 * Plays patterns of pulses one after another on a controller that can rumble, or else on the
 * built-in motor. Play stores the pattern and starts its first pulse; Update, called regularly,
 * starts each later one when the time of the one before has run out. If SDL's subsystems fail to
 * start, there are no motors and every call returns early.
 */
#include "platform/Audio/DeviceVibrator.h"

#include <SDL.h>

#include "platform/Core/Math.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

Uint16 MotorSpeed(float share) {
    return static_cast<Uint16>(RoundToInt(Clamp01(share) * UINT16_MAX));
}

} // namespace

struct DeviceVibrator::Motors {
    /// Looks again whenever a controller has been plugged in or pulled out.
    void FindController() {
        if (controllerCount == SDL_NumJoysticks()) return;
        controllerCount = SDL_NumJoysticks();
        controller.reset();
        // Stops at the first controller that opens and can rumble; the others are closed again by
        // the reset.
        for (int i = 0; i < controllerCount && !controller; ++i) {
            controller.reset(SDL_JoystickOpen(i));
            if (controller && SDL_JoystickHasRumble(controller.get()) == SDL_FALSE) controller.reset();
        }
    }

    void Run(const Pulse& pulse) const {
        const auto milliseconds = static_cast<Uint32>(RoundToInt(pulse.seconds * 1000.0f));
        // An amplitude of 0.8 at frequency 0.25 gives the heavy motor 0.6 and the light one 0.2.
        if (controller) {
            // A controller has a slow, heavy motor and a fast, light one; their mix stands for the frequency.
            SDL_JoystickRumble(controller.get(), MotorSpeed(pulse.amplitude * (1.0f - pulse.frequency)),
                               MotorSpeed(pulse.amplitude * pulse.frequency), milliseconds);
        } else if (builtIn) {
            SDL_HapticRumblePlay(builtIn.get(), pulse.amplitude, milliseconds);
        }
    }

    int controllerCount = 0;
    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> controller{nullptr, SDL_JoystickClose};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> builtIn{nullptr, SDL_HapticClose};
};

DeviceVibrator::DeviceVibrator() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return;
    _motors = std::make_unique<Motors>();
    if (SDL_NumHaptics() > 0) _motors->builtIn.reset(SDL_HapticOpen(0));
    // A motor that cannot do simple rumble is dropped, so that Run never tries it.
    if (_motors->builtIn && SDL_HapticRumbleInit(_motors->builtIn.get()) != 0) _motors->builtIn.reset();
}

DeviceVibrator::~DeviceVibrator() {
    if (!_motors) return;
    // The devices must be closed while their subsystems are still running.
    _motors.reset();
    SDL_QuitSubSystem(kSubsystems);
}

bool DeviceVibrator::HasConstantVibration() {
    if (!_motors) return false;
    _motors->FindController();
    return _motors->controller != nullptr;
}

void DeviceVibrator::Play(std::vector<Pulse> pattern) {
    if (!_motors) return;
    _motors->FindController();
    _pending = std::move(pattern);
    // Makes the new pattern due at once, in place of whatever was left of the old one.
    _busyUntil = Time::RealNow();
    Update();
}

void DeviceVibrator::Update() {
    if (_pending.empty() || Time::RealNow() < _busyUntil) return;
    _motors->Run(_pending.front());
    _busyUntil = Time::RealNow() + _pending.front().seconds;
    _pending.erase(_pending.begin());
}

} // namespace Platform
