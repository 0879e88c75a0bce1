/*
 * Finds the recipe for a sound's name and passes it to the current speaker, if there is one.
 * Recipes are looked up once per name and remembered, failures included. The global volume is kept
 * here, so it can be set before a speaker exists.
 */
#include "platform/Audio/Sound.h"

#include <map>

#include "platform/Audio/Speaker.h"
#include "platform/Data/Assets.h"
#include "platform/Diagnostics/Log.h"

namespace Platform::Audio {
namespace {

float globalVolume = 1.0f;

/// Null for a recipe that is missing or wrong, which is reported the first time only.
const SoundRecipe* FindRecipe(const std::string& name) {
    static std::map<std::string, const SoundRecipe*> recipes;
    const auto [entry, isNew] = recipes.try_emplace(name, nullptr);
    if (isNew) {
        try {
            entry->second = &Assets::Load<SoundRecipe>("sounds/" + name);
        } catch (const DataError& error) {
            Log::Error(error.what());
        }
    }
    return entry->second;
}

} // namespace

void Play(const Sound& sound, float volume) {
    if (!sound) return;
    const SoundRecipe* recipe = FindRecipe(sound.Name());
    Speaker* speaker = Speaker::Current();
    // The global volume only decides whether anything would be heard; it is not multiplied in,
    // because the speaker already applies it to its whole output.
    if (recipe && speaker && volume * globalVolume > 0.0f) speaker->Play(*recipe, volume);
}

float GlobalVolume() {
    return globalVolume;
}

void SetGlobalVolume(float volume) {
    globalVolume = Clamp01(volume);
    if (Speaker* speaker = Speaker::Current()) speaker->SetVolume(globalVolume);
}

} // namespace Platform::Audio
