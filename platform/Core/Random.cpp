/*
 * Repeatable random numbers: a seed is scrambled into four words, Next steps them, and the other
 * draws are shaped from what Next returns. The same state therefore gives the same draws, and a
 * state saved as JSON can be restored to go on from there.
 */
#include "platform/Core/Random.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Data/DataNode.h"

namespace Platform {

std::string RandomState::ToJson() const {
    return fmt::format(R"({{"s0":{},"s1":{},"s2":{},"s3":{}}})", words[0], words[1], words[2], words[3]);
}

std::optional<RandomState> RandomState::FromJson(std::string_view json) {
    RandomState state;
    try {
        const DataNode node = DataNode::Parse(json, "random state");
        for (std::size_t i = 0; i < state.words.size(); ++i) {
            // A word may be written signed or unsigned.
            const double word = node[fmt::format("s{}", i)].InRange<double>(INT32_MIN, UINT32_MAX);
            if (word != std::trunc(word)) return std::nullopt;
            // Going through 64 bits lets a negative word wrap: -1 becomes 4294967295.
            state.words[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(word));
        }
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (state == RandomState()) return std::nullopt;
    return state;
}

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    // Scrambled, so that neighbouring seeds differ from their first draw on. At most one word becomes zero.
    for (std::uint32_t& word : _state.words) {
        word = seed += 0x9E3779B9U;
        word = (word ^ (word >> 16)) * 0x85EBCA6BU;
        word = (word ^ (word >> 13)) * 0xC2B2AE35U;
        word ^= word >> 16;
    }
}

void RandomGenerator::SetState(RandomState state) {
    if (state == RandomState()) throw std::invalid_argument("A random state needs a word that is not zero");
    _state = state;
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Equal ends use up no draw, so the sequence stays where it was.
    if (span == 0) return min;
    const std::int64_t offset = Next() % std::abs(span);
    // A range may run downward: from 5 to 2 the offsets 0..2 give 5, 4 or 3, and `max` is still
    // left out.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24 bits exactly, and dividing by the largest such number makes both ends
    // reachable.
    constexpr std::uint32_t kSteps = (1U << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 8) / static_cast<float>(kSteps));
}

Vector3 RandomGenerator::InsideUnitSphere() {
    // Points of the cube outside the sphere are drawn again, which keeps the spread even but makes
    // the number of draws vary.
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

std::uint32_t RandomGenerator::Next() {
    auto& [x, y, z, w] = _state.words;
    const std::uint32_t mixed = x ^ (x << 11);
    _state.words = {y, z, w, w ^ (w >> 19) ^ mixed ^ (mixed >> 8)};
    // `w` refers into the state, so by now it is the newly made word.
    return w;
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

} // namespace Platform
