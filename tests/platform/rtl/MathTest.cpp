/*
 * Checks Round, which takes exact halves to the even neighbour, and Trunc, which cuts toward zero.
 * It also pins down the integer division rules and the MaxInt bound.
 */
#include "rtl/Math.h"
#include "rtl/Types.h"

#include <gtest/gtest.h>

namespace {

TEST(MathTest, RoundTakesHalvesToTheEvenNeighbour) {
    const struct {
        long double X;
        int64_t Rounded;
    } Cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {3.5, 4},
        {-1.5, -2},
        {12 / 8.0, 2},
        {20 / 8.0, 2},
        {-4 / 8.0, 0},
        {0.4999999, 0},
        {1.5000001, 2},
        {-0.5000001, -1},
        {1e15 + 0.5, 1000000000000000},
    };
    // Values a hair off a half, such as 1.5000001 or 0.4999999, go to the nearer integer; only
    // exact halves go to the even one.
    for (const auto& Case : Cases)
        EXPECT_EQ(Round(Case.X), Case.Rounded) << static_cast<double>(Case.X);
}

TEST(MathTest, TruncGoesTowardZero) {
    EXPECT_EQ(Trunc(2.7), 2);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_EQ(Trunc(-0.5), 0);
}

TEST(MathTest, IntegerDivisionAndConstants) {
    // div and mod of the platform are C++'s / and %: toward zero, remainder signed as the dividend.
    EXPECT_EQ(-7 / 2, -3);
    EXPECT_EQ(-7 % 2, -1);
    EXPECT_EQ(MaxInt, 2147483647);
    EXPECT_EQ(-MaxInt, -2147483647);
}

} // namespace
