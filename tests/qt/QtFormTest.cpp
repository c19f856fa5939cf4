/*
 * Drives real QtForm objects built from MainWinDefinition() and checks what a user meets: layout,
 * typing, focus, shape, pictures, closing and spoken names. Each test body makes its own form, so
 * the only state that outlives a test is the list the recording handlers fill. A new form is
 * hidden; tests that need the shape, background or running window raise Load first, while others
 * call show() or work on the hidden form. Widgets are looked up by Name, and input is sent to them
 * as simulated Qt events. Expected positions are pixels at 96 dots per inch.
 */
#include "platform/qt/QtForm.h"
#include "app/MainWinDefinition.h"
#include "app/ShapeOutline.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageControl.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <vector>

using namespace glimmox;
using glimmox::qt::QtForm;

namespace {

// Events that reached a handler, for definitions whose handlers only record.
std::vector<std::pair<Name, Event>> raised;

// A handler is told neither its source nor its event, so both are fixed as template arguments, and
// each binding gets an instantiation of its own.
template <Name source, Event event> void record(WindowingServices&, const MouseArgs&)
{
    raised.emplace_back(source, event);
}

// Gives null for a control that is not a line edit. Callers use the result unchecked, so pass only
// InputBox or OutputBox.
QLineEdit* box(const QtForm& form, Name name)
{
    return qobject_cast<QLineEdit*>(form.control(name));
}

// The cast is unchecked: pass only the names of picture controls, that is Min, CloseB and the
// three holders.
qt::ImageControl* image(const QtForm& form, Name name)
{
    return static_cast<qt::ImageControl*>(form.control(name));
}

// geometry() is in the parent's coordinates, so the point can be used for a press on the window
// itself, even where the control is hidden.
QPoint centreOf(const QtForm& form, Name name)
{
    return form.control(name)->geometry().center();
}

} // namespace

class QtFormTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsSitWhereTheDefinitionPutsThem_data();
    void controlsSitWhereTheDefinitionPutsThem();
    void startsHiddenWithEmptyBoxesAndHiddenHolders();
    void focusStartsInInputBoxAndTabGoesToOutputBox();
    void typingEditingAndPastingAreMirrored();
    void outputBoxIsReadOnly();
    void clickOnOutputBoxSelectsAllAndChangesNoText();
    void tooLongTextKeepsRunningAndShowsANotice();
    void loadLeavesOnlyTheOutlineAliveAndOwnedByTheWindow();
    void outlineContains_data();
    void outlineContains();
    void loadPaintsTheSkinStretchedOverTheClientArea();
    void iconComesOnceTheWindowIsShown();
    void pressOnAHiddenHolderReachesTheBackground();
    void buttonSequencesOnRealImages_data();
    void buttonSequencesOnRealImages();
    void minButtonShowsPressedPictureThenMinimises();
    void closeButtonUnloadsTheWindow();
    void screenReadersCanNameEveryControl_data();
    void screenReadersCanNameEveryControl();
};

void QtFormTest::controlsSitWhereTheDefinitionPutsThem_data()
{
    QTest::addColumn<Name>("name");
    QTest::addColumn<QRect>("place");
    // The boxes end at x 235 (34 + 201), level with CloseB's right edge (219 + 16).
    QTest::newRow("InputBox") << Name::InputBox << QRect(34, 30, 201, 21);
    QTest::newRow("OutputBox") << Name::OutputBox << QRect(34, 54, 201, 21);
    QTest::newRow("Min") << Name::Min << QRect(201, 10, 16, 14);
    QTest::newRow("CloseB") << Name::CloseB << QRect(219, 10, 16, 14);
    QTest::newRow("MinHolder") << Name::MinHolder << QRect(16, 16, 16, 14);
    QTest::newRow("CloseHolder") << Name::CloseHolder << QRect(40, 8, 16, 14);
    // Spans x 24 to 40 and y 8 to 24, so it overlaps both other holders; this doesn't show, as all
    // three stay hidden.
    QTest::newRow("TempHolder") << Name::TempHolder << QRect(24, 8, 17, 17);
}

