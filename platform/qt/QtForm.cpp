#include "QtForm.h"

#include "Conversions.h"
#include "FormWindow.h"
#include "ImageControl.h"
#include "Pictures.h"
#include "SystemMove.h"
#include "TextBox.h"
#include "Translators.h"
#include "accessibility/Accessibility.h"
#include "platform/PictureBeforePress.h"
#include "platform/Twips.h"
#include "workarounds/ReleaseAfterSystemMove.h"
#include "workarounds/ScreenDensity.h"
#include "workarounds/X11GrabRelease.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace glimmox::qt {

namespace {

// Mouse buttons and shift state as the handlers' arguments number them.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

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
    SetIconAfterFirstFrame(window_);
    const QRect place =
        toPixels(definition.left, definition.top, definition.width, definition.height);
    window_->move(place.topLeft());
    window_->setFixedSize(place.size());
    windowPicture_ = loadPicture(definition.picture);
    window_->setPicture(pictures_.empty() ? QPixmap() : pictures_.at(windowPicture_ - 1));
    QObject::connect(window_, &FormWindow::pressed, [this](QMouseEvent* event) {
        pressGlobal_ = event->globalPosition().toPoint();
        pressScreen_ = event->globalPosition();
        pressButton_ = event->button();
        pressByTouch_ = event->device() != nullptr &&
                        event->device()->type() == QInputDevice::DeviceType::TouchScreen;
        raise(Name::MainWin, Event::MouseDown, toMouseArgs(event));
    });
    QObject::connect(window_, &FormWindow::touchCancelled, [this] {
        if (ImageControl* pressed = image(lastPressed_))
            pressed->cancelPress();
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
        // The bridge first: Qt runs slots in the order they were connected, so what is left to tell
        // of this box's change is queued before what is left of the change it causes (the other
        // box's new text), and assistive technology hears of a change before its consequence.
        FollowTextChanges(*box);
        QObject::connect(box, &QLineEdit::textChanged,
                         [this, name] { raise(name, Event::Change); });
        QObject::connect(box, &TextBox::clicked, [this, name] { raise(name, Event::Click); });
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
    if (definition.accessibleName)
        widget->setAccessibleName(Translate(*definition.accessibleName));
    widget->setVisible(definition.visible);
    controls_[name] = widget;
}

// A press taken away from the control puts back the picture it showed before the press, as the
// program remembers it, and nothing acts. One control is pressed at a time: a press on another
// takes the first one's away.
void QtForm::wireMouse(Name name, ImageControl* image)
{
    QObject::connect(image, &ImageControl::pressed, [this, name](QMouseEvent* e) {
        if (ImageControl* previous = this->image(lastPressed_); previous && lastPressed_ != name)
            previous->cancelPress();
        lastPressed_ = name;
        raise(name, Event::MouseDown, toMouseArgs(e));
    });
    QObject::connect(image, &ImageControl::released,
                     [this, name](QMouseEvent* e) { raise(name, Event::MouseUp, toMouseArgs(e)); });
    QObject::connect(image, &ImageControl::pressLost,
                     [this, name] { ShowPictureBeforePress(*this, name); });
}

QRect QtForm::toPixels(int left, int top, int width, int height)
{
    const double tppX = twipsPerPixelX();
    const double tppY = twipsPerPixelY();
    return QRect(TwipsToPixels(left, tppX), TwipsToPixels(top, tppY), TwipsToPixels(width, tppX),
                 TwipsToPixels(height, tppY));
}

PictureHandle QtForm::loadPicture(Asset asset)
{
    if (asset == Asset::None)
        return kNoPicture;
    pictures_.push_back(ReadAsset(asset));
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
    if (dispatcher_.message())
        window_->showNotice(Translate(*dispatcher_.message()), control(source));
    else if (dispatcher_.notice())
        window_->showNotice(QString::fromStdString(*dispatcher_.notice()), control(source));
    else
        window_->hideNotice();
}

// The handle names the window without making its native window: made before the load sequence
// places it, the native window would be mapped from its first place and moved on its way to the
// screen, and openbox now and then leaves the toolkit believing it sits at 0,0.
WindowHandle QtForm::hWnd()
{
    return reinterpret_cast<WindowHandle>(window_);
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
    window_->move(origin + TwipsToPixels(twips, twipsPerPixelX()), window_->y());
}

void QtForm::setTop(double twips)
{
    const int origin = QGuiApplication::primaryScreen()->geometry().y();
    window_->move(window_->x(), origin + TwipsToPixels(twips, twipsPerPixelY()));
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
    return kTwipsPerInch / ScreenDensity(window_->screen()).width();
}

double QtForm::twipsPerPixelY()
{
    return kTwipsPerInch / ScreenDensity(window_->screen()).height();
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
    return regions_.createRect(left, top, right, bottom);
}

RegionHandle QtForm::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return regions_.createEllipse(left, top, right, bottom);
}

RegionHandle QtForm::CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                                        int cornerHeight)
{
    return regions_.createRoundRect(left, top, right, bottom, cornerWidth, cornerHeight);
}

int QtForm::CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    return regions_.combine(dest, src1, src2, mode);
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
    LetGoOfX11PointerGrab();
    return true;
}

std::intptr_t QtForm::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                   std::intptr_t)
{
    if (window == hWnd() && message == kWmNcLButtonDown && wParam == kHtCaption)
        startMove();
    return 0;
}

// The desktop's own move where it has one, else the window follows the pointer itself.
void QtForm::startMove()
{
    if (StartSystemMove(window_->windowHandle(), pressScreen_, pressButton_, pressByTouch_))
        EndPressAfterSystemMove(window_, pressGlobal_, pressButton_);
    else
        window_->followPointer();
}

} // namespace glimmox::qt
