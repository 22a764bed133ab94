/*
 * Feeds pointer events to Input frame by frame, and checks that key names convert back to their
 * keys.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(InputTest, PointerEdgesLastOneFrame) {
    Input input;
    input.BeginFrame();
    input.Apply({InputEvent::Type::PointerDown, {10, 20}});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    // A new frame clears the down edge but not the held state, which lasts until the PointerUp
    // event.
    input.BeginFrame();
    input.Apply({InputEvent::Type::PointerMove, {30, 40}});
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    input.BeginFrame();
    input.Apply({InputEvent::Type::PointerUp, {30, 40}});
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
}

TEST(InputTest, KeyNamesRoundTrip) {
    // Count closes the enum and is not a key itself, so the loop stops before it.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    EXPECT_EQ(KeyFromName("SPACE"), Key::Space);
    // An unknown name gives an empty optional rather than some default key.
    EXPECT_FALSE(KeyFromName("nope").has_value());
}

}  // namespace
}  // namespace engine
