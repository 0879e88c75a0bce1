#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/GameParameters/GameParameter.h"
#include "platform/Data/Assets.h"
#include "tests/soak/Saves.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace Korvale::Varnel::Common;
using namespace std::string_literals;

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();
constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kInfinite = std::numeric_limits<float>::infinity();

/// Megabytes: about three times what a sound game has allocated.
constexpr double kMostHeap = 60.0;

std::vector<GameParameter> Parameters() {
    std::vector<GameParameter> parameters;
    for (const DataNode& node : Assets::Json("tables/GameParameters").Items()) {
        parameters.push_back(node.As<GameParameter>());
        parameters.back().isSaved = false;
        parameters.back().LoadDefaultValue();
    }
    return parameters;
}

/// Plays a script on a device that has been given nonsense.
void ExpectToCope(Device& device, const std::string& script) {
    device.expectedErrors = {"playerStats must be three numbers", "Invalid DateTime format"};
    for (const json& stats : device.Play("until LevelStartState\n" + script + "stats\n"))
        EXPECT_LT(stats.at("heapMb"), kMostHeap);
}

/// The short form gives every name its nonsense at once. The full form goes on with each alone, where no
/// other can hide it. Returns the number of cases.
template <class Values, class Try>
std::size_t TryTogetherAndAlone(const Values& values, Try attempt) {
    attempt(values);
    if (!IsFullSoak()) return 1;
    for (const auto& entry : values) {
        SCOPED_TRACE(entry.first);
        attempt(Values{entry});
    }
    return 1 + values.size();
}

/// What takes the place of a stored value, by that value's type.
struct Damage {
    std::string name;
    Prefs::Value forInteger;
    Prefs::Value forDecimal;
    Prefs::Value forText;
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

const Damage kDamages[] = {
    {"WrongType", 2.5f, 7, 7},
    {"Least", kLeast, -kHuge, "01/01/0001 00:00:00"},
    {"Huge", kMost, kHuge, "12/31/9999 23:59:59"},
    {"Garbage", "\xff{0}%s", kInfinite, "{\"s0\":[\xff\0<b>%n"s + std::string(100'000, '9')},
    {"Negative", -2, -250.0f, "-1 -1 -1"},
    {"Unlikely", 1'234'567, 1e-40f, R"({"s0":0,"s1":0,"s2":0,"s3":0})"},
};

/// A late game with every key there is: those of the save, those that play adds, and the parameters.
Store WholeStore() {
    const Device device(Saves::LateGame());
    device.Play("autoplay 1\n");
    Store store = device.Load();
    store.merge(Saves::LateGame());
    for (const GameParameter& parameter : Parameters()) {
        if (const auto* whole = std::get_if<int>(&parameter.value)) store[parameter.name] = *whole;
        if (const auto* decimal = std::get_if<float>(&parameter.value)) store[parameter.name] = *decimal;
        if (const auto* text = std::get_if<std::string>(&parameter.value)) store[parameter.name] = *text;
    }
    return store;
}

class DamagedStoreSoak : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStoreSoak, StillStartsAndCanBeWon) {
    const Damage& damage = GetParam();
    const Store sound = IsFullSoak() ? WholeStore() : Saves::LateGame();
    Store damaged = sound;
    for (auto& [key, value] : damaged)
        value = std::array{damage.forInteger, damage.forDecimal, damage.forText}.at(value.index());

    const std::size_t cases = TryTogetherAndAlone(damaged, [&sound](const Store& entries) {
        // Each on a store of its own, since either may write over the damage before the other meets it.
        for (const char* script : ShortOrFull<std::vector<const char*>>(
                 {"monkey 10 menus\nautoplay 1\n"}, {"autoplay 1\n", "monkey 30 menus\n"})) {
            Device device(sound);
            device.Save(entries);
            ExpectToCope(device, script);
        }
    });
    Report(fmt::format("{} keys, {} cases", damaged.size(), cases));
}

INSTANTIATE_TEST_SUITE_P(, DamagedStoreSoak, testing::ValuesIn(AllOrFirst(kDamages, 4)),
                         testing::PrintToStringParamName());

/// A word that the remote service sends for a number.
struct Nonsense {
    std::string name;
    std::string word;
};

void PrintTo(const Nonsense& nonsense, std::ostream* stream) {
    *stream << nonsense.name;
}

const Nonsense kNonsense[] = {
    {"Zero", "0"},      {"Least", "-2147483648"}, {"Huge", "2147483647"}, {"NotANumber", "nan"},
    {"Negative", "-7"}, {"Vast", "3e38"},         {"Infinite", "inf"},
};

class RemoteNonsenseSoak : public testing::TestWithParam<Nonsense> {};

TEST_P(RemoteNonsenseSoak, StillStartsAndCanBeWon) {
    std::map<std::string, std::string> values;
    for (const GameParameter& parameter : Parameters()) {
        // As many words as its default has, so that a list of numbers gets past being counted.
        const auto words = std::ranges::count(parameter.defaultValueString.value_or(""), ' ') + 1;
        values[parameter.name] = fmt::to_string(fmt::join(std::vector(words, GetParam().word), " "));
    }

    const std::size_t cases = TryTogetherAndAlone(values, [](const auto& remote) {
        Device device(ShortOrFull(Saves::MidGame(), Saves::LateGame()));
        device.SetRemote(remote);
        // The values arrive when the first level stands. They are stored, and so in force as the next start
        // builds its own.
        ExpectToCope(device, ShortOrFull("wait 1\n", "autoplay 1\n"));
        ExpectToCope(device, "monkey 20 menus\nautoplay 1 adverts\n");
    });
    Report(fmt::format("{} parameters, {} cases", values.size(), cases));
}

INSTANTIATE_TEST_SUITE_P(, RemoteNonsenseSoak, testing::ValuesIn(AllOrFirst(kNonsense, 3)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Testing
