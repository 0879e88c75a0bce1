/*
 * Turns the data of a clip into tracks, event markers and a length. Each track's fields are looked
 * up in a table and split into one motion per number, read as a constant, a list of keys or a
 * formula. Bad input is reported through the node that holds it. The length bounds the markers, so
 * it is settled before they are read; if it is left out, it is derived at the end from the last
 * key or marker.
 */
#include "platform/Animation/AnimationClip.h"

#include <array>

#include "platform/Data/Assets.h"

namespace Platform {

namespace {

using Channel = AnimationClip::Channel;

constexpr float kShortestClip = 0.01f;
constexpr float kLongestClip = 3600.0f;

/// A name in a track, and the run of channels that it keys.
struct Field {
    std::string_view name;
    Channel first;
    int count = 1;
};

// A group covers consecutive channels from its first, so it depends on the order of the Channel
// enum: "position" starts at X with a count of 3 and fills X, Y and Z.
constexpr std::array<Field, 15> kFields{{
    {"position", Channel::X, 3},
    {"x", Channel::X},
    {"y", Channel::Y},
    {"z", Channel::Z},
    {"rotation", Channel::RotationX, 3},
    {"rotationX", Channel::RotationX},
    {"rotationY", Channel::RotationY},
    {"rotationZ", Channel::RotationZ},
    {"scale", Channel::ScaleX, 3},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"scaleZ", Channel::ScaleZ},
    {"color", Channel::Red, 3},
    {"alpha", Channel::Alpha},
    {"active", Channel::Active},
}};

/// One of the numbers in a field's value.
float ReadValue(const DataNode& node, const Field& field, int part) {
    if (field.first == Channel::Active) return node.As<bool>() ? 1.0f : 0.0f;
    if (field.first == Channel::Red) {
        const auto color = node.As<Color>();
        return Vector3(color.r, color.g, color.b)[part];
    }
    // A bare number for "scale" serves all three parts, so 2 scales X, Y and Z by 2.
    if (field.count == 1 || (field.first == Channel::ScaleX && node.IsNumber())) return node.As<float>();
    return node.As<Vector3>()[part];
}

// A key's time is bounded by the longest clip, not by this clip's own length, which may not be
// known yet.
ChannelMotion::Key ReadKey(const DataNode& node, const Field& field, int part) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() < 2 || items.size() > 3)
        node.Fail("expected [seconds, value] or [seconds, value, ease]");
    ChannelMotion::Key key{items[0].InRange(0.0f, kLongestClip), ReadValue(items[1], field, part)};
    // Nothing lies between on and off, so "active" steps whatever its third item says. Other
    // channels step only when that item is "Step"; otherwise it names an ease.
    key.isStep =
        field.first == Channel::Active || (items.size() == 3 && items[2].As<std::string>() == "Step");
    if (items.size() == 3 && !key.isStep) key.ease = ReadEase(items[2]);
    return key;
}

ChannelMotion ReadFormula(const DataNode& node, const Field& field, int part) {
    ChannelMotion motion;
    motion.form = node.Has("spin")  ? ChannelMotion::Form::Spin
                  : node.Has("hop") ? ChannelMotion::Form::Hop
                                    : ChannelMotion::Form::Wave;
    const std::string_view name = node.Has("spin") ? "spin" : node.Has("hop") ? "hop" : "wave";
    node.AllowOnly({name, "around", "cycles", "phase", "decay"});

    motion.amount = ReadValue(node[name], field, part);
    // Relies on the enum order: position and rotation swing around 0, while scale and the channels
    // after it swing around 1. A wave of 0.1 on "scaleX" thus runs from 0.9 to 1.1 unless "around"
    // is given.
    motion.around = field.first >= Channel::ScaleX ? 1.0f : 0.0f;
    if (const auto around = node.Find("around")) motion.around = ReadValue(*around, field, part);
    node.Read("cycles", motion.cycles);
    node.Read("phase", motion.phase);
    node.Read("decay", motion.decays);
    return motion;
}

