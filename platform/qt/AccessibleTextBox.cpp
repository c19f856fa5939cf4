/*
 * Presents a line edit to assistive technology as editable text. Reading, cursor and selection
 * calls are answered from the box itself at the moment of asking, so no text is copied here that
 * could go stale. Calls that change the content build the complete new text first and hand it to
 * edit(), the one place that writes it and that drops the change when the box is read-only.
 * Offsets count the box's own UTF-16 units.
 */
#include "AccessibleTextBox.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace glimmox::qt {

namespace {

// What assistive technology passes for "where the cursor is".
constexpr int kAtCursor = -2;

} // namespace

AccessibleTextBox::AccessibleTextBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{}

QLineEdit* AccessibleTextBox::box() const
{
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

int AccessibleTextBox::resolved(int offset) const
{
    // Only -2 is translated; other offsets, negative ones included, pass through unchanged.
    return offset == kAtCursor ? cursorPosition() : offset;
}

bool AccessibleTextBox::editable() const
{
    return !box()->isReadOnly();
}

// The whole text replaced at once, as a paste does: the box tells of one change.
void AccessibleTextBox::edit(const QString& text)
{
    // setText also clears the selection and the undo history and leaves the cursor at the end.
    if (editable())
        box()->setText(text);
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the interface comes before the conversion to void*: each base has its own
    // address within the object, and the caller casts the pointer straight back to the interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew on each call, so the answer follows a box that is switched to or from read-only.
    if (type == QAccessible::EditableTextInterface && editable())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = !editable();
    state.editable = editable();
    // Holds for a read-only box too, since selecting does not go through edit().
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(type);
}

void AccessibleTextBox::setText(QAccessible::Text type, const QString& text)
{
    if (type == QAccessible::Value)
        edit(text);
    else
        QAccessibleWidget::setText(type, text);
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets are already zero here, so a wrong index or no selection reads as the empty range
    // 0 to 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    // A negative length would make mid() return everything up to the end of the text.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    // The toolkit's default finds the boundaries, but needs a real offset in place of the cursor
    // mark.
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                  endOffset);
}

int AccessibleTextBox::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

// Measured from the cursor, whose place the box knows however far its line is scrolled.
QRect AccessibleTextBox::characterRect(int offset) const
{
    const QString all = box()->text();
    // The place after the last character is a valid cursor position but has no character to
    // measure.
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const int cursor = box()->cursorPosition();
    const QRect cursorRect = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With characters 8 pixels wide, the cursor at offset 5 and drawn at x 30, offset 2 lies at 30
    // + 16 - 40 = 6. A negative x means the character is scrolled out to the left.
    const int x = cursorRect.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(cursor));
    const QRect inBox(x, cursorRect.y(), metrics.horizontalAdvance(all.mid(offset, 1)),
                      cursorRect.height());
    return QRect(box()->mapToGlobal(inBox.topLeft()), inBox.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // The box keeps its cursor in view, so the last call decides: the start of a range too wide
    // for the box is the part shown.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// A plain box has one run of text with nothing to tell about it.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = std::max(characterCount(), offset);
    // An offset past the text stretches the run: 5 characters and offset 8 give 0 to 8.
    return {};
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    edit(box()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleTextBox::insertText(int offset, const QString& text)
{
    edit(box()->text().insert(offset, text));
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Done in one step, so that listeners never see the text with the old part gone and the new
    // one not yet in: "abcd" with 1 to 3 replaced by "X" goes straight to "aXd".
    edit(box()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace glimmox::qt
