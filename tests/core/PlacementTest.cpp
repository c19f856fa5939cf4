/*
 * Tests the two functions that place the window, CentredLeft and ThirdDownTop, each over its own
 * table. Both round the difference between screen and window to a whole number, halves to even,
 * and then divide with the remainder dropped toward zero. The rows are picked so that another
 * rounding mode or order of steps changes the result.
 */
#include "app/Placement.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmox {
namespace {

struct PlaceCase {
    const char* name;
    // Doubles, because a fractional size is what brings the rounding of halves into play.
    double screen, window;
    std::int32_t expected;
};

void PrintTo(const PlaceCase& row, std::ostream* out)
{
    *out << row.name;
}

// Separate fixtures over the same row type, so that each table is run against one function only.
class CentredLeftTest : public ::testing::TestWithParam<PlaceCase> {};
class ThirdDownTopTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CentredLeftTest, HalvesTheRoundedDifference)
{
    EXPECT_EQ(CentredLeft(GetParam().screen, GetParam().window), GetParam().expected);
}

TEST_P(ThirdDownTopTest, ThirdsTheRoundedDifference)
{
    EXPECT_EQ(ThirdDownTop(GetParam().screen, GetParam().window), GetParam().expected);
}

// The first row gives 19200 - 4035 = 15165, halved to 7582. For 4036.5 the difference 1.5 rounds
// to 2 and gives 1, where truncation would give 0. For 4033.5 the difference -1.5 rounds to -2 and
// gives -1, where rounding halves up would give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CentredLeftTest,
    ::testing::Values(PlaceCase{"defined_window_on_1280_pixels", 19200, 4035, 7582},
                      PlaceCase{"screen_the_window_size", 4035, 4035, 0},
                      PlaceCase{"remainder_dropped", 4042, 4035, 3},
                      PlaceCase{"narrower_screen_truncates_toward_zero", 4028, 4035, -3},
                      PlaceCase{"half_rounds_down_to_even", 4037.5, 4035, 1},
                      PlaceCase{"half_rounds_up_to_even", 4038.5, 4035, 2},
                      // Halving hides which way a positive half went; these tell the modes apart.
                      PlaceCase{"one_and_a_half_rounds_up_not_truncated", 4036.5, 4035, 1},
                      PlaceCase{"negative_half_rounds_down_to_even_not_up", 4033.5, 4035, -1},
                      PlaceCase{"negative_half_rounds_up_to_even", 4031.5, 4035, -2}),
    testing::RowName());

// Dividing by three hides different cases than halving. A difference of 5.5 rounds to 6 and gives
// 2, where 5 would give 1; 2.5 rounds to 2 and gives 0, where 3 would give 1; -5.5 rounds to -6
// and gives -2, where -5 would give -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ThirdDownTopTest,
    ::testing::Values(PlaceCase{"defined_window_on_1024_pixels", 15360, 1590, 4590},
                      PlaceCase{"screen_the_window_size", 1590, 1590, 0},
                      PlaceCase{"remainder_dropped", 1598, 1590, 2},
                      PlaceCase{"lower_screen_truncates_toward_zero", 1583, 1590, -2},
                      PlaceCase{"half_rounds_to_even", 1595.5, 1590, 2},
                      // Between them these tell halves to even from halves up (the first and
                      // the last), away from zero (the first two) and truncation (the last).
                      PlaceCase{"half_rounds_down_to_even_not_up", 1592.5, 1590, 0},
                      PlaceCase{"negative_half_rounds_to_even_not_away_from_zero", 1587.5, 1590, 0},
                      PlaceCase{"negative_half_rounds_down_to_even_not_truncated", 1584.5, 1590,
                                -2}),
    testing::RowName());

} // namespace
} // namespace glimmox
