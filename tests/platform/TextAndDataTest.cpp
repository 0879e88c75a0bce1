/*
 * Checks number formatting and parsing, conversion to int, the random generator and the loading of
 * JSON assets. The data tests write files into a temporary folder, point Assets at it and load
 * them through Track, whose Read both fills the object and refuses what it does not know. Culture
 * and asset folder are set through static calls rather than passed along, so a test sets them
 * before the calls that depend on them.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/Core/Random.h"
#include "platform/Data/Assets.h"
#include "platform/Text/Format.h"
#include "tests/support/TempFolder.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Rounding can change more than the last digit: 999.99 with one optional decimal carries over to
// 1000, and -0.04 loses its sign together with its digits. The exact half 0.5 goes up to 1 here,
// unlike the halves in RoundToInt.
TEST(FormatTest, WritesNumbers) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.0, "", "0"},       {-2.5, "", "-2.5"},         {1200.0, "", "1200"},
        {0.001, "", "0.001"}, {1e20, "", "1E+20"},        {1.05, "0.#", "1.1"},
        {1.04, "0.#", "1"},   {999.99, "0.#", "1000"},    {-0.04, "0.#", "0"},
        {0.5, "0", "1"},      {0.004, "F2", "0.00"},      {5.0, "00", "05"},
        {100.0, "00", "100"}, {1234.5, "n2", "1,234.50"}, {1e6, "#,0", "1,000,000"},
        {7.0, "D3", "007"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format, Culture::Invariant()), text);
    // The sum is a float; printed with the digits of a double it would begin 0.3000000119.
    EXPECT_EQ(ToText(0.1f + 0.2f, "", Culture::Invariant()), "0.3");
    EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(FormatTest, ThePlayerReadsTheCultureAndDataDoesNot) {
    Culture::SetCurrent({",", "."});
    // Doubled braces stand for one, so {{{0}}} is a brace, argument 0 and a brace.
    EXPECT_EQ(Format("{1:N1} {{{0}}} {2}", std::string("gold"), 1234.56f, true), "1.234,6 {gold} True");
    EXPECT_EQ(ParseFloat(" +0.5 "), 0.5f);
    EXPECT_EQ(ParseFloat("0,5", Culture::Current()), 0.5f);
    // 1e99 is well formed but beyond the largest float, about 3.4e38.
    for (const char* text : {"", "0,5", "nan", "inf", "1e99", "1 2", "+-1"})
        EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseInt("2147483648"));
    // With one argument, index 1 is out of range; the others are an open brace, a stray brace and
    // an unknown number format.
    for (const char* pattern : {"{1}", "{0", "}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument);
}

TEST(NumbersTest, ConversionsSaturateAndRoundHalvesToEven) {
    // A plain cast of NaN or of a double outside the range of int is undefined in C++.
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-HUGE_VAL), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_THAT((std::array{RoundToInt(2.5), RoundToInt(3.5), RoundToInt(-2.5)}), ElementsAre(2, 4, -2));
}

TEST(RandomTest, AStoredStateRepeatsItsDrawsAndAUselessOneIsRefused) {
    RandomGenerator first(7);
    RandomGenerator second(8);
    second.SetState(RandomState::FromJson(first.State().ToJson()).value());
    std::array<int, 3> drawn{};
    for (int i = 0; i < 300; ++i) {
        const int draw = first.Range(-1, 2);
        ASSERT_EQ(second.Range(-1, 2), draw);
        // The upper bound of Range is exclusive, so draws are -1, 0 or 1 and land at index 0 to 2.
        // An even spread gives each about 100 of the 300.
        ++drawn.at(draw + 1);
    }
    EXPECT_THAT(drawn, testing::Each(testing::Gt(60)));

    for (const char* json : {"", "[]", R"({"s0":1})", R"({"s0":0,"s1":0,"s2":0,"s3":0})",
                             R"({"s0":1e30,"s1":1,"s2":1,"s3":1})"}) {
        EXPECT_FALSE(RandomState::FromJson(json)) << json;
    }
}

struct Track {
    static constexpr std::string_view TypeName = "Track";

    std::vector<Vector3> places;

    void Read(const DataNode& node) {
        for (const DataNode& piece : node["pieces"].Items()) {
            piece.AllowOnly({"kind", "at"});
            // Called for its check alone: the number that "gate" maps to is dropped.
            piece["kind"].OneOf<int>("piece", {{"gate", 0}});
            places.push_back(piece.Get("at", kUp));
        }
    }
};

TEST(DataTest, ABadFileIsRefusedWithItsPathAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pieces": [{"kind": "gate"}, {"kind": "gaet"}]})",
         R"(data/levels/A.json: pieces[1].kind: unknown piece "gaet")"},
        {R"({"pieces": [{}]})", R"(pieces[0]: missing field "kind")"},
        {R"({"pieces": [{"kind": "gate", "ta": 1}]})", R"(pieces[0]: unknown field "ta")"},
        {R"({"pieces": [{"kind": "gate", "at": [1, "2", 3]}]})", "pieces[0].at[1]: expected a number"},
        {"{\n\"pieces\": [,", "data/levels/A.json: parse error at line 2, column 12"},
    };
    const TempFolder folder;
    for (const auto& [json, message] : cases) {
        folder.Write("levels/A.json", json);
        Assets::SetFolder(folder.Path());
        EXPECT_THAT([] { Assets::Load<Track>("levels/A"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { Assets::Json("levels/B"); }, ThrowsMessage<DataError>(HasSubstr("data/levels/B.json")));
}

TEST(DataTest, ResourcesAreFoundByNameAndTypeAndLoadedOnce) {
    const TempFolder folder;
    const char* track = R"({"type": "Track", "pieces": [{"kind": "gate"}]})";
    for (const char* file :
         {"resources/Main.json", "extra/resources/Main.json", "resources/Other.json", "tables/Main.json"}) {
        folder.Write(file, track);
    }
    folder.Write("more/resources/Main.json", R"({"type": "Wand"})");
    Assets::SetFolder(folder.Path());

    // Only two files match in folder, name and type. Comparing addresses shows that Load hands out
    // the same objects instead of reading the files again.
    EXPECT_THAT(
        Assets::LoadResources<Track>("Main"),
        ElementsAre(&Assets::Load<Track>("extra/resources/Main"), &Assets::Load<Track>("resources/Main")));
}

} // namespace
} // namespace Testing
