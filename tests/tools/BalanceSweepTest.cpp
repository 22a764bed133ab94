// The balance command's line, and how shards share the campaigns out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/BalanceSweep.h"

namespace Tarnwick {
namespace {

// Every bad line must come back from Parse as an error text. Only its first line is compared, so
// whatever follows it can change without breaking the test.
TEST(BalanceSweepTest, RefusesBadLinesWithOneClearMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // the message's first line
    };
    // Both shard cases matter: 3/2 names a shard past the count, and 1 gives no count.
    const Case cases[] = {
        {{"--levels", "3"}, "balance: --out DIR is required"},
        {{"--out", "r", "--seeds", "0"}, "balance: --seeds does not take \"0\""},
        {{"--out", "r", "--shard", "3/2"}, "balance: --shard does not take \"3/2\""},
        {{"--out", "r", "--shard", "1"}, "balance: --shard does not take \"1\""},
        {{"--out", "r", "--policies", "novice,expert"},
         "balance: --policies takes names from novice, average, skilled, got \"novice,expert\""},
        {{"--out", "r", "--jobs"}, "balance: --jobs needs a value"},
        {{"--out", "r", "--merge"}, "balance: --merge takes one or more DIR"},
        {{"--out", "r", "--fast"}, "balance: unknown option \"--fast\""},
        {{"--out", ".", "--merge", "."}, "balance: --out . is one of the folders --merge joins"},
    };
    for (const Case& c : cases) {
        // New for each case, so no option carries over from the line before.
        BalanceSweep::Settings settings;
        const std::string error = BalanceSweep::Parse(c.arguments, settings);
        EXPECT_EQ(error.substr(0, error.find('\n')), c.error);
    }
}

// Every campaign falls in exactly one of the shards, and the shards are within one of each other.
TEST(BalanceSweepTest, ShardsShareEveryCampaignOutOnce) {
    BalanceSweep::Settings settings;
    settings.seeds = 5;
    settings.shards = 4;
    std::set<std::string> seen;
    // Shards count from 1, as in the option's 1/4 to 4/4.
    for (int shard = 1; shard <= settings.shards; ++shard) {
        settings.shard = shard;
        const std::vector<BalanceSweep::Campaign> campaigns = BalanceSweep::Campaigns(settings);
        // 15 campaigns over 4 shards can only split as three shards of 4 and one of 3.
        EXPECT_TRUE(campaigns.size() == 3 || campaigns.size() == 4) << shard;
        for (const BalanceSweep::Campaign& campaign : campaigns) {
            // insert reports false for a name already seen, which catches a campaign given to two
            // shards.
            EXPECT_TRUE(seen.insert(campaign.Name()).second) << campaign.Name();
        }
    }
    // The total catches a campaign that no shard took.
    EXPECT_EQ(seen.size(), 15u);
}

}  // namespace
}  // namespace Tarnwick
