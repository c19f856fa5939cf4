/*
 * Builds the window from MainWinDefinition and examines it through Qt's accessibility interfaces,
 * comparing what they report with the widgets themselves. Each test loads a form of its own, then
 * edits, presses or types, and reads the result from the other side: an edit through the interface
 * is looked for in the line edits, and typed text is read back through the interface. Text changes
 * are checked at once, while the end of a button press is waited for, because it comes later
 * through the event loop.
 */
#include "app/MainWinDefinition.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace glimmox;
using glimmox::qt::QtForm;

namespace {

// The main window is reached through window() and the rest through control(). Qt keeps the
// returned interface in its own cache, so callers must not delete it.
QAccessibleInterface* accessible(const QtForm& form, Name name)
{
    QWidget* widget = name == Name::MainWin ? form.window() : form.control(name);
    return QAccessible::queryAccessibleInterface(widget);
}

// Gives null for a control that is not a line edit, and callers use the result unchecked, so pass
// only InputBox or OutputBox.
QLineEdit* box(const QtForm& form, Name name)
{
    return qobject_cast<QLineEdit*>(form.control(name));
}

// Copies of a pixmap that share their data have the same cache key, so equal keys mean the same
// picture without comparing pixels. The cast is unchecked: the name must be that of an image
// control.
qint64 pictureOf(const QtForm& form, Name name)
{
    return static_cast<qt::ImageControl*>(form.control(name))->pixmap().cacheKey();
}

// The objects handed a queued call, in order. Only the bridge queues calls to a text box: what is
// left to tell of each change of its text.
class QueuedCalls : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // MetaCall is the event in which Qt delivers a queued slot or method call.
        if (event->type() == QEvent::MetaCall)
            receivers.append(watched);
        // False lets the event go on to its object, so watching does not change what happens.
        return false;
    }

    QObjectList receivers;
};

// Raises Load before handing the form over, so each test starts from the state that event leaves.
std::unique_ptr<QtForm> loadedForm()
{
    auto form = std::make_unique<QtForm>(MainWinDefinition());
    form->raise(Name::MainWin, Event::Load);
    return form;
}

} // namespace

// What a screen reader finds in the window and can do with it, read from the interfaces the
// accessibility bus is served from.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void windowIsAFrameHoldingOnlyControlsAUserCanReach();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added.
    void boxesSayWhetherTheyCanBeEdited_data();
    void boxesSayWhetherTheyCanBeEdited();
    void editsThroughTheBusReachOnlyTheUpperBox();
    void boxesReadTheirTextAndItsPlaces();
    void pressActsAsAClick_data();
    void pressActsAsAClick();
    void pressWhileAPressIsHeldIsTheSameClick();
    void theUpperBoxsChangeIsSettledBeforeTheMirrorItCauses();
};

void AccessibilityTest::windowIsAFrameHoldingOnlyControlsAUserCanReach()
{
    const auto form = loadedForm();
    QAccessibleInterface* window = accessible(*form, Name::MainWin);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Glimmox"));

    QList<QObject*> children;
    // child, indexOfChild and parent have to agree with one another, since a screen reader may
    // walk the tree in either direction.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QVERIFY(child != nullptr);
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
        children.append(child->object());
    }
    for (Name control : {Name::InputBox, Name::OutputBox, Name::Min, Name::CloseB})
        QVERIFY(children.contains(form->control(control)));
    // The holders exist as widgets and have interfaces when asked for directly, but the window
    // must neither list them nor give them an index.
    for (Name holder : {Name::MinHolder, Name::CloseHolder, Name::TempHolder}) {
        QVERIFY(!children.contains(form->control(holder)));
        QCOMPARE(window->indexOfChild(accessible(*form, holder)), -1);
    }
    // childAt takes screen coordinates, hence mapToGlobal. The point lies two pixels inside the
    // hidden holder, and looking there must find nothing.
    QCOMPARE(window->childAt(form->control(Name::CloseHolder)->mapToGlobal(QPoint(2, 2)).x(),
                             form->control(Name::CloseHolder)->mapToGlobal(QPoint(2, 2)).y()),
             nullptr);
}

void AccessibilityTest::boxesSayWhetherTheyCanBeEdited_data()
{
    QTest::addColumn<Name>("name");
    QTest::addColumn<bool>("editable");
    QTest::newRow("upper box") << Name::InputBox << true;
    QTest::newRow("lower box") << Name::OutputBox << false;
}

void AccessibilityTest::boxesSayWhetherTheyCanBeEdited()
{
    QFETCH(Name, name);
    QFETCH(bool, editable);
    const auto form = loadedForm();
    QAccessibleInterface* text = accessible(*form, name);
    // Both boxes keep the same role, and the read-only one differs in its state and in having no
    // editable interface, while its text can still be read and focused.
    QCOMPARE(text->role(), QAccessible::EditableText);
    QCOMPARE(text->state().editable, editable);
    QCOMPARE(text->state().readOnly, !editable);
    QVERIFY(text->state().focusable);
    QVERIFY(text->textInterface() != nullptr);
    QCOMPARE(text->editableTextInterface() != nullptr, editable);
}

