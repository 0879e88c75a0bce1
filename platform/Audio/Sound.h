#pragma once

#include <string>

namespace Platform {

/// A sound by name: "Coin" is synthesised from the recipe data/sounds/Coin.json when it is first heard.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sound&) const = default;

private:
    std::string _name;
};

namespace Audio {

/// Plays once, whatever becomes of the caller. Without a sound device nothing is heard.
void Play(const Sound& sound, float volume = 1.0f);

float GlobalVolume();
void SetGlobalVolume(float volume);

} // namespace Audio

} // namespace Platform
