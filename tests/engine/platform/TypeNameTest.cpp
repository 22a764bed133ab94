#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "engine/platform/TypeName.h"

namespace engine {
namespace outer::inner {
struct Game {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace {
struct Hidden {};
}  // namespace

// The names are computed at compile time; checking them there also proves they are constant expressions.
static_assert(TypeName<outer::inner::Game>() == "Game");
static_assert(TypeName<const outer::inner::Game>() == "Game");
static_assert(TypeName<int>() == "int");

TEST(TypeNameTest, DropsOnlyTheQualifiersOfTheOutermostName) {
    struct Local {};
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(TypeName<Local>(), "Local");
    EXPECT_EQ(TypeName<outer::inner::Box<outer::inner::Game>>(), "Box<engine::outer::inner::Game>");
    EXPECT_EQ((TypeName<std::map<int, int>>()), "map<int, int>");
}

}  // namespace engine
