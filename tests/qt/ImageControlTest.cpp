#include "platform/qt/ImageControl.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"
#include "tests/support/CountingButtons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

using namespace glimmox;
using glimmox::qt::ImageControl;
using glimmox::qt::QtForm;
using glimmox::testing::acted;
using glimmox::testing::countingDefinition;

namespace {

// Longer than an assistive click holds the button down.
constexpr int kPastAClickMs = 400;

ImageControl* image(const QtForm& form, Name name)
{
    return static_cast<ImageControl*>(form.control(name));
}

// A press or release as the window system delivers it: the button that changed, and every
// button held once it has.
void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF centre = QRectF(target->rect()).center();
    QMouseEvent event(type, centre, target->mapToGlobal(centre), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The window system's word that the window is shown, or no longer is (Qt's Wayland plugin says
// so while the compositor leaves a frame unanswered). The offscreen plugin always has its
// windows exposed, so the toolkit's flag is set by hand.
void exposeAs(QWindow* native, bool exposed)
{
    qt_window_private(native)->exposed = exposed;
    QExposeEvent expose(exposed ? QRegion(QRect(QPoint(), native->size())) : QRegion());
    QCoreApplication::sendEvent(native, &expose);
}

Qt::MouseButton buttonOf(QChar step)
{
    switch (step.toLower().unicode()) {
    case u'l': return Qt::LeftButton;
    case u'r': return Qt::RightButton;
    default: return Qt::MiddleButton;
    }
}

// The pictures a form shows, by name.
class Pictures {
  public:
    explicit Pictures(const QtForm& form) : form_(form)
    {
        names_ = {{image(form, Name::Min)->pixmap().cacheKey(), "min"},
                  {image(form, Name::MinHolder)->pixmap().cacheKey(), "min pressed"},
                  {image(form, Name::CloseB)->pixmap().cacheKey(), "close"},
                  {image(form, Name::CloseHolder)->pixmap().cacheKey(), "close pressed"}};
    }

    QString of(Name name) const
    {
        const QPixmap& pixmap = image(form_, name)->pixmap();
        return pixmap.isNull() ? QStringLiteral("none") : names_.at(pixmap.cacheKey());
    }

  private:
    const QtForm& form_;
    std::map<qint64, QString> names_;
};

} // namespace

class ImageControlTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { acted.clear(); }
    void aChordIsOnePressThatActsOnceAtTheLastRelease_data();
    void aChordIsOnePressThatActsOnceAtTheLastRelease();
    void aPressWhoseReleaseWentElsewhereIsLostAndTheNextOneActs();
    void aPressUnderAHiddenControlIsLost();
    void aPressOutlastsAMomentUnexposedAfterARestoreTheDesktopNeverTold();
    void anAssistiveClickDuringAHeldPressJoinsIt();
    void aHeldPressJoinsAnAssistiveClick();
    void aTouchActsAsAPressAndTheDesktopsCancelTakesItBack_data();
    void aTouchActsAsAPressAndTheDesktopsCancelTakesItBack();
    void aPressLandsOnTheControlWhosePixelItIsIn_data();
    void aPressLandsOnTheControlWhosePixelItIsIn();
};

void ImageControlTest::aChordIsOnePressThatActsOnceAtTheLastRelease_data()
{
    // Steps: L, R, M press the left, right and middle buttons; l, r, m release them.
    QTest::addColumn<Name>("button");
    QTest::addColumn<QString>("steps");
    const std::pair<const char*, Name> buttons[] = {{"minimise", Name::Min},
                                                    {"close", Name::CloseB}};
    const std::pair<const char*, const char*> chords[] = {
        {"left held, right clicked", "LRrl"},
        {"left held, middle clicked", "LMml"},
        {"right held, left clicked", "RLlr"},
        {"left then right, left let go first", "LRlr"},
        {"all three", "LRMrml"},
    };
    for (const auto& [buttonName, button] : buttons)
        for (const auto& [chordName, steps] : chords)
            QTest::addRow("%s, %s", buttonName, chordName) << button << QString(steps);
}

