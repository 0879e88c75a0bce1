/*
 * Pins down how events and services are passed around, above all the order in which listeners
 * hear. Each Ear adds its letter to one shared string, so a result such as "cba" shows who heard
 * and when: the newest listener comes first. Reactions let an Ear change the list, throw or emit
 * again in the middle of a walk. The later tests cover subscriptions, logging, questions,
 * analytics pairs and the lookup of services.
 */
#include "framework/EventBus/Subscriptions.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

struct Ping {
    int count = 0;
    std::string word;

    // Supplies the names and values that the log test expects when arguments are logged.
    SUMMARY_MEMBERS(count, word)
};
using Bus = EventBus<Ping>;

std::string heard;

struct Ear : Component {
    explicit Ear(char letter) : name(letter) {}

    void OnPing(Sender, const Ping&) {
        heard += name;
        // Emptied before it runs, so it runs once. A reaction that emits reaches this same Ear
        // again and would otherwise start itself without end.
        if (reaction) std::exchange(reaction, {})();
    }
    void Join() { Bus::AddListener(this, &Ear::OnPing); }
    void Leave() { Bus::RemoveListener(this, &Ear::OnPing); }

    char name;
    /// Runs when it next hears.
    std::function<void()> reaction;
};

// Clears the string first, so that the result holds this round alone, including rounds nested in
// it.
std::string Emit() {
    heard.clear();
    Bus::Emit(nullptr, {});
    return heard;
}

class Buses : public FrameworkTest {
protected:
    void JoinThree() {
        for (Ear* ear : {&a, &b, &c}) ear->Join();
    }

    SceneObject& host = CreateObject("Ears");
    Ear& a = host.Add<Ear>('a');
    Ear& b = host.Add<Ear>('b');
    Ear& c = host.Add<Ear>('c');
    Ear& d = host.Add<Ear>('d');
};

TEST_F(Buses, ListenersMayChangeTheListWhileItIsWalked) {
    // Holds what b does on hearing, what is heard in that round and what in the next. Listeners
    // removed ahead of the walk stay silent at once, and added ones wait for the next round.
    const struct {
        std::function<void()> whenBHears;
        std::string first, second;
    } cases[] = {
        {[] {}, "cba", "cba"},
        {[&] { b.Leave(); }, "cba", "ca"},
        {[&] { a.Leave(); }, "cb", "cb"},
        {[&] { c.Leave(); }, "cba", "ba"},
        {[&] { d.Join(); }, "cba", "dcba"},
        {[&] { a.Leave(), a.Join(); }, "cb", "acb"},
        {[&] { c.Leave(), d.Join(), Bus::Emit(nullptr, {}); }, "cbdbaa", "dba"},
    };
    for (const auto& [whenBHears, first, second] : cases) {
        JoinThree();
        b.reaction = whenBHears;
        EXPECT_EQ(Emit(), first);
        EXPECT_EQ(Emit(), second);
        // Some of these have left already or never joined, so leaving must do nothing then. The
        // next case needs an empty list.
        for (Ear* ear : {&a, &b, &c, &d}) ear->Leave();
        ASSERT_EQ(Bus::GetListenerCount(), 0);
    }
}

TEST_F(Buses, RemovingTakesTheEarliestOfEqualListeners) {
    JoinThree();
    // The list is now a, b, c, a. Removing the earlier a leaves b, c, a, which is heard backwards
    // as "acb".
    a.Join();
    EXPECT_EQ(Emit(), "acba");
    a.Leave();
    EXPECT_EQ(Emit(), "acb");
}

TEST_F(Buses, FailingEmptyAndDestroyedListenersDoNotStopTheRest) {
    JoinThree();
    Bus::AddListener(nullptr);
    // Destroys a listener that is still to come and then throws, yet a must hear.
    c.reaction = [&] {
        DestroyImmediate(b);
        throw std::runtime_error("Deaf");
    };
    EXPECT_EQ(Emit(), "ca");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty"), "Deaf"));
    // The empty listener still counts, with a and c; the destroyed b is gone.
    EXPECT_EQ(Bus::GetListenerCount(), 3);
}

