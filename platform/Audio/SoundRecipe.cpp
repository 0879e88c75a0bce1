/*
 * Reads sound recipes from data and holds the limits on their values. A recipe reads its layers,
 * and each layer its glides, wobbles and notes. Optional keys that are absent leave the defaults
 * of the structs in place, while wave, pitch and layers are looked up without such a fallback. The
 * limits matter to the synthesiser, which divides by several of these numbers.
 */
#include "platform/Audio/SoundRecipe.h"

namespace Platform {
namespace {

constexpr float kLowestPitch = 20.0f;
constexpr float kHighestPitch = 12000.0f;
constexpr float kLongestSeconds = 3.0f;
// Four octaves either way, so a note can be up to 16 times higher or lower than the layer's pitch.
constexpr float kFurthestNote = 48.0f;
constexpr std::size_t kMostNotes = 32;

template <class T>
void ReadInRange(const DataNode& node, std::string_view key, T& value, T min, T max) {
    if (const auto field = node.Find(key)) value = field->InRange(min, max);
}

std::vector<DataNode> Pair(const DataNode& node) {
    std::vector<DataNode> items = node.Items();
    if (items.size() != 2) node.Fail("expected two numbers");
    return items;
}

// Takes the rate first and the depth second. The greatest depth is the caller's, since vibrato
// counts semitones and tremolo a share of the loudness.
void ReadWobble(const DataNode& node, std::string_view key, Wobble& wobble, float deepest) {
    const auto field = node.Find(key);
    if (!field) return;
    const std::vector<DataNode> pair = Pair(*field);
    wobble = {pair[0].InRange(0.0f, 200.0f), pair[1].InRange(0.0f, deepest)};
}

} // namespace

void Glide::Read(const DataNode& node) {
    // A single number serves as both ends, which gives a steady pitch.
    const std::vector<DataNode> ends = node.IsList() ? Pair(node) : std::vector{node, node};
    // The lower limit is above zero because a glide is worked out from the ratio of its ends.
    from = ends[0].InRange(kLowestPitch, kHighestPitch);
    to = ends[1].InRange(kLowestPitch, kHighestPitch);
}

void SoundLayer::Read(const DataNode& node) {
    node.AllowOnly({"wave", "pitch", "resonance", "lowPass", "gain", "start", "length", "attack", "step",
                    "decay", "notes", "fade", "vibrato", "tremolo"});
    wave = node["wave"].OneOf<Wave>("wave", {{"sine", Wave::Sine},
                                             {"triangle", Wave::Triangle},
                                             {"square", Wave::Square},
                                             {"saw", Wave::Saw},
                                             {"bell", Wave::Bell},
                                             {"noise", Wave::Noise}});
    pitch = node["pitch"].As<Glide>();
    node.Read("lowPass", lowPass);
    ReadInRange(node, "resonance", resonance, 0.3f, 30.0f);
    ReadInRange(node, "gain", gain, 0.01f, 4.0f);
    ReadInRange(node, "start", start, 0.0f, kLongestSeconds);
    ReadInRange(node, "length", length, 0.01f, kLongestSeconds);
    // Depends on the length, which must be read first. A length of 0.2 allows an attack of up to
    // 0.18, so some of the note is always left for the decay.
    ReadInRange(node, "attack", attack, 0.001f, length * 0.9f);
    ReadInRange(node, "step", step, 0.0f, 0.5f);
    ReadInRange(node, "decay", decay, 1.0f, 10.0f);
    ReadInRange(node, "fade", fade, 0.1f, 1.5f);
    ReadWobble(node, "vibrato", vibrato, 12.0f);
    ReadWobble(node, "tremolo", tremolo, 1.0f);

    if (const auto field = node.Find("notes")) {
        // Drops the default single note, which would otherwise play along with those listed.
        notes.clear();
        for (const DataNode& note : field->Items())
            notes.push_back(note.InRange(-kFurthestNote, kFurthestNote));
        if (notes.empty() || notes.size() > kMostNotes) field->Fail("expected from 1 to 32 notes");
    }
}

void SoundRecipe::Read(const DataNode& node) {
    node.AllowOnly({"layers", "level", "echo", "variation", "gap", "voices"});
    layers = node["layers"].As<std::vector<SoundLayer>>();
    if (layers.empty()) node["layers"].Fail("expected at least one layer");
    ReadInRange(node, "level", level, -24.0f, 6.0f);
    ReadInRange(node, "echo", echo, 0.0f, 0.6f);
    ReadInRange(node, "variation", variation, 0.0f, 6.0f);
    ReadInRange(node, "gap", gap, 0.0f, 10.0f);
    ReadInRange(node, "voices", voices, 1, 8);
}

} // namespace Platform