void QtFormTest::controlsSitWhereTheDefinitionPutsThem()
{
    QFETCH(Name, name);
    QFETCH(QRect, place);
    QtForm form(MainWinDefinition());
    // The expected rectangles hold only at 15 twips a pixel (1440 / 96). Checked first, so that a
    // run at another density fails here and not on a puzzling rectangle.
    QCOMPARE(form.twipsPerPixelX(), 15.0);
    QCOMPARE(form.window()->size(), QSize(269, 106));
    QCOMPARE(form.window()->windowTitle(), QStringLiteral("Glimmox"));
    QCOMPARE(form.control(name)->geometry(), place);
}

void QtFormTest::startsHiddenWithEmptyBoxesAndHiddenHolders()
{
    QtForm form(MainWinDefinition());
    QVERIFY(form.window()->isHidden());
    QVERIFY(box(form, Name::InputBox)->text().isEmpty());
    QVERIFY(box(form, Name::OutputBox)->text().isEmpty());
    // isHidden() is true only for a widget that is itself hidden. isVisible() would prove nothing,
    // being false for every child of a window not yet shown.
    for (Name holder : {Name::MinHolder, Name::CloseHolder, Name::TempHolder})
        QVERIFY(form.control(holder)->isHidden());
    QVERIFY(image(form, Name::TempHolder)->pixmap().isNull());
    QCOMPARE(image(form, Name::Min)->pixmap().size(), QSize(16, 14));
}

void QtFormTest::focusStartsInInputBoxAndTabGoesToOutputBox()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    form.window()->activateWindow();
    // focusWidget() is null until the window is active, so the focus checks have to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    QCOMPARE(QApplication::focusWidget(), form.control(Name::InputBox));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.control(Name::OutputBox));
    // Tab from the last box wraps round to the first, which shows that the picture buttons are no
    // stops on the way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.control(Name::InputBox));
    QCOMPARE(form.control(Name::Min)->focusPolicy(), Qt::NoFocus);
}

void QtFormTest::typingEditingAndPastingAreMirrored()
{
    QtForm form(MainWinDefinition());
    QLineEdit* input = box(form, Name::InputBox);
    QLineEdit* output = box(form, Name::OutputBox);

    QTest::keyClicks(input, QStringLiteral("abc"));
    QCOMPARE(output->text(), QStringLiteral("cba"));
    // With the cursor after "a", typing XY makes "aXYbc" and leaves the cursor after the Y; the
    // next insert therefore gives "aXYpastedbc".
    input->setCursorPosition(1);
    QTest::keyClicks(input, QStringLiteral("XY"));
    QCOMPARE(output->text(), QStringLiteral("cbYXa"));
    input->insert(QStringLiteral("pasted"));
    QCOMPARE(output->text(), QStringLiteral("cbdetsapYXa"));
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QCOMPARE(output->text(), QString());
    // The reversal goes by UTF-16 units, not characters: a, D83D, DE00 becomes DE00, D83D, a,
    // which splits the pair into two lone surrogates. The expected text is built from raw units
    // for that reason.
    input->setText(QString::fromUtf16(u"a\U0001F600"));
    QCOMPARE(output->text(), QString::fromUtf16(std::u16string{0xDE00, 0xD83D, u'a'}.c_str()));
}

