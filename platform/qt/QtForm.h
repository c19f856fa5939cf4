/*
 * Puts a form's window, controls, pictures and regions behind the WindowingServices interface, on
 * Qt Widgets. RunForms constructs the form once the QApplication exists, because widgets need one,
 * then raises Load and enters the event loop. Pictures and regions cross the interface as plain
 * handles, which the form turns back into Qt objects through its own tables.
 */
#pragma once

#include "RegionTable.h"
#include "platform/EventDispatcher.h"
#include "platform/WindowingServices.h"

#include <QPixmap>

#include <map>
#include <vector>

class QMouseEvent;
class QWidget;

namespace glimmox::qt {

class FormWindow;
class ImageControl;
class TextBox;

// The window built from its definition, and the services its handlers use, on Qt Widgets.
class QtForm : public WindowingServices {
  public:
    explicit QtForm(const WindowDefinition& definition);
    ~QtForm() override;
    // A copy would share the raw widget pointers held below, so copying is ruled out.
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    // Runs the handler bound to this event, if there is one.
    void raise(Name source, Event event, const MouseArgs& args = {});

    FormWindow* window() const { return window_; }
    QWidget* control(Name name) const;
    // A region counts from its creation until its release, so a figure that keeps growing over
    // repeated work is a leak.
    std::size_t liveRegions() const { return regions_.liveCount(); }
    RegionHandle windowRegion() const { return windowRegion_; }
    // Returns a copy: changing it leaves the region in the table as it was.
    QRegion region(RegionHandle handle) const { return regions_.get(handle); }

    WindowHandle hWnd() override;
    double width() override;
    double height() override;
    // An inch has 1440 twips, so at 96 pixels per inch a pixel is 15 twips and 300 twips are 20
    // pixels.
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

  private:
    void buildWindow(const WindowDefinition& definition);
    void buildControl(const ControlDefinition& control);
    void wireMouse(Name name, ImageControl* image);
    QRect toPixels(int left, int top, int width, int height);
    PictureHandle loadPicture(Asset asset);
    TextBox* textBox(Name name) const;
    ImageControl* image(Name name) const;
    void startMove();

    EventDispatcher dispatcher_;
    // Has no default value, so the constructor must set it before anything reads it.
    FormWindow* window_;
    std::map<Name, QWidget*> controls_;
    std::map<Name, PictureHandle> imagePictures_;
    Name lastPressed_ = Name::MainWin;
    // Entries must keep their places: handle 3 names pictures_[2], and erasing an earlier entry
    // would make it name another picture.
    std::vector<QPixmap> pictures_; // a picture's handle is its index plus one
    PictureHandle windowPicture_ = kNoPicture;
    RegionTable regions_;
    // 0 stands for no region, as RegionTable numbers its handles from 1.
    RegionHandle windowRegion_ = 0;
    QPoint pressGlobal_;
    // At a factor of 1.5, device pixel 101 is 67.33 here; rounded to 67 it would scale back to
    // 100.5.
    QPointF pressScreen_; // unrounded, for the scale
    Qt::MouseButton pressButton_ = Qt::LeftButton;
    bool pressByTouch_ = false; // the press Qt made of a finger's touch
};

} // namespace glimmox::qt
