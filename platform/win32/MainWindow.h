#pragma once

#include "ButtonMove.h"
#include "EventSink.h"
#include "Handles.h"
#include "NoticeLabel.h"
#include "PixelGeometry.h"
#include "RetainedCanvas.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace glimmox::win32 {

// The borderless top-level window: its background picture, the retained image that drawing goes
// into while AutoRedraw is on, the notice line, and the messages its children send it.
class MainWindow {
  public:
    explicit MainWindow(EventSink& sink);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    bool create(std::u16string_view caption, const PixelRect& place, BitmapRef picture);
    void destroy();
    WindowRef handle() const { return window_; }
    FontRef font() const { return font_; }
    NoticeLabel& notice() { return notice_; }

    // EN_CHANGE from the child with this id is the box's Change.
    void routeChanges(int controlId, Name box);
    // The control that has the focus whenever the window is activated, until the user moves it.
    void setFocusTarget(WindowRef control) { focus_ = control; }

    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    void paintPicture(BitmapRef picture, const PixelRect& target);
    // The retained image once there is one; before that the picture at its own size over the
    // button face colour.
    void paintBackground(DeviceContextRef dc) const;

    std::intptr_t handleMessage(WindowRef window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

  private:
    void paint();
    void paintDefaultBackground(DeviceContextRef dc) const;
    void command(std::uintptr_t wParam);
    void activated(std::uintptr_t wParam);
    std::intptr_t colourStatic(std::uintptr_t wParam, std::intptr_t lParam);
    bool handleMouse(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void cancelChildPress();

    EventSink& sink_;
    WindowRef window_ = nullptr;
    FontRef font_ = nullptr;
    BitmapRef picture_ = nullptr;
    RetainedCanvas retained_;
    bool autoRedraw_ = false;
    WindowRef focus_ = nullptr;
    NoticeLabel notice_;
    std::map<int, Name> changeSources_;
    int pressButton_ = 0; // the button of the press being handled, while it is
    ButtonMove move_;
};

} // namespace glimmox::win32
