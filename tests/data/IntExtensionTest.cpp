/*
 * Pins the texts IntExtension makes for numbers: Round shortens integers with k, M or B, and
 * General prints floats, both with the decimal separator the caller passes.
 */
#include "data/IntExtension.h"

#include <gtest/gtest.h>

namespace Tarnwick {
namespace {

TEST(IntExtensionTest, AbbreviatesByCuttingToOneDecimalOfTheNextUnit) {
    struct Case {
        int value;
        const char* point;
        const char* comma;
    };
    // The unit changes at 900 of the one before: 899999 stays 899.9k, while 900000 becomes 0.9M. A
    // zero decimal is dropped, so 1099 gives 1k.
    const Case cases[] = {
        {-5, "-5", "-5"},           {0, "0", "0"},
        {999, "999", "999"},        {1000, "1k", "1k"},
        {1099, "1k", "1k"},         {1250, "1.2k", "1,2k"},
        {9999, "9.9k", "9,9k"},     {12345, "12.3k", "12,3k"},
        {100000, "100k", "100k"},   {899999, "899.9k", "899,9k"},
        {900000, "0.9M", "0,9M"},   {1000000, "1M", "1M"},
        {1500000, "1.5M", "1,5M"},  {123456789, "123.4M", "123,4M"},
        {2147483647, "2.1B", "2,1B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtension::Round(c.value, '.'), c.point) << c.value;
        EXPECT_EQ(IntExtension::Round(c.value, ','), c.comma) << c.value;
    }
}

TEST(IntExtensionTest, GeneralNumbersDropTrailingZerosAndUseTheSeparator) {
    EXPECT_EQ(IntExtension::General(12.5f, '.'), "12.5");
    EXPECT_EQ(IntExtension::General(12.5f, ','), "12,5");
    EXPECT_EQ(IntExtension::General(5.0f / 0.25f, '.'), "20");
    EXPECT_EQ(IntExtension::General(1250.0f, '.'), "1250");
    // Unlike Round, this rounds: 16.666... becomes 16.67.
    EXPECT_EQ(IntExtension::General(5.0f / 0.3f, '.'), "16.67");
}

}  // namespace
}  // namespace Tarnwick
