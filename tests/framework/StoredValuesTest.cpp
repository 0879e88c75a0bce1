/*
 * Checks values that outlive a session: game parameters declared in a JSON list, and single
 * entries that read and write the preference store directly. A table takes each parameter from the
 * store or from its default, then saves, announces and logs changes as the declaration asks. The
 * fixture collects the announcements in `changes`, and the tests compare them with the store and
 * the log.
 */
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/GameParameters/GameParameterTableTest.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "platform/Text/Culture.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

class StoredValues : public FrameworkTest {
protected:
    // The entries differ on purpose: `rate` is saved but not announced, `passing` is announced but
    // not saved and has no default, and `motto` is text.
    static constexpr const char* kParameters = R"([
        {"name": "lives", "type": "Integer", "default": "3"},
        {"name": "rate", "type": "Decimal", "default": "0.5", "isTracked": false},
        {"name": "motto", "type": "String", "default": "onward"},
        {"name": "passing", "type": "Integer", "isSaved": false}])";

    StoredValues() {
        EventBus<GameParamChangedEvent>::AddListener([this](Sender, const GameParamChangedEvent& e) {
            changes.push_back(e.parameterName + "=" + ValueText(e.value));
        });
    }

    static GameParameterTable& AddTable(const char* json = kParameters) {
        const auto parameters = DataNode::Parse(json, "list").As<std::vector<GameParameter>>();
        return Spawn([&](SceneObject& object) { object.Add<GameParameterTable>().parameters = parameters; })
            .Get<GameParameterTable>();
    }

    std::vector<std::string> changes;
};

TEST_F(StoredValues, ParametersStartFromTheStoreOrTheirInvariantDefault) {
    // This culture writes decimals with a comma, yet the default "0.5" must still be read as one
    // half.
    Culture::SetCurrent({",", "."});
    Prefs::SetInt("lives", 7);
    // A number under the name of a text parameter does not fit, so `motto` falls back to its
    // default.
    Prefs::SetInt("motto", 1);
    // Must be ignored, because `passing` is not saved; it starts at 0.
    Prefs::SetInt("passing", 9);
    // No table exists yet, so the caller's fallback comes back although the store has a value.
    EXPECT_EQ(GameParameterTable::ReadInt("lives", -1), -1);

    AddTable();
    // The table has to survive the scene change for the reads below to work.
    LoadScene({});
    EXPECT_EQ(GameParameterTable::ReadInt("lives", -1), 7);
    EXPECT_EQ(GameParameterTable::ReadFloat("rate", -1.0f), 0.5f);
    EXPECT_EQ(GameParameterTable::ReadString("motto"), "onward");
    EXPECT_EQ(GameParamRequestEvent::AskInt(nullptr, "passing"), 0);
    // A decimal is not converted for a caller who asks for an integer; the request stays
    // unanswered.
    EXPECT_EQ(GameParamRequestEvent::AskInt(nullptr, "rate"), std::nullopt);
    EXPECT_EQ(GameParameterTable::ReadInt("motto", -1), -1);
    EXPECT_EQ(InterfaceBus<GameParameterTable>::Get()->GetValue("luck", 5), AnyValue(5));
    EXPECT_THAT(InfoLines(), Contains("Game Parameter table does not have value for luck"));
}

TEST_F(StoredValues, ChangesAreSavedAndAnnouncedAsEachParameterAsks) {
    GameParameterTable& table = AddTable();
    auto& sample = CreateObject("Sample").Add<GameParameterTableTest>();
    sample.intParamNameForIncrement = "lives";
    sample.Increment();
    table.SetValue("rate", 2.5f);
    // An unsaved parameter accepts text although it is declared as an integer. A saved one such as
    // `lives` refuses a value of another type.
    table.SetValue("passing", "anything");

    EXPECT_THAT(changes, ElementsAre("lives=4", "passing=anything"));
    EXPECT_EQ(Prefs::All(), (Prefs::Entries{{"lives", 4}, {"rate", 2.5f}}));
    EXPECT_THAT(InfoLines(), Contains("Set Game Parameter rate to 2.5"));
    EXPECT_THAT(InfoLines(), Contains("Game Parameter changed lives:4"));

    table.SetValue("rate", INFINITY);
    // An infinite value is not handed out; the reader gets the fallback.
    EXPECT_EQ(GameParameterTable::ReadFloat("rate", 1.0f), 1.0f);
    // A disabled table leaves the bus, so requests find nobody to answer them.
    table.SetEnabled(false);
    EXPECT_EQ(InterfaceBus<GameParameterTable>::Get(), nullptr);
    EXPECT_EQ(GameParamRequestEvent::AskInt(nullptr, "lives"), std::nullopt);
}

TEST_F(StoredValues, ARefusedChangeLeavesNoTrace) {
    GameParameterTable& table = AddTable();
    EXPECT_THROW(table.SetValue("lives", 1.5f), std::invalid_argument);
    EXPECT_THROW(table.SetValue("passing", {}), std::invalid_argument);
    EXPECT_THROW(table.SetValue("luck", 1), std::out_of_range);

    // The refusal comes before any effect: the value, the store, the announcements and the log are
    // all as they were.
    EXPECT_EQ(table.GetValue("lives"), AnyValue(3));
    EXPECT_THAT(Prefs::All(), IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_FALSE(log.Contains("Set Game Parameter"));
}

TEST_F(StoredValues, AWrongParameterListIsReported) {
    EXPECT_THAT(
        MessageOf<DataError>([] { AddTable(R"([{"name": "a", "type": "Integer", "default": "1.5"}])"); }),
        HasSubstr("[0].default"));

    const GameParameterTable& table = AddTable(
        R"([{"name": "a", "type": "Integer"}, {"name": "a", "type": "String"}, {"name": "b", "type": "Integer"}])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a is listed twice")));
    // The first of the two entries counts, and the list is not read beyond the repeated name, so b
    // is missing.
    EXPECT_EQ(table.GetValue("a"), AnyValue(0));
    EXPECT_EQ(table.GetParameter("b"), nullptr);
}

TEST_F(StoredValues, EntriesGoStraightToTheStore) {
    PrefsEntryInt count("count", 3);
    std::vector<std::pair<int, int>> writes;
    count.OnValueSet = [&](int before, int after) { writes.emplace_back(before, after); };
    count.SetValue(7);
    count.SetValue(7);
    // With nothing stored, the old value is the default, 3. Writing 7 a second time is still
    // reported.
    EXPECT_THAT(writes, ElementsAre(std::pair(3, 7), std::pair(7, 7)));

    // Uses the same key as `count`, so each entry sees what the other writes: false is read back
    // as 0, and deleting through one returns both to their own defaults.
    const PrefsEntryBool flag("count", true);
    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    EXPECT_EQ(count.Value(), 0);
    count.Delete();
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(flag.HasValue());
}

} // namespace

} // namespace Testing