void QtFormTest::outputBoxIsReadOnly()
{
    QtForm form(MainWinDefinition());
    QTest::keyClicks(box(form, Name::InputBox), QStringLiteral("ab"));
    QLineEdit* output = box(form, Name::OutputBox);
    // Keys sent straight to the output box try to insert, delete and cut; the mirrored "ba" must
    // outlast all three.
    QTest::keyClicks(output, QStringLiteral("zz"));
    QTest::keyClick(output, Qt::Key_Backspace);
    QTest::keyClick(output, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(output->text(), QStringLiteral("ba"));
}

void QtFormTest::clickOnOutputBoxSelectsAllAndChangesNoText()
{
    QtForm form(MainWinDefinition());
    QLineEdit* input = box(form, Name::InputBox);
    QLineEdit* output = box(form, Name::OutputBox);
    QTest::mouseClick(output, Qt::LeftButton);
    // Qt reports -1 when nothing is selected, and selecting all of an empty box selects nothing.
    QCOMPARE(output->selectionStart(), -1);
    QCOMPARE(output->cursorPosition(), 0);

    QTest::keyClicks(input, QStringLiteral("Hello, World"));
    QVERIFY2(!output->hasSelectedText(), "a change sets no selection");
    // A plain click would only move the cursor. Here all twelve characters must end up selected,
    // starting from 0, with the input box untouched.
    QTest::mouseClick(output, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(output->selectedText(), QStringLiteral("dlroW ,olleH"));
    QCOMPARE(output->selectionStart(), 0);
    QCOMPARE(input->text(), QStringLiteral("Hello, World"));
}

void QtFormTest::tooLongTextKeepsRunningAndShowsANotice()
{
    QtForm form(MainWinDefinition());
    QLineEdit* input = box(form, Name::InputBox);
    QLineEdit* output = box(form, Name::OutputBox);
    QTest::keyClicks(input, QStringLiteral("ok"));

    input->setText(QString(40000, QLatin1Char('a')));
    // QLineEdit cuts text at its maximum length, 32767 by default, so 40000 characters arriving
    // whole show that the form has raised the limit.
    QCOMPARE(input->text().size(), 40000);
    // When the reversal fails, the output keeps the last good result, here the one for "ok", and
    // the notice tells the user.
    QCOMPARE(output->text(), QStringLiteral("ko"));
    QVERIFY(form.window()->noticeShown());

    // The longest length tested that must still work. Its success also has to take the notice down
    // again.
    input->setText(QString(32767, QLatin1Char('b')));
    QCOMPARE(output->text().size(), 32767);
    QVERIFY(!form.window()->noticeShown());
}

void QtFormTest::loadLeavesOnlyTheOutlineAliveAndOwnedByTheWindow()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    QVERIFY(form.window()->isVisible());
    // Load may create other regions while it builds the outline, but they must be deleted by the
    // time it returns.
    QCOMPARE(form.liveRegions(), std::size_t{1});
    QVERIFY(form.windowRegion() != 0);
    QCOMPARE(form.window()->mask(), form.region(form.windowRegion()));
    // Once set on the window, the region belongs to it, so DeleteObject must refuse the handle.
    QVERIFY(!form.DeleteObject(form.windowRegion()));
}

void QtFormTest::outlineContains_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // This point lies on CloseB, which covers x 219 to 234 and y 10 to 23; without the tab, the
    // button would be cut off by the mask.
    QTest::newRow("in the tab, outside the ellipse") << QPoint(230, 12) << true;
    QTest::newRow("right of the tab") << QPoint(250, 12) << false;
    QTest::newRow("centre of the ellipse") << QPoint(135, 53) << true;
    QTest::newRow("top-left corner") << QPoint(2, 2) << false;
}

void QtFormTest::outlineContains()
{
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QtForm form(MainWinDefinition());
    // Built directly, without Load, so the outline is tested apart from its use as the window's
    // mask.
    const RegionHandle outline = BuildShapeRegion(form);
    QCOMPARE(form.region(outline).contains(point), inside);
}

void QtFormTest::loadPaintsTheSkinStretchedOverTheClientArea()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    const QImage background = form.window()->retained().toImage();
    QCOMPARE(background.size(), QSize(269, 106));
    // The point is within InputBox's place (x 34 to 234, y 30 to 50), but retained() is read, so
    // the white has to come from the painted background and not from the box.
    QCOMPARE(background.pixelColor(120, 40), QColor(Qt::white)); // a text well
    // Left of both boxes, which start at x 34, so this is the skin's body; the test asks only for
    // a bluish tone, not an exact colour.
    const QColor body = background.pixelColor(20, 53);
    QVERIFY(body != QColor(Qt::white));
    QVERIFY(body.blue() > body.red());
    QVERIFY2(background.pixelColor(135, 104) != form.window()->palette().window().color(),
             "the last row is skin, not the window's own colour");
}