void ImageControlTest::aChordIsOnePressThatActsOnceAtTheLastRelease()
{
    QFETCH(Name, button);
    QFETCH(QString, steps);
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    const Pictures pictures(form);
    const QString normal = button == Name::Min ? "min" : "close";
    const QString pressed = normal + " pressed";
    QWidget* target = form.control(button);
    Qt::MouseButtons held;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QCOMPARE(acted[button], 0);
        const Qt::MouseButton changed = buttonOf(steps[i]);
        const bool down = steps[i].isUpper();
        held = down ? (held | changed) : (held & ~changed);
        send(target, down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, changed, held);
        if (i + 1 < steps.size())
            QCOMPARE(pictures.of(button), pressed);
    }
    QCOMPARE(acted[button], 1);
    QCOMPARE(pictures.of(button), normal);
    QCOMPARE(pictures.of(Name::TempHolder), normal);
}

// The release was taken by someone else (the system, another window): the next press finds the
// left button up, and the press it started is over without acting.
void ImageControlTest::aPressWhoseReleaseWentElsewhereIsLostAndTheNextOneActs()
{
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    const Pictures pictures(form);
    QWidget* min = form.control(Name::Min);
    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(min, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QCOMPARE(acted[Name::Min], 0);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min pressed"));
    QCOMPARE(pictures.of(Name::TempHolder), QStringLiteral("min"));
    send(min, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 1);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
}

void ImageControlTest::aPressUnderAHiddenControlIsLost()
{
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    const Pictures pictures(form);
    QWidget* min = form.control(Name::Min);
    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    form.window()->hide();
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
    form.window()->show();
    send(min, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 0);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));

    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(min, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 1);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
}

// A Wayland desktop never says whether a window is minimised: the toolkit asks it to minimise,
// then reports the window restored at once, with no minimised state to come from. The window
// must come back whole. Else the toolkit holds its controls as hidden by the minimising, and
// hides them again whenever the compositor leaves a frame unanswered for a moment: a press held
// on Minimise across such a moment would be taken back.
void ImageControlTest::aPressOutlastsAMomentUnexposedAfterARestoreTheDesktopNeverTold()
{
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    const Pictures pictures(form);
    QWindow* native = form.window()->windowHandle();
    QWidget* min = form.control(Name::Min);
    form.window()->showMinimized();
    QCoreApplication::processEvents();
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        native, Qt::WindowNoState, Qt::WindowNoState);
    exposeAs(native, true);

    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    exposeAs(native, false);
    exposeAs(native, true);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min pressed"));
    send(min, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 1);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
}

void ImageControlTest::anAssistiveClickDuringAHeldPressJoinsIt()
{
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    const Pictures pictures(form);
    QWidget* min = form.control(Name::Min);
    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    image(form, Name::Min)->click();
    QTest::qWait(kPastAClickMs);
    QCOMPARE(acted[Name::Min], 0);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min pressed"));
    QCOMPARE(pictures.of(Name::TempHolder), QStringLiteral("min"));
    send(min, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 1);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
}

