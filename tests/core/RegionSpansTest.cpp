#include "platform/RegionSpans.h"

#include "RegionRows.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

namespace glimmox {
namespace {

// One box of the measurements: the call, its arguments, and the rows gdi32 gave.
struct MeasuredBox {
    std::string call;
    std::vector<int> arguments;
    std::vector<SpanRow> rows;
};

std::vector<MeasuredBox> measuredBoxes()
{
    std::vector<MeasuredBox> boxes;
    std::istringstream text(kMeasuredRegionRows);
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        if (std::isalpha(static_cast<unsigned char>(line[0]))) {
            MeasuredBox box;
            fields >> box.call;
            for (int value; fields >> value;)
                box.arguments.push_back(value);
            boxes.push_back(box);
        } else if (!boxes.empty()) {
            SpanRow row{};
            fields >> row.y >> row.left >> row.right;
            boxes.back().rows.push_back(row);
        }
    }
    return boxes;
}

std::vector<SpanRow> computed(const MeasuredBox& box)
{
    const std::vector<int>& a = box.arguments;
    if (box.call == "ellipse" && a.size() == 4)
        return EllipseSpans(a[0], a[1], a[2], a[3]);
    if (box.call == "roundrect" && a.size() == 6)
        return RoundRectSpans(a[0], a[1], a[2], a[3], a[4], a[5]);
    ADD_FAILURE() << "unknown measurement " << box.call << " with " << a.size() << " arguments";
    return {};
}

std::string describe(const MeasuredBox& box)
{
    std::ostringstream text;
    text << box.call;
    for (int value : box.arguments)
        text << ' ' << value;
    return text.str();
}

std::string describe(const SpanRow& row)
{
    std::ostringstream text;
    text << "row " << row.y << ": " << row.left << " to " << row.right;
    return text.str();
}

// Wine's gdi32 leaves the rows of a tall, thin curve that its trace never reaches as the memory
// held before (values outside the box), or ends the curve in empty runs instead of its middle
// pixels. Such a box measures nothing; the table below shows what its rows are.
bool leftUnset(const MeasuredBox& box)
{
    const std::vector<int>& a = box.arguments;
    const int left = std::min(a[0], a[2]) - 1;
    const int right = std::max(a[0], a[2]);
    const int top = std::min(a[1], a[3]) - 1;
    const int bottom = std::max(a[1], a[3]);
    return std::any_of(box.rows.begin(), box.rows.end(), [&](const SpanRow& row) {
        return row.left >= row.right || row.left < left || row.right > right || row.y < top ||
               row.y > bottom;
    });
}

// The tall, thin boxes of the measurements that Wine 8 leaves unset or empty.
constexpr std::size_t kUnsetBoxes = 29;

TEST(RegionSpans, AgreeRowByRowWithEveryBoxMeasuredFromGdi32)
{
    const std::vector<MeasuredBox> boxes = measuredBoxes();
    ASSERT_GT(boxes.size(), 200u) << "the measurements did not load";
    std::size_t unset = 0;
    for (const MeasuredBox& box : boxes) {
        if (leftUnset(box)) {
            ++unset;
            continue;
        }
        const std::vector<SpanRow> rows = computed(box);
        const auto [ours, theirs] =
            std::mismatch(rows.begin(), rows.end(), box.rows.begin(), box.rows.end());
        if (ours == rows.end() && theirs == box.rows.end())
            continue;
        ADD_FAILURE() << describe(box) << ": computed "
                      << (ours == rows.end() ? "no more rows" : describe(*ours)) << ", gdi32 "
                      << (theirs == box.rows.end() ? "no more rows" : describe(*theirs));
    }
    EXPECT_EQ(unset, kUnsetBoxes) << "more or fewer measurements than before are left unset";
}

struct SpanCase {
    const char* name;
    std::vector<SpanRow> spans;
    std::vector<SpanRow> expected;
};

void PrintTo(const SpanCase& row, std::ostream* out)
{
    *out << row.name;
}

class RegionSpansShape : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RegionSpansShape, GivesTheseRows)
{
    EXPECT_EQ(GetParam().spans, GetParam().expected);
}

// The rule in small: the interior of the box; a plain rectangle for a corner under two pixels; a
// thin curve's ends in its middle pixels (where Wine's rows are unset or empty).
INSTANTIATE_TEST_SUITE_P(
    Small, RegionSpansShape,
    ::testing::Values(
        SpanCase{"ellipse_leaves_the_last_row_and_column", EllipseSpans(0, 0, 5, 5),
                 {{0, 1, 3}, {1, 0, 4}, {2, 0, 4}, {3, 1, 3}}},
        SpanCase{"corner_under_two_pixels_gives_a_rectangle", RoundRectSpans(2, 3, 6, 6, 1, 9),
                 {{3, 2, 5}, {4, 2, 5}}},
        SpanCase{"corner_larger_than_the_box_is_the_box", RoundRectSpans(0, 0, 5, 5, 50, 50),
                 EllipseSpans(0, 0, 5, 5)},
        SpanCase{"box_back_to_front_is_turned_round", EllipseSpans(5, 5, 0, 0),
                 EllipseSpans(0, 0, 5, 5)},
        SpanCase{"box_one_pixel_wide_is_empty", EllipseSpans(4, 0, 5, 9), {}},
        SpanCase{"tall_thin_ellipse_ends_in_its_middle_pixel", EllipseSpans(0, 0, 4, 9),
                 {{0, 1, 2}, {1, 1, 2}, {2, 0, 3}, {3, 0, 3}, {4, 0, 3}, {5, 0, 3}, {6, 1, 2},
                  {7, 1, 2}}},
        SpanCase{"even_width_ends_in_its_middle_two_pixels", EllipseSpans(0, 0, 5, 8),
                 {{0, 1, 3}, {1, 1, 3}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {5, 1, 3}, {6, 1, 3}}},
        SpanCase{"negative_corner_counts_as_its_size", RoundRectSpans(0, 0, 9, 9, -4, -4),
                 RoundRectSpans(0, 0, 9, 9, 4, 4)}),
    testing::RowName());

} // namespace
} // namespace glimmox
