/*
 * Checks three registries of named callbacks: conditions, sections of a state dump and developer
 * actions. Register returns a Subscription, and the callback counts for as long as that lives, so
 * the tests end one by resetting an optional or leaving a block. Conditions that share a name are
 * asked together, while for actions the newest answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/automation/ConditionRegistry.h"
#include "engine/automation/DeveloperActions.h"
#include "engine/automation/StateDumpSections.h"

namespace engine {
namespace {

TEST(AutomationRegistryTest, AConditionLastsAsLongAsItsSubscriptionAndAnyNamesakeMayHold) {
    ConditionRegistry conditions;
    bool loaded = false;
    // The callback reads loaded by reference, so changing the variable changes the answer without
    // registering again. The optional lets the test end this subscription early.
    std::optional<Subscription> first = conditions.Register("Loaded", [&] { return loaded; });
    const Subscription second = conditions.Register("Loaded", [] { return false; });
    const Subscription other = conditions.Register("Another", [] { return true; });
    EXPECT_FALSE(conditions.Holds("Loaded"));
    loaded = true;
    EXPECT_TRUE(conditions.Holds("Loaded"));
    // The names come sorted, and "Loaded" appears once although it is registered twice.
    EXPECT_EQ(conditions.Names(), (std::vector<std::string>{"Another", "Loaded"}));
    first.reset();
    // The second registration remains and answers false, so the name is still known but no longer
    // holds.
    EXPECT_FALSE(conditions.Holds("Loaded"));
    EXPECT_TRUE(conditions.Knows("Loaded"));
    EXPECT_FALSE(conditions.Knows("Missing"));
    EXPECT_FALSE(conditions.Holds("Missing"));
}

TEST(AutomationRegistryTest, SectionsWriteInRegistrationOrderAndOutliveNothing) {
    // Declared outside the block so that it outlives the registry, which the last line of the test
    // relies on.
    Subscription survivor;
    {
        StateDumpSections sections;
        const Subscription board = sections.Register("board", [] {
            return nlohmann::ordered_json{{"cells", 12}};
        });
        std::optional<Subscription> coins =
            sections.Register("coins", [] { return nlohmann::ordered_json(5); });
        survivor = sections.Register("player", [] { return nlohmann::ordered_json("alive"); });
        nlohmann::ordered_json state{{"frame", 1}};
        // Sections are added behind what the object already holds, so "frame" stays in front.
        sections.WriteTo(state);
        EXPECT_EQ(state.dump(), R"({"frame":1,"board":{"cells":12},"coins":5,"player":"alive"})");
        coins.reset();
        nlohmann::ordered_json later;
        sections.WriteTo(later);
        EXPECT_EQ(later.dump(), R"({"board":{"cells":12},"player":"alive"})");
    }
    // The registry went first: ending the subscription now has nothing to do.
    survivor.Unsubscribe();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(AutomationRegistryTest, AnActionRunsItsNewestRegistrationAndSaysWhyItRefuses) {
    DeveloperActions actions;
    EXPECT_FALSE(actions.Run("next-stage").empty()) << "nobody answers yet";
    Subscription older = actions.Register("next-stage", [] { return std::string("older"); });
    {
        // An empty string means the action ran, and any other text is the reason for refusing.
        // This registration hides the older one only until the block ends.
        Subscription newer = actions.Register("next-stage", [] { return std::string(); });
        EXPECT_TRUE(actions.Run("next-stage").empty());
    }
    EXPECT_EQ(actions.Run("next-stage"), "older");
    EXPECT_EQ(actions.Names(), std::vector<std::string>{"next-stage"});
}

}  // namespace
}  // namespace engine