TEST_F(Buses, SubscriptionsLeaveTogether) {
    b.Join();
    {
        Subscriptions subscriptions;
        subscriptions.Add(&a, &Ear::OnPing);
        subscriptions.Add<AdReadyEvent>(&a, [] {});
        // One for b, and two from the subscriptions, which are on different buses.
        EXPECT_EQ(EventChannel::TotalListenerCount(), 3);
        c.Join();
        // Clearing in the middle of the walk silences a, whose turn would have come last.
        c.reaction = [&] { subscriptions.Clear(); };
        EXPECT_EQ(Emit(), "cb");

        // The object can be used again after Clear, and the end of its scope removes d once more.
        subscriptions.Add(&d, &Ear::OnPing);
        EXPECT_EQ(Emit(), "dcb");
    }
    EXPECT_EQ(Emit(), "cb");
    EXPECT_EQ(EventChannel::TotalListenerCount(), 2);
}

TEST_F(Buses, LogWhatTheConfigurationAsksFor) {
    // Marks where this test's lines begin, so that earlier ones are left out of the comparison.
    const std::size_t before = InfoLines().size();
    a.Join();
    Emit();
    busConfig.LogEmit = busConfig.LogAddListener = busConfig.LogRemoveListener = true;
    b.Join();
    Emit();
    // Was never added, but the request is logged all the same, hence two lines about removing.
    d.Leave();
    b.Leave();
    busConfig.LogArguments = true;
    Bus::Emit(nullptr, {7, "seven"});

    const auto lines = InfoLines();
    EXPECT_THAT(std::vector(lines.begin() + before, lines.end()),
                ElementsAre("EventBus<Ping>: Adding listener", "EventBus<Ping>: Emitting to 2 listeners",
                            "EventBus<Ping>: Removing listener", "EventBus<Ping>: Removing listener",
                            "EventBus<Ping>: Emitting to 1 listeners\ncount: 7\nword: seven\n"));
}

// The newest listener answers first, so 5 is written and then overwritten by the 2 of the oldest.
TEST_F(Buses, TheFirstAddedListenerHasTheLastWordOnAQuestion) {
    for (const int answer : {2, 5}) {
        EventBus<AskLoadedAdCountEvent>::AddListener(
            [answer](Sender, AskLoadedAdCountEvent& e) { e.numberOfLoadedAdsResult = answer; });
    }
    AskLoadedAdCountEvent question(AskLoadedAdCountEvent::REWARDED_AD);
    // The value of a question that nobody has answered yet.
    EXPECT_EQ(question.numberOfLoadedAdsResult, -1);
    EventBus<AskLoadedAdCountEvent>::Emit(nullptr, question);
    EXPECT_EQ(question.numberOfLoadedAdsResult, 2);
}

TEST_F(Buses, AnalyticsPairsThatAreInvalidAreLeftOut) {
    ConfigurableEvent sent;
    EventBus<ConfigurableEvent>::AddListener([&](Sender, const ConfigurableEvent& e) { sent = e; });
    testing::internal::CaptureStdout();
    // Read in pairs of name and value. The number 5 is no name, "none" has an empty value and
    // "odd" has no partner, so three pairs are refused and two stay.
    ConfigurableEvent::Send("X", {"z", 1, 5, 1, "none", {}, "a", "text", "odd"});
    const std::string line = "ConfigurableEvent: Invalid argument pair.\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line + line);
    EXPECT_EQ(sent.title, "X");
    EXPECT_EQ(sent.parameters, (ConfigurableEvent::Parameters{{"z", 1}, {"a", "text"}}));
}

TEST_F(Buses, ServicesAreFoundByPriorityThenByAge) {
    using Services = InterfaceBus<Ear>;
    EXPECT_EQ(Services::Get(), nullptr);
    Services::Register(a);
    Services::Register(b, 5);
    Services::Register(c, 5);
    Services::Register(b);
    Services::Remove(d);
    // Higher priority goes first and equal ones by age. The same service may stand in the list
    // twice, and removing the unknown d changed nothing.
    EXPECT_THAT(Services::GetAll(), ElementsAre(&b, &c, &a, &b));

    // Takes away the first of b's two entries, the one with priority 5, so c leads and b remains
    // behind a.
    Services::Remove(b);
    EXPECT_EQ(Services::Get(), &c);
    DestroyImmediate(c);
    EXPECT_THAT(Services::GetAll(), ElementsAre(&a, &b));
}

} // namespace

} // namespace Testing