void QtFormTest::iconComesOnceTheWindowIsShown()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    // The icon may arrive after the window is exposed, so this runs the event loop and retries
    // until it is there or the time runs out.
    QTRY_VERIFY(!form.window()->windowIcon().isNull());
    QCOMPARE(form.window()->windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

void QtFormTest::pressOnAHiddenHolderReachesTheBackground()
{
    WindowDefinition definition = MainWinDefinition();
    // Replaces all the program's own bindings, so the presses below do nothing but leave a record.
    definition.bindings = {
        {Name::MainWin, Event::MouseDown, record<Name::MainWin, Event::MouseDown>},
        {Name::Min, Event::MouseDown, record<Name::Min, Event::MouseDown>}};
    QtForm form(definition);
    form.window()->show();
    // The list is shared by the whole program; clearing it after show() leaves only what the
    // presses add.
    raised.clear();
    QTest::mousePress(form.window(), Qt::RightButton, {}, centreOf(form, Name::CloseHolder));
    QTest::mouseRelease(form.window(), Qt::RightButton, {}, centreOf(form, Name::CloseHolder));
    QTest::mousePress(form.control(Name::InputBox), Qt::LeftButton);
    QTest::mousePress(form.control(Name::Min), Qt::MiddleButton);
    // The press on InputBox must add nothing, neither as its own event nor as the window's. The
    // right and middle buttons count as presses too.
    const std::vector<std::pair<Name, Event>> expected{{Name::MainWin, Event::MouseDown},
                                                       {Name::Min, Event::MouseDown}};
    QVERIFY(raised == expected);
}

void QtFormTest::buttonSequencesOnRealImages_data()
{
    // Steps: m and c press Min and CloseB, M and C release them. Pictures: "min", "min pressed",
    // "close", "close pressed" or "none", for Min, CloseB and TempHolder afterwards.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("pictures");
    // A press saves the button's normal picture in TempHolder and then shows the pressed one; the
    // release puts the normal one back but leaves the copy in TempHolder.
    QTest::newRow("min held") << "m" << QStringList{"min pressed", "close", "min"};
    QTest::newRow("min clicked") << "mM" << QStringList{"min", "close", "min"};
    QTest::newRow("close held") << "c" << QStringList{"min", "close pressed", "close"};
    // If the second press saved the picture again, TempHolder would hold "min pressed" and the
    // release would leave Min looking held.
    QTest::newRow("second press on a held button") << "mmM" << QStringList{"min", "close", "min"};
    // One TempHolder serves both buttons: pressing CloseB replaces Min's saved picture with
    // "close", yet Min must end as "min".
    QTest::newRow("other button pressed while one is held")
        << "mcM" << QStringList{"min", "close pressed", "close"};
    // TempHolder is still empty here, so a release that copied it blindly would wipe Min's
    // picture.
    QTest::newRow("release with no press") << "M" << QStringList{"min", "close", "none"};
    // TempHolder still holds "min" from the earlier click, and this stray release must not put it
    // on CloseB.
    QTest::newRow("release with no press after min was used")
        << "mMC" << QStringList{"min", "close", "min"};
}

void QtFormTest::buttonSequencesOnRealImages()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, pictures);
    QtForm form(MainWinDefinition());
    form.window()->show();
    // Copies of a QPixmap share its cache key, so a picture can be recognised after it moves to
    // another control. The map must be filled before the first step, while each control still has
    // its own picture.
    const std::map<qint64, QString> names{
        {image(form, Name::Min)->pixmap().cacheKey(), "min"},
        {image(form, Name::MinHolder)->pixmap().cacheKey(), "min pressed"},
        {image(form, Name::CloseB)->pixmap().cacheKey(), "close"},
        {image(form, Name::CloseHolder)->pixmap().cacheKey(), "close pressed"}};
    const auto shown = [&](Name name) {
        const QPixmap& pixmap = image(form, name)->pixmap();
        // at() throws for a key not in the map, so a picture from elsewhere cannot pass as "none".
        return pixmap.isNull() ? QStringLiteral("none") : names.at(pixmap.cacheKey());
    };
    for (QChar step : steps) {
        QWidget* button = form.control(step.toLower() == u'm' ? Name::Min : Name::CloseB);
        if (step.isLower())
            QTest::mousePress(button, Qt::LeftButton);
        else
            QTest::mouseRelease(button, Qt::LeftButton);
    }
    QCOMPARE((QStringList{shown(Name::Min), shown(Name::CloseB), shown(Name::TempHolder)}),
             pictures);
    // The holders are only copied from; if a sequence changed one, later presses would show the
    // wrong picture.
    QCOMPARE(shown(Name::MinHolder), QStringLiteral("min pressed"));
    QCOMPARE(shown(Name::CloseHolder), QStringLiteral("close pressed"));
}

