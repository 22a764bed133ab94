/*
 * Checks what an event does when handlers are added, removed, cleared or called again while it is
 * being raised, and who owns a subscription. A scenario table drives the reentrant cases: handler
 * B performs one action in its first call, and letters logged by the handlers show who ran and in
 * what order. Separate tests cover tokens, copying, scoped subscriptions, destruction during a
 * raise and events whose handlers return values.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/ResultEvent.h"

namespace engine {
namespace {

// What handler B does the first time it runs, while the event is being raised.
enum class Action {
    None,
    UnsubscribeSelf,
    UnsubscribeLater,    // C, not yet called in this raise
    UnsubscribeEarlier,  // A, already called in this raise
    SubscribeNew,        // D
    Clear,
    RaiseAgain,
    UnsubscribeLaterThenRaiseAgain,
    SubscribeNewThenRaiseAgain,
};

struct Scenario {
    const char* name;
    Action action;
    // The expected log of one raise: a letter for each handler called, with parentheses around a
    // raise started from inside B.
    const char* firstRaise;
    const char* secondRaise;
    std::size_t countAfter;
};

// In "AB(ABC)C" the outer raise calls A and B, B starts a full inner raise, and the outer one then
// goes on to C. In "AB(AB)" C was removed first, so neither raise reaches it. In "AB(ABCD)C" the
// inner raise began after D was added and calls it, while the outer one began earlier and ends at
// C.
const Scenario kScenarios[] = {
    {"nothing", Action::None, "ABC", "ABC", 3},
    {"B leaves", Action::UnsubscribeSelf, "ABC", "AC", 2},
    {"B removes C before its turn", Action::UnsubscribeLater, "AB", "AB", 2},
    {"B removes A after its turn", Action::UnsubscribeEarlier, "ABC", "BC", 2},
    {"B adds D: next raise only", Action::SubscribeNew, "ABC", "ABCD", 4},
    {"B clears", Action::Clear, "AB", "", 0},
    {"B raises inside the raise", Action::RaiseAgain, "AB(ABC)C", "ABC", 3},
    {"removal holds in the outer raise too", Action::UnsubscribeLaterThenRaiseAgain, "AB(AB)", "AB", 2},
    {"a raise begun after D was added calls D", Action::SubscribeNewThenRaiseAgain, "AB(ABCD)C", "ABCD", 4},
};

class EventReentrancyTest : public ::testing::TestWithParam<Scenario> {
protected:
    Event<> event;
    std::string log;
    // Kept as members because B uses them when it runs, by which time the three subscriptions have
    // been made.
    SubscriptionToken a, b, c;
    bool bActed = false;

    // Runs inside B's handler, so each change here reaches the event in the middle of a raise.
    void Act(Action action) {
        switch (action) {
            case Action::None:
                break;
            case Action::UnsubscribeSelf:
                event.Unsubscribe(b);
                break;
            case Action::UnsubscribeLater:
                event.Unsubscribe(c);
                break;
            case Action::UnsubscribeEarlier:
                event.Unsubscribe(a);
                break;
            case Action::SubscribeNew:
                event.Subscribe([this] { log += 'D'; });
                break;
            case Action::Clear:
                event.Clear();
                break;
            case Action::RaiseAgain:
                RaiseNested();
                break;
            case Action::UnsubscribeLaterThenRaiseAgain:
                event.Unsubscribe(c);
                RaiseNested();
                break;
            case Action::SubscribeNewThenRaiseAgain:
                event.Subscribe([this] { log += 'D'; });
                RaiseNested();
                break;
        }
    }

    void RaiseNested() {
        log += '(';
        event.Raise();
        log += ')';
    }
};

TEST_P(EventReentrancyTest, HandlersChangingTheEventDuringARaise) {
    const Scenario& scenario = GetParam();
    // Handlers are called in the order they subscribed, which is what makes the logged letters
    // comparable.
    a = event.Subscribe([this] { log += 'A'; });
    b = event.Subscribe([this, &scenario] {
        log += 'B';
        if (!bActed) {
            // Set before acting, because the action may raise the event and enter B again. Set
            // afterwards, the nested call would act too and the raises would never end.
            bActed = true;
            Act(scenario.action);
        }
    });
    c = event.Subscribe([this] { log += 'C'; });

    event.Raise();
    EXPECT_EQ(log, scenario.firstRaise);
    // The second raise is logged alone, to show what remains of the change once the first raise
    // has ended.
    log.clear();
    event.Raise();
    EXPECT_EQ(log, scenario.secondRaise);
    EXPECT_EQ(event.Count(), scenario.countAfter);
}

// "B removes C before its turn" -> "BRemovesCBeforeItsTurn"
std::string TestName(const ::testing::TestParamInfo<Scenario>& scenario) {
    // GoogleTest accepts only letters, digits and underscores in these names, so other characters
    // are dropped and the next letter is made upper case. "B adds D: next raise only" becomes
    // "BAddsDNextRaiseOnly"; the colon and the space together just set the flag twice.
    std::string name;
    bool wordStart = true;
    for (const char* letter = scenario.param.name; *letter != '\0'; ++letter) {
        // The cast is needed because the character functions are undefined for negative values,
        // which a plain char may hold.
        if (!std::isalnum(static_cast<unsigned char>(*letter))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*letter))) : *letter;
        wordStart = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EventReentrancyTest, ::testing::ValuesIn(kScenarios), TestName);

TEST(EventTest, PassesArgumentsAndUnsubscribesByToken) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    const SubscriptionToken first =
        event.Subscribe([&](int n, const std::string& s) { seen.push_back("1:" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { seen.push_back("2:" + std::to_string(n) + s); });

    event.Raise(7, "x");
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first)) << "already gone";
    event.Raise(8, "y");

    EXPECT_EQ(seen, (std::vector<std::string>{"1:7x", "2:7x", "2:8y"}));
}

TEST(EventTest, TokensOfOtherEventsAndEmptyHandlersMatchNothing) {
    Event<> mine;
    Event<> other;
    int calls = 0;
    mine.Subscribe([&] { ++calls; });
    const SubscriptionToken foreign = other.Subscribe([] {});

    // Both events have had one subscription, so a token must identify its event as well as its
    // place in it.
    EXPECT_FALSE(mine.Unsubscribe(foreign));
    EXPECT_FALSE(mine.Unsubscribe(SubscriptionToken{}));
    // An empty handler is not stored: the token is invalid, and the count below stays at 1.
    EXPECT_FALSE(mine.Subscribe(nullptr).IsValid());
    mine.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mine.Count(), 1u);
}

TEST(EventTest, ACopyStartsWithoutTheOriginalsHandlers) {
    Event<> original;
    original.Subscribe([] {});
    const Event<> copy(original);
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(original.Count(), 1u);
}

TEST(EventTest, ScopedSubscriptionEndsWithItsOwnerAndMayOutliveTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        Subscription scoped = event->SubscribeScoped([&] { ++calls; });
        event->Raise();
        // Moving hands over the duty to unsubscribe. The raise after it still reaches the handler,
        // and the end of the block removes it, so the third raise adds nothing and the total is 2.
        Subscription moved = std::move(scoped);
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event->Count(), 0u);

    Subscription kept = event->SubscribeScoped([&] { ++calls; });
    // Release gives up ownership and returns the token. Without it the temporary would unsubscribe
    // at the end of this statement; now the handler stays until it is removed by token.
    const SubscriptionToken released = event->SubscribeScoped([&] { calls += 10; }).Release();
    EXPECT_EQ(event->Count(), 2u) << "a released subscription stays";
    EXPECT_TRUE(event->Unsubscribe(released));

    event.reset();
    kept.Unsubscribe();  // the event is gone: nothing to do, nothing to crash
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<>>();
    std::string log;
    event->Subscribe([&] {
        log += 'A';
        // Destroys the event while its own raise is running. B is still called afterwards, so the
        // raise must not depend on the event object staying alive. Clear behaves differently: in
        // the table above it keeps later handlers from being called.
        event.reset();
    });
    event->Subscribe([&] { log += 'B'; });
    event->Raise();
    EXPECT_EQ(log, "AB");
}

TEST(EventTest, AHandlerWhoseCapturesUnsubscribeWhenDestroyedIsSafeToRemove) {
    // The first handler owns the second's subscription, so removing the first ends the second too,
    // from inside the removal.
    Event<> event;
    int calls = 0;
    auto second = std::make_shared<Subscription>(event.SubscribeScoped([&] { ++calls; }));
    const SubscriptionToken first = event.Subscribe([second] {});
    // Drops the test's own share, leaving the copy captured by the first handler as the only
    // owner. Otherwise the second subscription would survive the removal and the count would be 1.
    second.reset();

    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_EQ(event.Count(), 0u);
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(ResultEventTest, RaiseAnswersWithTheLastHandlerAndCollectWithAll) {
    ResultEvent<int, int> event;
    // With no handlers there is no answer, so the result is an empty optional and not a default
    // int.
    EXPECT_FALSE(event.Raise(1).has_value()) << "nobody answered";

    event.Subscribe([](int x) { return x + 1; });
    const SubscriptionToken doubler = event.Subscribe([](int x) { return x * 2; });
    // The handlers answer 6 and 10 for 5; the one subscribed last wins.
    EXPECT_EQ(event.Raise(5), 10);

    std::vector<int> answers;
    event.Collect(answers, 5);
    // Collect keeps both answers, in subscription order.
    EXPECT_EQ(answers, (std::vector<int>{6, 10}));

    event.Unsubscribe(doubler);
    // With the doubler gone, the remaining handler is the last one and its 5 + 1 is returned.
    EXPECT_EQ(event.Raise(5), 6);
}

}  // namespace
}  // namespace engine
