#pragma once

#include "EventSink.h"
#include "ImageControl.h"
#include "MainWindow.h"
#include "PictureTable.h"
#include "TextBox.h"
#include "platform/EventDispatcher.h"
#include "platform/WindowingServices.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace glimmox::win32 {

// The window built from its definition, and the services its handlers use, on user32 and gdi32.
class Win32Form : public WindowingServices, public EventSink {
  public:
    // Callers learn of a failed build through created(), so check it before raising the first
    // event.
    explicit Win32Form(const WindowDefinition& definition);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    // Whether the window and all its controls exist.
    bool created() const { return created_; }

    // Runs the handler bound to this event, if there is one. A handler's std::exception is shown
    // in the window's notice line, which goes once the same event has been handled through.
    void raise(Name source, Event event, const MouseArgs& args = {}) override;
    void pressLost(Name source) override;

    // The reference is into this object, so it must not outlive the form.
    MainWindow& window() { return window_; }
    WindowRef control(Name name) const;
    RegionHandle windowRegion() const { return windowRegion_; }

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
    // In user32 a region that was set successfully belongs to the system from then on; the caller
    // must neither change nor delete it.
    int SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw) override;

    bool ReleaseCapture() override;
    std::intptr_t SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) override;

  private:
    bool buildWindow(const WindowDefinition& definition);
    bool buildControl(const ControlDefinition& definition, int id);
    void orderTabStops(const WindowDefinition& definition);
    PixelRect toPixels(int left, int top, int width, int height);
    // The raw pointer carries no ownership; textBoxes_ holds the control.
    TextBox* textBox(Name name) const;
    ImageControl* image(Name name) const;
    void moveTo(int left, int top);

    // The order of these members matters: destruction runs in reverse, so the image controls and
    // text boxes go before the window, and the window before the picture table and the dispatcher.
    EventDispatcher dispatcher_;
    PictureTable pictures_;
    MainWindow window_;
    std::map<Name, std::unique_ptr<TextBox>> textBoxes_;
    std::map<Name, std::unique_ptr<ImageControl>> images_;
    PictureHandle windowPicture_ = kNoPicture;
    RegionHandle windowRegion_ = 0;
    // Starts false, so a form counts as not created until construction says otherwise.
    bool created_ = false;
};

} // namespace glimmox::win32