void QtFormTest::minButtonShowsPressedPictureThenMinimises()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    QWidget* min = form.control(Name::Min);
    // Both keys are taken before the press, since afterwards Min shows the other picture.
    const qint64 normal = image(form, Name::Min)->pixmap().cacheKey();
    const qint64 pressed = image(form, Name::MinHolder)->pixmap().cacheKey();

    QTest::mousePress(min, Qt::LeftButton);
    QCOMPARE(image(form, Name::Min)->pixmap().cacheKey(), pressed);
    QCOMPARE(image(form, Name::TempHolder)->pixmap().cacheKey(), normal);
    // Lets queued events run, so that a minimise wrongly asked for by the press would show before
    // the next check.
    QCoreApplication::processEvents();
    QVERIFY2(!(form.window()->windowState() & Qt::WindowMinimized), "minimised while held");
    QTest::mouseRelease(min, Qt::LeftButton);
    QCOMPARE(image(form, Name::Min)->pixmap().cacheKey(), normal);
    QVERIFY(form.window()->windowState() & Qt::WindowMinimized);
}

void QtFormTest::closeButtonUnloadsTheWindow()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    // The right button closes as well: the handlers do not depend on which button is used.
    QTest::mousePress(form.control(Name::CloseB), Qt::RightButton);
    QTest::mouseRelease(form.control(Name::CloseB), Qt::RightButton);
    // Unloading takes the window off the screen but does not destroy it while the form lives, so
    // it can still be asked.
    QVERIFY(!form.window()->isVisible());
}

void QtFormTest::screenReadersCanNameEveryControl_data()
{
    QTest::addColumn<Name>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << Name::MainWin << "Glimmox" << QAccessible::Window;
    QTest::newRow("upper box") << Name::InputBox << "Text" << QAccessible::EditableText;
    QTest::newRow("lower box") << Name::OutputBox << "Reversed text" << QAccessible::EditableText;
    QTest::newRow("minimise") << Name::Min << "Minimise" << QAccessible::Button;
    QTest::newRow("close") << Name::CloseB << "Close" << QAccessible::Button;
}

void QtFormTest::screenReadersCanNameEveryControl()
{
    QFETCH(Name, name);
    QFETCH(QString, spoken);
    QFETCH(QAccessible::Role, role);
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    // The window is not one of the form's controls, so its row needs a lookup of its own.
    QWidget* widget = name == Name::MainWin ? form.window() : form.control(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    QCOMPARE(accessible->role(), role);
    // Only the two boxes may report that they take the focus, in line with the Tab order; the
    // buttons are named but not focusable.
    QCOMPARE(accessible->state().focusable, name == Name::InputBox || name == Name::OutputBox);
}

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(QtFormTest)
#include "QtFormTest.moc"
