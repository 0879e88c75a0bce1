/*
 * Pins down the results of the shared helpers: number and type formatting, circular indexing,
 * random picks, scene queries, routines, snapshots and tweens. Some tests compare a table of
 * inputs with expected results, while those on scene objects build a small hierarchy and let
 * frames or seconds pass. Several steps rely on the ones before them, such as a list trimmed to
 * empty before its error checks.
 */
#include <climits>
#include <map>

#include "framework/Basic/RotateAround.h"
#include "framework/Core/DebugLogger.h"
#include "framework/Snapshotting/SnapshotExtensions.h"
#include "framework/Utility/ComponentQueries.h"
#include "framework/Utility/DestroyOnInit.h"
#include "framework/Utility/Extensions.h"
#include "framework/Utility/TwoWayTweener.h"
#include "framework/Utility/Utils.h"
#include "framework/Utility/Vector3Utility.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Text/Culture.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

using Toolbox = FrameworkTest;

TEST_F(Toolbox, AmountsAreShortened) {
    // The suffix is chosen before rounding, so 999.95 becomes 1000 and 999999 becomes 1000K.
    // Negative amounts, fractions below 1 and NaN give 0. After T come letter pairs, one for each
    // factor of 1000 from 1e15 on: 2e90 is 25 steps past aa, hence az, and 2e93 rolls over to ba.
    const std::pair<double, const char*> cases[] = {
        {-5, "0"},         {0.5, "0"},       {NAN, "0"},     {1, "1"},          {999, "999"},
        {999.94, "999.9"}, {999.95, "1000"}, {1000, "1K"},   {1049, "1K"},      {1050, "1.1K"},
        {1150, "1.1K"},    {1999, "2K"},     {4560, "4.6K"}, {999999, "1000K"}, {1e6, "1M"},
        {1234567, "1.2M"}, {1e9, "1B"},      {1e12, "1T"},   {1e15, "1aa"},     {2e90, "2az"},
        {2e93, "2ba"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(Utils::FormatNumber(amount), text) << amount;
    Culture::SetCurrent({",", "."});
    EXPECT_EQ(Utils::FormatNumber(1500), "1,5K");
}

TEST_F(Toolbox, NumbersAreWrittenForThePlayer) {
    using Extensions::FormatTimer, Extensions::ToNumberWithSign, Utils::FormatClampIntegerIfTooClose;
    // A value within the tolerance of a whole number loses its decimals, and the tie at 2.5 goes
    // to the even 2. The timer drops fractions, stops at zero and lets minutes pass 59. A negative
    // zero gets no sign.
    const std::pair<std::string, const char*> cases[] = {
        {FormatClampIntegerIfTooClose(2.004f, 0.01f), "2"},
        {FormatClampIntegerIfTooClose(2.5f, 0.01f), "2.50"},
        {FormatClampIntegerIfTooClose(2.5f, 0.5f), "2"},
        {FormatClampIntegerIfTooClose(1234.5f, 0.1f), "1,234.50"},
        {FormatTimer(-5.0f), "00:00"},
        {FormatTimer(65.9f), "01:05"},
        {FormatTimer(6000.0f), "100:00"},
        {ToNumberWithSign(3), "+3"},
        {ToNumberWithSign(-0.0f), "0"},
        {ToNumberWithSign(-2.5), "-2.5"},
        {ToNumberWithSign(0.1f), "+0.1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Toolbox, LogLinesNameTypesAndValues) {
    EXPECT_EQ(Utils::GetFormattedName<std::vector<std::vector<float>>>(), "List<List<Single>>");
    EXPECT_EQ((Utils::GetFormattedName<std::map<int, std::string>>()), "Dictionary<Int32, String>");
    EXPECT_EQ(Utils::GetFormattedName<Roster<bool>::Seat>(), "Seat");
    EXPECT_EQ(SceneLevelLoader::MenuName, "Korvale/SceneLevelLoader");
    const std::type_info* ancestor = nullptr;
    EXPECT_FALSE((Extensions::TryGetClosedGenericAncestorType<Module, SingletonModule>(ancestor)));
    ASSERT_TRUE((Extensions::TryGetClosedGenericAncestorType<SceneLevelLoader, SingletonModule>(ancestor)));
    EXPECT_EQ(Extensions::GetFormattedName(*ancestor), "SingletonModule<SceneLevelLoader>");

    EXPECT_STREQ(VarnelCommonException::FromArgumentOutOfRange("x", 1.5f, " ").what(),
                 "x is out of range with a value of 1.5");
    // Logged before the flavour becomes Editor, so this text must not appear. In the next call,
    // the 2 has no label and leaves the part before the colon empty.
    DebugLogger::InfoFast<int>({{1, "unseen"}});
    Application::SetFlavour(Flavour::Editor);
    DebugLogger::InfoFast<int>({{1, "a"}, {2}});
    EXPECT_EQ(InfoLines().back(), "a : 1,  : 2");
    EXPECT_FALSE(log.Contains("unseen"));
}

TEST_F(Toolbox, IndicesWrapWhateverTheirSign) {
    using namespace Extensions;
    // The remainder is taken against the size of the divisor, so -5 and -3 give -5 + 6 = 1. The
    // INT_MIN rows matter because INT_MIN % -1 overflows in plain C++ and -INT_MIN does not fit an
    // int, yet -1 + 2147483648 is still INT_MAX.
    for (const auto& [num, mod, rest] :
         {std::tuple(-1, 3, 2), {5, -3, 2}, {-5, -3, 1}, {INT_MIN, -1, 0}, {-1, INT_MIN, INT_MAX}}) {
        EXPECT_EQ(ModuloNonNegative(num, mod), rest);
    }
    EXPECT_EQ(ModuloNonNegative(-0.5f, -2.0f), 1.5f);

    std::vector<std::string> words{"a", "b", "c"};
    // The index after 7 is wrapped: (7 + 1) % 3 = 2. Likewise -1 leads to 0, and an item that is
    // not in the list leads to the first one.
    EXPECT_EQ(GetNextIndexCircular(words, 7), 2);
    EXPECT_EQ(GetNextItemCircular(words, -1), "a");
    EXPECT_EQ(GetNextItemCircular(words, words[1]), "c");
    EXPECT_EQ(GetNextItemCircular(words, "missing"), "a");
    TrimEnd(words, 5);
    EXPECT_EQ(PopLast(words), "c");
    EXPECT_EQ(JoinToString(words, "; "), "a; b");
    // The count is how many items to keep, so 0 empties the list. Its length is then a modulus of
    // 0, which has to raise an error instead of dividing.
    TrimEnd(words, 0);
    EXPECT_EQ(MessageOf<VarnelCommonException>([&] { WrapIndex(words, 1); }),
              "mod is out of range with a value of 0\nDetails: Right-hand side operand a modulo operation "
              "cannot be 0.");
    EXPECT_THROW(GetRandomItem(words), std::out_of_range);
    EXPECT_THROW(PopLast(words), std::out_of_range);

    EXPECT_EQ(MoveTowardsZero(-3.0f, 5.0f), 0.0f);
    EXPECT_EQ(MoveTowardsZero(3.0f, -1.0f), 3.0f);
    // The lower bound 5 is above the upper bound 1, and they are not swapped: 0 is below 5 and
    // becomes 5, while 9 passes that check and is cut to 1.
    EXPECT_EQ(Clamp({0.0f, 9.0f}, 5.0f, 1.0f), Vector2(5.0f, 1.0f));
}

TEST_F(Toolbox, RandomPicksKeepToWhatIsAllowed) {
    // Everything from the third letter on is excluded, which leaves A and B; 60 draws are enough
    // for both to turn up.
    const std::string word = Utils::GetRandomUppercaseString(60, Utils::EnglishAlphabetUppercase.substr(2));
    EXPECT_THAT(word, testing::AllOf(testing::MatchesRegex("[AB]{60}"), HasSubstr("A"), HasSubstr("B")));
    for (int draw = 0; draw < 50; ++draw) {
        // The upper limit is not drawn: from 0, 1 and 2 the exceptions leave 1, and a 3 would soon
        // show up in 50 draws.
        EXPECT_EQ(Utils::GetRandomIntExcept(0, 3, std::vector{0, 2}), 1);
        EXPECT_LE(glm::length(Vector3Utility::GetRandomXZUnit()), 1.0001f);
    }
    EXPECT_THROW(Utils::GetRandomIntExcept(4, 5, 4), PossibleInfiniteLoopException);
}

TEST_F(Toolbox, QueriesPickFromTheScene) {
    using namespace ComponentQueries;
    SceneObject& top = CreateObject("Top");
    std::vector<Ref<SceneObject>> row;
    for (const float x : {-1.0f, 4.0f, 1.0f}) row.push_back(top.AddChild("Item", {x, 0.0f, 0.0f}));
    // The items at -1 and 1 are equally far from the origin, and the later one in the row wins the
    // tie.
    EXPECT_EQ(SelectClosest(row, {}), row[2]);
    EXPECT_EQ(SelectFarthest(row, {}), row[1]);
    EXPECT_THROW(SelectClosest(std::vector<Vector3>(), {}), std::logic_error);
    EXPECT_THROW(FirstComponent<RotateAround>(row), std::logic_error);

    auto& untagged = top.Add<RotateAround>();
    auto& first = row[1]->SetTag("Lit").Add<RotateAround>();
    auto& second = row[2]->SetTag("Lit").Add<RotateAround>();
    EXPECT_EQ(&FirstComponent<RotateAround>(row), &first);
    EXPECT_THAT(Extensions::GetComponentsInChildrenWithTag<RotateAround>(untagged, "Lit"),
                ElementsAre(&second, &first));
    DestroyImmediate(*row[2]);
    EXPECT_EQ(Extensions::MaybeGetComponent<RotateAround>(row[2]), nullptr);
}

struct Counter : InitActionComponent {
    void PerformAction() override { ++count; }
    int count = 0;
};

TEST_F(Toolbox, InitActionsRunAtTheirMoment) {
    using enum ComponentInitEventType;
    // Each row holds the moment, the count right after spawning and the count after the object was
    // switched off and on. Enabled runs again, from 1 to 2, while FirstFrame needs a frame to pass
    // and so starts at 0.
    for (const auto& [moment, atOnce, inTheEnd] :
         {std::tuple(Created, 1, 1), {Enabled, 1, 2}, {FirstFrame, 0, 1}}) {
        const ComponentInitEventType actionTime = moment;
        auto& counter =
            Spawn([&](SceneObject& object) { object.Add<Counter>().actionTime = actionTime; }).Get<Counter>();
        EXPECT_EQ(counter.count, atOnce);
        Frames();
        counter.Object().SetActive(false).SetActive(true);
        Frames();
        EXPECT_EQ(counter.count, inTheEnd);
    }

    const Ref<SceneObject> doomed =
        Spawn([](SceneObject& object) { object.Add<DestroyOnInit>().immediate = true; });
    Frames();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Warnings(), ElementsAre("DestroyOnInit: calling DestroyImmediate on Spawned gameObject."));
}

TEST_F(Toolbox, QueriesFollowTypesBodiesAndNullsAsTheyAreMeant) {
    using namespace ComponentQueries;
    using Extensions::ComponentType;
    SceneObject& holder = CreateObject("Holder");
    auto& counter = holder.Add<Counter>();
    const std::pair<ComponentType, Component*> types[] = {
        {ComponentType::Of<Counter>(), &counter},
        {ComponentType::Of<InitActionComponent>(), &counter},
        {ComponentType::Of<Component>(), &counter},
        {ComponentType::Of<RotateAround>(), nullptr}};
    for (std::size_t row = 0; row < std::size(types); ++row) {
        EXPECT_EQ(Extensions::MaybeGetComponent(holder, types[row].first), types[row].second) << row;
    }

    SceneObject& cart = CreateObject("Cart").SetPosition({0.0f, 0.0f, 5.0f});
    cart.Add<RigidBody>().SetKinematic(true);
    auto& cartSpinner = cart.Add<RotateAround>();
    // The collider sits on a child while the body and the spinner are on the cart, so the hit has
    // to be resolved through the rigid body. The post has no body, and its own object is searched.
    cart.AddChild("Wheel").Add<BoxCollider>();
    SceneObject& post = CreateObject("Post").SetPosition({0.0f, 0.0f, 10.0f});
    post.Add<BoxCollider>();
    auto& postSpinner = post.Add<RotateAround>();
    const std::vector<RaycastHit> hits = Physics::RaycastAll({}, 20.0f);
    const auto spinners = SelectComponent<RotateAround>(hits);
    EXPECT_THAT(std::vector(spinners.begin(), spinners.end()), ElementsAre(&cartSpinner, &postSpinner));

    // One live handle, one null and one whose object is destroyed next. The filter drops the null
    // alone, and the destroyed object can then be recognised only by its handle's lifeline.
    const std::vector<Ref<SceneObject>> handles{holder, nullptr, post};
    DestroyImmediate(post);
    const std::vector<Ref<SceneObject>> kept = Extensions::WhereNotNull(handles);
    ASSERT_EQ(kept.size(), 2U) << "a destroyed object is not null";
    EXPECT_TRUE(kept[1].GetLifeline() == handles[2].GetLifeline());
}

Routine Forever() {
    while (true) co_await NextFrame();
}

TEST_F(Toolbox, OnlyTheGlobalSurrogateOutlivesItsScene) {
    const Job global = Extensions::StartRoutineInGlobalSurrogate(Forever());
    const Job local = Extensions::StartRoutineInSceneSurrogate(Forever());
    LoadScene({});
    EXPECT_TRUE(global.IsRunning());
    EXPECT_FALSE(local.IsRunning());
}

TEST_F(Toolbox, SnapshotsRecordAndRestorePoses) {
    SceneObject& child =
        CreateObject("Parent").SetLocalPosition(kUp).SetLocalScale(2.0f).AddChild("Child", kRight);
    const Snapshot world = SnapshotExtensions::TakeSnapshot(child, Space::World, false);
    EXPECT_EQ(world.ToString(),
              "Snapshot[ P: (2.0, 1.0, 0.0) | R: (0.0, 0.0, 0.0, 1.0) | S: (2.0, 2.0, 2.0) ]");
    const Snapshot nudged = world.WithPosition(world.Position + kForward * 1e-6f);
    EXPECT_TRUE(world == nudged && !world.Equals(nudged));
    EXPECT_TRUE(Snapshot().LerpTowards(world, 1.5f).Equals(world));

    // The world numbers are written as local values without conversion, so reading them back in
    // Self space gives the same snapshot.
    SnapshotExtensions::SetFromSnapshot(child, world, Space::Self);
    EXPECT_EQ(Snapshot(child, Space::Self), world);
    EXPECT_THAT(MessageOf<VarnelCommonException>([&] { Snapshot(child, static_cast<Space>(2)); }),
                HasSubstr("positionGetSpace"));

    // Build does not start the sequence, hence the unchanged pose after the first wait. Once
    // played, the scale goes from 2 towards 1 and is at 1.5 halfway, while the position stays
    // because its tween is off.
    const Sequence shrink =
        SnapshotExtensions::TweenOrient(child, Snapshot()).SetPositionTweenEnabled(false).Build();
    Wait(0.5f);
    EXPECT_EQ(Snapshot(child, Space::Self), world);
    shrink.Play();
    Wait(0.5f);
    EXPECT_NEAR(child.LocalScale().x, 1.5f, 0.02f);
    EXPECT_EQ(child.LocalPosition(), world.Position);
}

TEST_F(Toolbox, ATwoWayTweenerTurnsBackFromWhereItIs) {
    SceneObject& door = CreateObject("Door");
    auto& tweener = door.Add<TwoWayTweener>();
    tweener.SecondSnapshot.Position = kRight * 8.0f;
    int arrivals = 0;
    const Callback<> arrive = [&] { ++arrivals; };

    // Turning back starts from the current place and takes the full time again: the door is at 4
    // after half a second, then halfway from 4 to 0, so at 2. The abandoned move reports no
    // arrival.
    tweener.TweenToNext(false, arrive);
    Wait(0.5f);
    tweener.TweenToNext(false, arrive);
    Wait(0.5f);
    EXPECT_NEAR(door.Position().x, 2.0f, 0.2f);
    EXPECT_EQ(arrivals, 0);

    // With true, the running move is finished at once: the door jumps to 0 and the first arrival
    // is counted before the new move begins. Reaching 8 makes the second arrival.
    tweener.TweenToNext(true, arrive);
    EXPECT_EQ(door.Position().x, 0.0f);
    EXPECT_TRUE(tweener.IsCurrentlyTweening());
    Wait(1.1f);
    EXPECT_EQ(door.Position().x, 8.0f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(tweener.IsCurrentlyTweening());
}

} // namespace

} // namespace Testing