ChannelMotion ReadMotion(const DataNode& node, const Field& field, int part) {
    if (node.IsObject()) return ReadFormula(node, field, part);
    const std::vector<DataNode> items = node.IsList() ? node.Items() : std::vector<DataNode>();
    // Only a list whose first item is itself a list holds keys. [1, 2, 3] for "position" is a
    // constant and becomes a single key at 0, while [[0, 1], [2, 5]] for "x" is two keys.
    if (items.empty() || !items.front().IsList()) return {.keys = {{0.0f, ReadValue(node, field, part)}}};

    ChannelMotion motion;
    for (const DataNode& item : items) {
        const ChannelMotion::Key key = ReadKey(item, field, part);
        // Playback finds its key by binary search, which needs this order. Equal times are allowed
        // and make the value jump to the later of the two keys.
        if (!motion.keys.empty() && key.time < motion.keys.back().time)
            item.Fail("keys must be in order of time");
        motion.keys.push_back(key);
    }
    return motion;
}

AnimationClip::Track ReadTrack(std::string path, const DataNode& node) {
    // A trailing question mark marks the path as optional and is not part of it: "Hat?" becomes
    // the path "Hat".
    const bool isOptional = path.ends_with('?');
    if (isOptional) path.pop_back();
    AnimationClip::Track track{std::move(path), isOptional, {}, node};

    for (const auto& [name, value] : node.Fields()) {
        const auto field = std::ranges::find(kFields, name, &Field::name);
        if (field == kFields.end()) value.Fail("unknown channel \"" + name + "\"");
        // An empty path means the object that plays the clip. Switching it off would also stop the
        // playback that could switch it on again.
        if (field->first == Channel::Active && track.path.empty())
            value.Fail("a clip cannot switch its own object");
        // Each part reads the whole value again and picks its own number, so a keyed "position"
        // yields three motions with the same times.
        for (int part = 0; part < field->count; ++part) {
            track.motions.emplace_back(static_cast<Channel>(field->first + part),
                                       ReadMotion(value, *field, part));
        }
    }
    return track;
}

AnimationClip::Marker ReadMarker(const DataNode& node, float latest) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() != 2) node.Fail("expected [seconds, name]");
    return {items[0].InRange(0.0f, latest), items[1].As<std::string>()};
}

// The time of the last key or marker. It expects the markers to be sorted, as it looks only at the
// last one. Keys up to 0.8 and a marker at 1.2 give 1.2; formulas with nothing timed after 0 give
// 1 second; constants alone give the shortest length, which keeps divisions by the length valid.
float NaturalLength(const AnimationClip& clip) {
    float last = clip.events.empty() ? 0.0f : clip.events.back().time;
    bool hasFormula = false;
    for (const AnimationClip::Track& track : clip.tracks) {
        for (const auto& [channel, motion] : track.motions) {
            hasFormula |= motion.keys.empty();
            if (!motion.keys.empty()) last = std::max(last, motion.keys.back().time);
        }
    }
    return last == 0.0f && hasFormula ? 1.0f : std::max(last, kShortestClip);
}

} // namespace

const AnimationClip& AnimationClip::Load(std::string_view name) {
    return Assets::Load<AnimationClip>(std::string("animations/").append(name));
}

void AnimationClip::Read(const DataNode& node) {
    node.AllowOnly({"tracks", "length", "loop", "events"});
    ReadFields(node);
}

void AnimationClip::ReadFields(const DataNode& node) {
    node.Read("loop", loops);
    const auto givenLength = node.Find("length");
    // Without a given length, the longest one stands in as the bound for the markers until the
    // real one is derived below.
    length = givenLength ? givenLength->InRange(kShortestClip, kLongestClip) : kLongestClip;
    if (const auto list = node.Find("tracks")) {
        for (const auto& [path, track] : list->Fields()) tracks.push_back(ReadTrack(path, track));
    }
    if (const auto list = node.Find("events")) {
        for (const DataNode& item : list->Items()) events.push_back(ReadMarker(item, length));
    }
    // Markers may be written in any order. The stable sort keeps those of equal time in the order
    // in which they were written.
    std::ranges::stable_sort(events, {}, &Marker::time);
    if (!givenLength) length = NaturalLength(*this);
}

bool AnimationClip::HasEvent(std::string_view name) const {
    return std::ranges::find(events, name, &Marker::name) != events.end();
}

} // namespace Platform
