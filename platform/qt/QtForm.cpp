#include "QtForm.h"

#include "Accessibility.h"
#include "Conversions.h"
#include "FormWindow.h"
#include "ImageControl.h"
#include "TextBox.h"
#include "X11Pointer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <exception>

namespace glimmox::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// What CombineRgn and SetWindowRgn answer, as gdi32 and user32 number it.
constexpr int kRegionError = 0;
constexpr int kNullRegion = 1;
constexpr int kComplexRegion = 3;

// Mouse buttons and shift state as the handlers' arguments number them.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

const char* assetPath(Asset asset)
{
    switch (asset) {
    case Asset::Skin: return ":/assets/skin.bmp";
    case Asset::CloseNormal: return ":/assets/close_normal.bmp";
    case Asset::ClosePressed: return ":/assets/close_pressed.bmp";
    case Asset::MinNormal: return ":/assets/min_normal.bmp";
    case Asset::MinPressed: return ":/assets/min_pressed.bmp";
    case Asset::None: break;
    }
    return nullptr;
}

// The pictures are the program's own and their formats known: reading them by name asks no image
// plugin, where reading by file name alone loads every plugin installed to ask each of them.
QPixmap readPicture(const char* path)
{
    const QString name = QString::fromLatin1(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const char* path :
         {":/assets/glimmox-16.png", ":/assets/glimmox-32.png", ":/assets/glimmox-48.png"})
        icon.addPixmap(readPicture(path));
    return icon;
}

MouseArgs toMouseArgs(const QMouseEvent* event)
{
    MouseArgs args;
    const Qt::MouseButton b = event->button();
    args.button = b == Qt::LeftButton     ? kLeftButton
                  : b == Qt::RightButton  ? kRightButton
                  : b == Qt::MiddleButton ? kMiddleButton
                                          : 0;
    const Qt::KeyboardModifiers m = event->modifiers();
    args.shift = (m & Qt::ShiftModifier ? kShiftMask : 0) |
                 (m & Qt::ControlModifier ? kCtrlMask : 0) | (m & Qt::AltModifier ? kAltMask : 0);
    args.x = static_cast<float>(event->position().x());
    args.y = static_cast<float>(event->position().y());
    return args;
}

// X numbers the middle button 2 and the right one 3.
int xButton(Qt::MouseButton button)
{
    return button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
}

int toInt(double value)
{
    return static_cast<int>(std::nearbyint(value)); // halves to even
}

} // namespace

QtForm::QtForm(const WindowDefinition& definition)
    : dispatcher_(definition.bindings), window_(new FormWindow)
{
    InstallAccessibility();
    buildWindow(definition);
}

QtForm::~QtForm()
{
    delete window_;
}

void QtForm::buildWindow(const WindowDefinition& definition)
{
    window_->setWindowTitle(toQString(definition.caption));
    setIconAfterFirstFrame();
    const QRect place =
        toPixels(definition.left, definition.top, definition.width, definition.height);
    window_->move(place.topLeft());
    window_->setFixedSize(place.size());
    windowPicture_ = loadPicture(definition.picture);
    window_->setPicture(pictures_.empty() ? QPixmap() : pictures_.at(windowPicture_ - 1));
    window_->onMousePress([this](QMouseEvent* event) {
        pressGlobal_ = event->globalPosition().toPoint();
        pressScreen_ = event->globalPosition();
        pressButton_ = event->button();
        raise(Name::MainWin, Event::MouseDown, toMouseArgs(event));
    });

    for (const ControlDefinition& control : definition.controls)
        buildControl(control);

    const std::vector<Name> tabbed = TabOrder(definition);
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(control(tabbed[i - 1]), control(tabbed[i]));
    if (!tabbed.empty())
        control(tabbed.front())->setFocus();
}

void QtForm::buildControl(const ControlDefinition& definition)
{
    QWidget* widget = nullptr;
    const Name name = definition.name;
    if (definition.kind == ControlKind::TextBox) {
        auto* box = new TextBox(window_);
        box->setReadOnly(definition.locked);
        QObject::connect(box, &QLineEdit::textChanged,
                         [this, name] { raise(name, Event::Change); });
        box->onClick([this, name] { raise(name, Event::Click); });
        widget = box;
    } else {
        auto* image = new ImageControl(window_);
        wireMouse(name, image);
        widget = image;
        controls_[name] = widget;
        setImagePicture(name, loadPicture(definition.picture));
    }
    widget->setGeometry(
        toPixels(definition.left, definition.top, definition.width, definition.height));
    widget->setAccessibleName(toQString(definition.accessibleName));
    widget->setVisible(definition.visible);
    controls_[name] = widget;
}