void ImageControlTest::aHeldPressJoinsAnAssistiveClick()
{
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    const Pictures pictures(form);
    QWidget* min = form.control(Name::Min);
    image(form, Name::Min)->click();
    send(min, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QTest::qWait(kPastAClickMs);
    QCOMPARE(acted[Name::Min], 0);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min pressed"));
    send(min, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(acted[Name::Min], 1);
    QCOMPARE(pictures.of(Name::Min), QStringLiteral("min"));
}

void ImageControlTest::aTouchActsAsAPressAndTheDesktopsCancelTakesItBack_data()
{
    QTest::addColumn<Name>("button");
    QTest::addColumn<QString>("end");
    for (const QString end : {"lifted", "cancelled", "slid off, then lifted"}) {
        QTest::addRow("minimise, %s", qPrintable(end)) << Name::Min << end;
        QTest::addRow("close, %s", qPrintable(end)) << Name::CloseB << end;
    }
}

// A finger on a button shows its pressed picture and acts when lifted; a touch the desktop takes
// back (for a gesture of its own), or a finger slid off the button before its lift, puts the
// picture back and acts not at all, though Qt ends the mouse press it made of the touch with a
// release.
void ImageControlTest::aTouchActsAsAPressAndTheDesktopsCancelTakesItBack()
{
    QFETCH(Name, button);
    QFETCH(QString, end);
    static QPointingDevice* screen = QTest::createTouchDevice();
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    const Pictures pictures(form);
    const QString normal = button == Name::Min ? "min" : "close";
    QWindow* native = form.window()->windowHandle();
    QWidget* target = form.control(button);
    const QPoint at = target->mapTo(form.window(), target->rect().center());

    QTest::touchEvent(native, screen).press(0, at, native);
    QCOMPARE(pictures.of(button), normal + " pressed");
    if (end == "cancelled") {
        QWindowSystemInterface::handleTouchCancelEvent(native, screen);
        QCoreApplication::processEvents();
    } else if (end == "lifted") {
        QTest::touchEvent(native, screen).release(0, at, native);
    } else {
        const QPoint off = at + QPoint(0, target->height());
        QTest::touchEvent(native, screen).move(0, off, native);
        QTest::touchEvent(native, screen).release(0, off, native);
    }
    QCOMPARE(acted[button], end == "lifted" ? 1 : 0);
    QCOMPARE(pictures.of(button), normal);
}

void ImageControlTest::aPressLandsOnTheControlWhosePixelItIsIn_data()
{
    // Where, from the button's top-left or bottom-right corner pixel, in window pixels.
    QTest::addColumn<Name>("button");
    QTest::addColumn<bool>("fromTopLeft");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("presses");
    const std::pair<const char*, Name> buttons[] = {{"minimise", Name::Min},
                                                    {"close", Name::CloseB}};
    for (const auto& [name, button] : buttons) {
        QTest::addRow("%s, left half of the pixel before it", name)
            << button << true << QPointF(-0.75, 0) << false;
        QTest::addRow("%s, right half of the pixel before it", name)
            << button << true << QPointF(-0.5, 0) << false;
        QTest::addRow("%s, lower half of the pixel above it", name)
            << button << true << QPointF(0, -0.5) << false;
        QTest::addRow("%s, its first pixel", name) << button << true << QPointF(0, 0) << true;
        QTest::addRow("%s, right half of its last column", name)
            << button << false << QPointF(0.5, 0) << true;
        QTest::addRow("%s, lower right of its last pixel", name)
            << button << false << QPointF(0.75, 0.5) << true;
        QTest::addRow("%s, the pixel after it", name) << button << false << QPointF(1, 0) << false;
    }
}

// A window pixel drawn as two by two of the screen's gives the pointer half-pixel places; the
// pixel a place lies in decides which control it presses, as the pictures show it.
void ImageControlTest::aPressLandsOnTheControlWhosePixelItIsIn()
{
    QFETCH(Name, button);
    QFETCH(bool, fromTopLeft);
    QFETCH(QPointF, offset);
    QFETCH(bool, presses);
    // Far enough apart that no two presses make a double click.
    static ulong timestamp = 0;
    QtForm form(countingDefinition());
    form.raise(Name::MainWin, Event::Load);
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    const Pictures pictures(form);
    const QString normal = button == Name::Min ? "min" : "close";
    QWindow* native = form.window()->windowHandle();
    QWidget* target = form.control(button);
    const QRect box(target->mapTo(form.window(), QPoint(0, 0)), target->size());
    const QPointF at = QPointF(fromTopLeft ? box.topLeft() : box.bottomRight()) + offset;
    const QPointF global = at + QPointF(native->position());

    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        native, timestamp += 10000, at, global, Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    QCOMPARE(pictures.of(button), presses ? normal + " pressed" : normal);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        native, timestamp += 10, at, global, Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    QCOMPARE(acted[button], presses ? 1 : 0);
}

QTEST_MAIN(ImageControlTest)
#include "ImageControlTest.moc"
