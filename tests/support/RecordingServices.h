/*
 * Replaces the windowing layer in tests of handler code. A test adjusts the answer fields, passes
 * the object as a WindowingServices, and afterwards reads `log` and the fields that the calls
 * changed. State lasts as long as the object, so a fresh one gives a clean log and region handles
 * from 100 again.
 */
#pragma once

#include "platform/WindowingServices.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace glimmox::testing {

// A windowing layer that keeps just enough state to answer, and logs every call in order.
class RecordingServices : public WindowingServices {
  public:
    std::vector<std::string> log;

    // What the layer answers with.
    double tppX = 15, tppY = 15;
    // In twips: at 15 to the pixel the screen is 1280 by 1024.
    double screenW = 19200, screenH = 15360;
    // Also in twips, and equal to the client size below: 4035 / 15 = 269 and 1590 / 15 = 106.
    // Nothing ties these fields together, so a test that changes the density must change the sizes
    // itself.
    double windowW = 4035, windowH = 1590;
    int clientW = 269, clientH = 106;
    std::map<Name, std::u16string> texts;
    std::map<Name, PictureHandle> pictures;

    // What the handlers left behind.
    std::set<RegionHandle> liveRegions;
    // Stays 0 until SetWindowRgn is called.
    RegionHandle windowRegion = 0;
    // -1 means never set, which a test can tell from a selection set to 0.
    std::int32_t selStart = -1, selLength = -1;
    bool minimized = false, unloaded = false;

    std::vector<std::string> callsNamed(const std::string& prefix) const;

    WindowHandle hWnd() override;
    double width() override;
    double height() override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void show() override;
    void setAutoRedraw(bool on) override;
    PictureHandle picture() override;
    int scaleWidth() override;
    int scaleHeight() override;
    void paintPicture(PictureHandle picture, int x, int y, int width, int height) override;
    void setWindowState(WindowState state) override;
    void unload() override;
    double screenWidth() override;
    double screenHeight() override;
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    std::u16string text(Name box) override;
    void setText(Name box, std::u16string_view text) override;
    void setSelStart(Name box, std::int32_t start) override;
    void setSelLength(Name box, std::int32_t length) override;
    PictureHandle imagePicture(Name image) override;
    void setImagePicture(Name image, PictureHandle picture) override;
    RegionHandle CreateRectRgn(int left, int top, int right, int bottom) override;
    RegionHandle CreateEllipticRgn(int left, int top, int right, int bottom) override;
    RegionHandle CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                                    int cornerHeight) override;
    int CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode) override;
    bool DeleteObject(RegionHandle region) override;
    int SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw) override;
    bool ReleaseCapture() override;
    std::intptr_t SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) override;

    // Fixed, so that tests can expect it in logged calls.
    static constexpr WindowHandle kWindow = 0x1234;
    static constexpr PictureHandle kSkin = 77;

  private:
    // Logs the creating call with its new handle and counts the handle as live.
    RegionHandle newRegion(std::string call);
    RegionHandle nextRegion_ = 100;
};

// The name as it appears in the log.
const char* nameOf(Name name);

} // namespace glimmox::testing
