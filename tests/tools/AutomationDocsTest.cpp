#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/AutomationDocs.h"

namespace Tarnwick {
namespace {

constexpr const char* kOptionsBegin =
    "<!-- options: written by `zombie-merge-tool docs docs/automation.md`, do not edit -->";
constexpr const char* kCommandsBegin =
    "<!-- commands: written by `zombie-merge-tool docs docs/automation.md`, do not edit -->";

// The committed docs must show the tables the program reads its command line and scripts with.
TEST(AutomationDocsTest, TheCommittedDocsShowTheProgramsTables) {
    std::ifstream file(ZM_SOURCE_DIR "/docs/automation.md", std::ios::binary);
    ASSERT_TRUE(file) << "docs/automation.md is missing";
    std::ostringstream text;
    text << file.rdbuf();
    const AutomationDocs::Outcome outcome = AutomationDocs::Rewrite(text.str());
    ASSERT_TRUE(outcome.IsOk) << outcome.Error;
    EXPECT_TRUE(outcome.Text == text.str())
        << "docs/automation.md's option or command table differs from src/app/OptionTable.cpp or "
           "src/app/ScriptCommandTable.cpp; regenerate it with: build-test/bin/zombie-merge-tool docs "
           "docs/automation.md";
}

TEST(AutomationDocsTest, RewritesOnlyBetweenTheMarkersAndRefusesAMissingOne) {
    const std::string document = std::string("# Title\n\nprose before\n") + kOptionsBegin +
                                 "\n| stale |\n<!-- end of options -->\n\nprose between\n\n" + kCommandsBegin +
                                 "\n<!-- end of commands -->\nprose after\n";
    const AutomationDocs::Outcome outcome = AutomationDocs::Rewrite(document);
    ASSERT_TRUE(outcome.IsOk) << outcome.Error;
    EXPECT_EQ(outcome.Text, std::string("# Title\n\nprose before\n") + kOptionsBegin + "\n" +
                                AutomationDocs::OptionTable() + "<!-- end of options -->\n\nprose between\n\n" +
                                kCommandsBegin + "\n" + AutomationDocs::CommandTable() +
                                "<!-- end of commands -->\nprose after\n");
    // Written once more, the document stays as it is.
    EXPECT_EQ(AutomationDocs::Rewrite(outcome.Text).Text, outcome.Text);

    const AutomationDocs::Outcome missing = AutomationDocs::Rewrite("no markers\n");
    EXPECT_FALSE(missing.IsOk);
    EXPECT_NE(missing.Error.find("<!-- end of options -->"), std::string::npos) << missing.Error;
}

}  // namespace
}  // namespace Tarnwick