void AccessibilityTest::editsThroughTheBusReachOnlyTheUpperBox()
{
    const auto form = loadedForm();
    QAccessibleInterface* input = accessible(*form, Name::InputBox);
    QAccessibleInterface* output = accessible(*form, Name::OutputBox);
    input->editableTextInterface()->insertText(0, QStringLiteral("Hello"));
    // The end place is not included: 1 to 5 is "ello", which leaves the H alone. The mirrored text
    // below shows that such an edit sets off the form's Change handling as typing does.
    input->editableTextInterface()->replaceText(1, 5, QStringLiteral("ELLO"));
    QCOMPARE(box(*form, Name::InputBox)->text(), QStringLiteral("HELLO"));
    QCOMPARE(box(*form, Name::OutputBox)->text(), QStringLiteral("OLLEH"));

    // The lower box has no editable interface, so this tries the other way in, through the value;
    // the text must stay as it was.
    output->setText(QAccessible::Value, QStringLiteral("changed"));
    QCOMPARE(box(*form, Name::OutputBox)->text(), QStringLiteral("OLLEH"));
    input->setText(QAccessible::Value, QStringLiteral("ab"));
    QCOMPARE(box(*form, Name::OutputBox)->text(), QStringLiteral("ba"));
}

void AccessibilityTest::boxesReadTheirTextAndItsPlaces()
{
    const auto form = loadedForm();
    QTest::keyClicks(box(*form, Name::InputBox), QStringLiteral("Hello world"));
    QAccessibleTextInterface* output = accessible(*form, Name::OutputBox)->textInterface();
    QCOMPARE(output->characterCount(), 11);
    QCOMPARE(output->text(0, 11), QStringLiteral("dlrow olleH"));
    int start = 0, end = 0;
    // A word runs to the start of the next one, as the bus's word-start boundary has it.
    QCOMPARE(output->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("dlrow "));
    QCOMPARE(std::make_pair(start, end), std::make_pair(0, 6));
    QCOMPARE(accessible(*form, Name::OutputBox)->text(QAccessible::Value),
             QStringLiteral("dlrow olleH"));

    // The first argument is the number of the selection, then come start and end: 6 to 11 of
    // "dlrow olleH" is "olleH".
    output->setSelection(0, 6, 11);
    QCOMPARE(box(*form, Name::OutputBox)->selectedText(), QStringLiteral("olleH"));
    QCOMPARE(output->selectionCount(), 1);
    output->selection(0, &start, &end);
    QCOMPARE(std::make_pair(start, end), std::make_pair(6, 11));

    QWidget* widget = form->control(Name::OutputBox);
    // characterRect answers in screen coordinates, so the box is moved to the screen before the
    // two are compared.
    const QRect boxOnScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRect second = output->characterRect(1);
    QVERIFY(boxOnScreen.contains(second));
    QVERIFY(second.left() > output->characterRect(0).left());
    // A quarter of the width left of the centre keeps the point in the left half of character 1,
    // away from the middle, where the nearest place between characters could become 2.
    QCOMPARE(output->offsetAtPoint(second.center() - QPoint(second.width() / 4, 0)), 1);
}

// The holder of each row has the picture its button must show while pressed.
void AccessibilityTest::pressActsAsAClick_data()
{
    QTest::addColumn<Name>("button");
    QTest::addColumn<Name>("holder");
    QTest::newRow("minimise") << Name::Min << Name::MinHolder;
    QTest::newRow("close") << Name::CloseB << Name::CloseHolder;
}

void AccessibilityTest::pressActsAsAClick()
{
    QFETCH(Name, button);
    QFETCH(Name, holder);
    const auto form = loadedForm();
    QAccessibleActionInterface* actions = accessible(*form, button)->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Both keys are read before the press, because the press changes the button's picture.
    const qint64 normal = pictureOf(*form, button);
    const qint64 pressed = pictureOf(*form, holder);

    actions->doAction(QAccessibleActionInterface::pressAction());
    // The pressed picture is there as soon as doAction returns, but the release comes later, so
    // the next check keeps running the event loop until the normal picture is back.
    QCOMPARE(pictureOf(*form, button), pressed);
    QTRY_COMPARE(pictureOf(*form, button), normal);
    if (button == Name::Min) {
        QVERIFY(form->window()->windowState() & Qt::WindowMinimized);
        QCOMPARE(accessible(*form, Name::MainWin)->text(QAccessible::Name),
                 QStringLiteral("Glimmox"));
    } else
        QVERIFY(!form->window()->isVisible());
}

// If the second action counted as a new press, TempHolder would take the pressed picture over the
// normal one and the release would leave Min looking pressed. The last two checks rule that out.
void AccessibilityTest::pressWhileAPressIsHeldIsTheSameClick()
{
    const auto form = loadedForm();
    const qint64 normal = pictureOf(*form, Name::Min);
    QAccessibleActionInterface* actions = accessible(*form, Name::Min)->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(form->window()->windowState() & Qt::WindowMinimized);
    QCOMPARE(pictureOf(*form, Name::Min), normal);
    QCOMPARE(pictureOf(*form, Name::TempHolder), normal);
}

// The bridge hears of the upper box's change before the form mirrors it, so what is left to tell of
// it goes to the bus before what is left of the lower box's new text.
void AccessibilityTest::theUpperBoxsChangeIsSettledBeforeTheMirrorItCauses()
{
    const auto form = loadedForm();
    QLineEdit* upper = box(*form, Name::InputBox);
    QLineEdit* lower = box(*form, Name::OutputBox);
    QueuedCalls calls;
    // The filters go on before the key is sent, so calls queued by the change and delivered at any
    // time after it are recorded.
    upper->installEventFilter(&calls);
    lower->installEventFilter(&calls);
    QTest::keyClick(upper, Qt::Key_A);
    // Delivers the calls still waiting, so that the list is complete when it is compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(lower->text(), QStringLiteral("a"));
    // Compares the whole list, so each box must get exactly one queued call, the upper box first.
    QCOMPARE(calls.receivers, (QObjectList{upper, lower}));
}

// Supplies a main that creates the application object widgets need. The moc file is included after
// it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
