/*
 * Runs MainWinLoad once against recorded services and compares the whole sequence of calls, from
 * setting the window region through placing and showing to painting the picture.
 */
#include "app/LoadSequence.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

namespace glimmox {
namespace {

TEST(MainWinLoad, ShapesPlacesShowsAndPaintsInThatOrder)
{
    testing::RecordingServices services;
    // Screen sizes are in twips, 12 to the pixel: 15360 by 12288. The expected left of 5662 is
    // what a width of 4035 gives, 11325 halved with the remainder dropped; a height of 1590 gives
    // 10698 / 3 = 3566.
    services.tppX = services.tppY = 12;
    services.screenW = 1280 * 12.0;
    services.screenH = 1024 * 12.0;
    services.clientW = 336;
    services.clientH = 132;

    MainWinLoad(services, {});

    std::vector<std::string> log = services.log;
    // The outline's own calls are checked with BuildShapeRegion; here only where it sits.
    std::erase_if(log, [](const std::string& call) {
        return call.starts_with("Create") || call.starts_with("CombineRgn") ||
               call.starts_with("DeleteObject") || call.starts_with("twipsPerPixel");
    });
    const std::string window = std::to_string(testing::RecordingServices::kWindow);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "hWnd",
                       "SetWindowRgn " + window + ",100,1",
                       "screenWidth",
                       "width",
                       "setLeft 5662",
                       "screenHeight",
                       "height",
                       "setTop 3566",
                       "show",
                       "setAutoRedraw true",
                       "picture",
                       "scaleWidth",
                       "scaleHeight",
                       "paintPicture 77,0,0,336,132",
                       "setAutoRedraw false",
                   }));
    EXPECT_EQ(services.windowRegion, 100u);
    // After SetWindowRgn succeeds the system owns that region, so only the helper regions are left
    // for the code to delete.
    EXPECT_TRUE(services.liveRegions.empty()) << "the window owns the outline";
}

} // namespace
} // namespace glimmox
