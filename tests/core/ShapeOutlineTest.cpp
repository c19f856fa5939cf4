/*
 * Checks how the window's shape, an ellipse with a round-cornered tab, is scaled to pixels and
 * then built as a single region. ComputeShapeOutline is tested as plain arithmetic over several
 * densities. BuildShapeRegion runs against RecordingServices, whose log and set of live handles
 * show the order of the calls and who is left owning what.
 */
#include "app/ShapeOutline.h"
#include "tests/support/RecordingServices.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmox {
namespace {

struct OutlineCase {
    const char* name;
    // Twips per pixel, at 1440 twips to the inch: 15 is 96 dpi and 12 is 120. Fewer twips give
    // more pixels, so a width of 270 at 15 becomes 270 * 15 / 12 = 337.5 at 12.
    double tppX, tppY;
    ShapeOutline expected;
};

void PrintTo(const OutlineCase& row, std::ostream* out)
{
    *out << row.name;
}

class ComputeShapeOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ComputeShapeOutlineTest, ConvertsEachAxisOnItsOwn)
{
    EXPECT_EQ(ComputeShapeOutline(GetParam().tppX, GetParam().tppY), GetParam().expected);
}

// Ellipse box, tab box, tab corner. At 12: 337.5 gives 338, 132.5 gives 132, 37.5 gives 38 and
// 8.75 gives 9; at 10: 10.5 gives 10; at 20: 202.5 gives 202, 79.5 gives 80, 22.5 gives 22 and
// 5.25 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Densities, ComputeShapeOutlineTest,
    ::testing::Values(
        OutlineCase{"at_96_dpi_every_value_is_its_design_value",
                    15,
                    15,
                    {0, 0, 270, 106, 196, 7, 240, 30, 16, 16}},
        OutlineCase{
            "at_120_dpi_halves_go_to_even", 12, 12, {0, 0, 338, 132, 245, 9, 300, 38, 20, 20}},
        OutlineCase{"at_144_dpi", 10, 10, {0, 0, 405, 159, 294, 10, 360, 45, 24, 24}},
        OutlineCase{"at_72_dpi", 20, 20, {0, 0, 202, 80, 147, 5, 180, 22, 12, 12}},
        OutlineCase{"unequal_densities", 15, 12, {0, 0, 270, 132, 196, 9, 240, 38, 16, 20}}),
    testing::RowName());

TEST(BuildShapeRegion, UnitesEllipseAndTabAndLeavesOnlyTheResult)
{
    testing::RecordingServices services;
    services.tppX = 12;
    services.tppY = 12;

    const RegionHandle result = BuildShapeRegion(services);

    // The last number of CombineRgn is its mode: 5 copies the ellipse into region 100, 2 unites
    // the tab with it. Each part is deleted as soon as it has been combined.
    EXPECT_EQ(services.log, (std::vector<std::string>{
                                "twipsPerPixelX",
                                "twipsPerPixelY",
                                "CreateRectRgn 0,0,0,0 -> 100",
                                "CreateEllipticRgn 0,0,338,132 -> 101",
                                "CombineRgn 100,101,101,5",
                                "DeleteObject 101",
                                "CreateRoundRectRgn 245,9,300,38,20,20 -> 102",
                                "CombineRgn 100,100,102,2",
                                "DeleteObject 102",
                            }));
    EXPECT_EQ(result, 100u);
    // Only the returned region is still alive, and it is the caller's; a part left undeleted would
    // stand here as a second handle.
    EXPECT_EQ(services.liveRegions, (std::set<RegionHandle>{result}));
}

} // namespace
} // namespace glimmox