// A press taken away from the control puts back the picture it showed before the press, and
// nothing acts. One control is pressed at a time: a press on another takes the first one's away.
void QtForm::wireMouse(Name name, ImageControl* image)
{
    image->onMousePress([this, name](QMouseEvent* e) {
        if (ImageControl* previous = this->image(lastPressed_); previous && lastPressed_ != name)
            previous->cancelPress();
        lastPressed_ = name;
        shownBeforePress_[name] = imagePicture(name);
        raise(name, Event::MouseDown, toMouseArgs(e));
    });
    image->onMouseRelease(
        [this, name](QMouseEvent* e) { raise(name, Event::MouseUp, toMouseArgs(e)); });
    image->onPressLost([this, name] { setImagePicture(name, shownBeforePress_[name]); });
}

QRect QtForm::toPixels(int left, int top, int width, int height)
{
    const double tppX = twipsPerPixelX();
    const double tppY = twipsPerPixelY();
    return QRect(toInt(left / tppX), toInt(top / tppY), toInt(width / tppX), toInt(height / tppY));
}

namespace {

// Sets the window's icon once the window has painted its first frame.
class IconAfterFirstFrame : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Queued, so that the frame being painted reaches the screen first.
        auto* window = static_cast<QWidget*>(watched);
        QMetaObject::invokeMethod(
            window, [window] { window->setWindowIcon(applicationIcon()); }, Qt::QueuedConnection);
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

// The icon shows only in the desktop's task bar and switcher, so decoding its three sizes waits
// until the window is on the screen.
void QtForm::setIconAfterFirstFrame()
{
    window_->installEventFilter(new IconAfterFirstFrame(window_));
}

PictureHandle QtForm::loadPicture(Asset asset)
{
    const char* path = assetPath(asset);
    if (path == nullptr)
        return kNoPicture;
    pictures_.push_back(readPicture(path));
    return pictures_.size();
}

QWidget* QtForm::control(Name name) const
{
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

TextBox* QtForm::textBox(Name name) const
{
    return dynamic_cast<TextBox*>(control(name));
}

ImageControl* QtForm::image(Name name) const
{
    return dynamic_cast<ImageControl*>(control(name));
}

void QtForm::raise(Name source, Event event, const MouseArgs& args)
{
    if (!dispatcher_.raise(source, event, *this, args))
        return;
    if (dispatcher_.notice())
        window_->showNotice(QString::fromStdString(*dispatcher_.notice()));
    else
        window_->hideNotice();
}

WindowHandle QtForm::hWnd()
{
    return static_cast<WindowHandle>(window_->winId());
}

double QtForm::width()
{
    return window_->frameGeometry().width() * twipsPerPixelX();
}

double QtForm::height()
{
    return window_->frameGeometry().height() * twipsPerPixelY();
}

// The load sequence places the window on the primary screen, in twips from its top-left corner;
// that screen need not sit at the desktop's origin.
void QtForm::setLeft(double twips)
{
    const int origin = QGuiApplication::primaryScreen()->geometry().x();
    window_->move(origin + toInt(twips / twipsPerPixelX()), window_->y());
}

void QtForm::setTop(double twips)
{
    const int origin = QGuiApplication::primaryScreen()->geometry().y();
    window_->move(window_->x(), origin + toInt(twips / twipsPerPixelY()));
}

void QtForm::show()
{
    window_->show();
}

void QtForm::setAutoRedraw(bool on)
{
    window_->setAutoRedraw(on);
}

PictureHandle QtForm::picture()
{
    return windowPicture_;
}

int QtForm::scaleWidth()
{
    return window_->width();
}

int QtForm::scaleHeight()
{
    return window_->height();
}

void QtForm::paintPicture(PictureHandle picture, int x, int y, int width, int height)
{
    if (picture == kNoPicture || picture > pictures_.size())
        return;
    window_->paintPicture(pictures_[picture - 1], QRect(x, y, width, height));
}

void QtForm::setWindowState(WindowState state)
{
    if (state == WindowState::Minimized)
        window_->showMinimized();
    else
        window_->showNormal();
}

// Closing the last window ends the event loop; the widgets go when the form does.
void QtForm::unload()
{
    window_->close();
}

// The screen is the primary one, whichever screen the window's first place lies on.
double QtForm::screenWidth()
{
    return QGuiApplication::primaryScreen()->geometry().width() * twipsPerPixelX();
}

double QtForm::screenHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height() * twipsPerPixelY();
}

double QtForm::twipsPerPixelX()
{
    return kTwipsPerInch / window_->screen()->logicalDotsPerInchX();
}

double QtForm::twipsPerPixelY()
{
    return kTwipsPerInch / window_->screen()->logicalDotsPerInchY();
}

std::u16string QtForm::text(Name box)
{
    const TextBox* found = textBox(box);
    return found ? toU16(found->text()) : std::u16string();
}

void QtForm::setText(Name box, std::u16string_view text)
{
    if (TextBox* found = textBox(box))
        found->setText(toQString(text));
}

void QtForm::setSelStart(Name box, std::int32_t start)
{
    if (TextBox* found = textBox(box))
        found->setCursorPosition(std::clamp<int>(start, 0, static_cast<int>(found->text().size())));
}

void QtForm::setSelLength(Name box, std::int32_t length)
{
    TextBox* found = textBox(box);
    if (!found)
        return;
    const int start = found->hasSelectedText() ? found->selectionStart() : found->cursorPosition();
    const int room = static_cast<int>(found->text().size()) - start;
    found->setSelection(start, std::clamp<int>(length, 0, room));
}

PictureHandle QtForm::imagePicture(Name name)
{
    const auto found = imagePictures_.find(name);
    return found == imagePictures_.end() ? kNoPicture : found->second;
}

void QtForm::setImagePicture(Name name, PictureHandle picture)
{
    ImageControl* target = image(name);
    if (!target)
        return;
    imagePictures_[name] = picture;
    const bool known = picture != kNoPicture && picture <= pictures_.size();
    target->setPixmap(known ? pictures_[picture - 1] : QPixmap());
}

RegionHandle QtForm::CreateRectRgn(int left, int top, int right, int bottom)
{
    return regions_.create(QRegion(QRect(left, top, right - left, bottom - top)));
}

RegionHandle QtForm::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return regions_.create(QRegion(QRect(left, top, right - left, bottom - top), QRegion::Ellipse));
}

// A rectangle with corners rounded by an ellipse of the given size: two crossed rectangles and
// the four corner ellipses.
RegionHandle QtForm::CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                                        int cornerHeight)
{
    const int w = right - left;
    const int h = bottom - top;
    const int cw = std::clamp(cornerWidth, 0, std::max(w, 0));
    const int ch = std::clamp(cornerHeight, 0, std::max(h, 0));
    QRegion region(QRect(left + cw / 2, top, w - 2 * (cw / 2), h));
    region += QRect(left, top + ch / 2, w, h - 2 * (ch / 2));
    if (cw > 0 && ch > 0) {
        for (const QPoint corner : {QPoint(left, top), QPoint(right - cw, top),
                                    QPoint(left, bottom - ch), QPoint(right - cw, bottom - ch)})
            region += QRegion(QRect(corner, QSize(cw, ch)), QRegion::Ellipse);
    }
    return regions_.create(region);
}

int QtForm::CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    if (!regions_.contains(dest) || !regions_.contains(src1) || !regions_.contains(src2))
        return kRegionError;
    if (mode == kRgnCopy)
        regions_.set(dest, regions_.get(src1));
    else if (mode == kRgnOr)
        regions_.set(dest, regions_.get(src1).united(regions_.get(src2)));
    else
        return kRegionError;
    return regions_.get(dest).isEmpty() ? kNullRegion : kComplexRegion;
}

bool QtForm::DeleteObject(RegionHandle region)
{
    if (region == windowRegion_)
        return false; // the window owns it
    return regions_.release(region);
}

int QtForm::SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw)
{
    if (window != hWnd())
        return 0;
    if (windowRegion_ != 0)
        regions_.release(windowRegion_);
    windowRegion_ = regions_.contains(region) ? region : 0;
    if (windowRegion_ != 0)
        window_->setMask(regions_.get(windowRegion_));
    else
        window_->clearMask();
    if (redraw)
        window_->update();
    return 1;
}

bool QtForm::ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    X11UngrabPointer();
    return true;
}

std::intptr_t QtForm::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                   std::intptr_t)
{
    if (window == hWnd() && message == kWmNcLButtonDown && wParam == kHtCaption)
        startMove();
    return 0;
}

namespace {

// A real release that still reaches the window after a move was asked for came before the window
// manager took the pointer: the move is called off, or the manager would wait for the next click
// and take it for the end of the move. The next real press ends the watch.
class LateReleaseWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!event->spontaneous() ||
            (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress))
            return false;
        if (type == QEvent::MouseButtonRelease)
            X11CancelMove(static_cast<QWindow*>(watched));
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

// The desktop's own move where it has one, else the window follows the pointer itself. On X11
// the request carries the press's own place on the screen: Qt's idea of where a reparented
// window sits can be stale, and a move started from it jumps.
void QtForm::startMove()
{
    QWindow* native = window_->windowHandle();
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const bool moving = x11 ? X11StartMove(native, pressScreen_, xButton(pressButton_))
                            : native != nullptr && native->startSystemMove();
    if (moving && x11)
        native->installEventFilter(new LateReleaseWatch(native));
    if (moving)
        endPressAfterMove();
    else
        window_->followPointer();
}

// The window manager keeps the button's release, so the widgets are told the press is over.
void QtForm::endPressAfterMove()
{
    QMetaObject::invokeMethod(
        window_,
        [this] {
            QWindow* native = window_->windowHandle();
            if (native == nullptr)
                return;
            QMouseEvent release(QEvent::MouseButtonRelease, native->mapFromGlobal(pressGlobal_),
                                pressGlobal_, pressButton_, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(native, &release);
        },
        Qt::QueuedConnection);
}

} // namespace glimmox::qt
