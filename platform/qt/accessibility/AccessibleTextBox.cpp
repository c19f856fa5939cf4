/*
 * Answers assistive technology's questions about a line edit and carries out its edits. Callers
 * count in characters while the box and the geometry and boundary helpers count in UTF-16 units,
 * so a call converts offsets on the way in and places on the way out. The conversion table is
 * built from the box's current text on each call, so nothing has to be kept in step as the text
 * changes. Value changes, insertions, deletions and replacements all go through one edit routine,
 * which holds the read-only and range checks.
 */
#include "AccessibleTextBox.h"

#include "AccessibleNotice.h"
#include "BusText.h"
#include "CharacterOffsets.h"
#include "LineGeometry.h"
#include "TextBoundaries.h"

#include <QLineEdit>

#include <algorithm>

namespace glimmox::qt {

namespace {

// What assistive technology passes for "where the caret is" and for "the end of the text".
constexpr int kAtCursor = -2;
constexpr int kAtEnd = -1;

} // namespace

AccessibleTextBox::AccessibleTextBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{}

QLineEdit* AccessibleTextBox::box() const
{
    return static_cast<QLineEdit*>(widget());
}

// Turns the two special offsets into real places and passes any other number on unchanged, even
// one outside the text, so the caller still has to check it with holds().
int AccessibleTextBox::resolved(int offset, const CharacterOffsets& offsets) const
{
    if (offset == kAtCursor)
        return offsets.toCharacters(box()->cursorPosition());
    return offset == kAtEnd ? offsets.count() : offset;
}

// Besides the toolkit's relations, the notice that tells of the box's text while it shows.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleTextBox::relations(QAccessible::Relation match) const
{
    return QAccessibleWidget::relations(match) + AccessibleNotice::noticesOf(box(), match);
}

bool AccessibleTextBox::editable() const
{
    return !box()->isReadOnly();
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew at each query, so a box that turns read-only stops offering the interface. A
    // client may still hold the pointer from before, which is why edit() checks again.
    if (type == QAccessible::EditableTextInterface && editable())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = !editable();
    state.editable = editable();
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return BusText(box()->text());
    return QAccessibleWidget::text(type);
}

void AccessibleTextBox::setText(QAccessible::Text type, const QString& text)
{
    if (type == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // There is at most one selection, with index 0; any other index gets the empty range 0 to 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    const CharacterOffsets offsets(box()->text());
    *startOffset = offsets.toCharacters(box()->selectionStart());
    *endOffset = offsets.toCharacters(box()->selectionEnd());
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // A line edit holds a single selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const CharacterOffsets offsets(box()->text());
    if (selectionIndex != 0 || !offsets.holds(startOffset) || !offsets.holds(endOffset))
        return;
    // The ends may come in either order: in plain text, 5 and 2 give start 2 and length 3, which
    // leaves the caret at 5.
    const int start = offsets.toUnits(std::min(startOffset, endOffset));
    const int end = offsets.toUnits(std::max(startOffset, endOffset));
    box()->setSelection(start, end - start);
}

int AccessibleTextBox::cursorPosition() const
{
    return CharacterOffsets(box()->text()).toCharacters(box()->cursorPosition());
}

void AccessibleTextBox::setCursorPosition(int position)
{
    const CharacterOffsets offsets(box()->text());
    if (offsets.holds(position))
        box()->setCursorPosition(offsets.toUnits(position));
}

// Whatever part of the range lies in the text.
QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const QString all = box()->text();
    const CharacterOffsets offsets(all);
    // Clamping comes before the conversion. For "a", an emoji held as a pair, and "b" there are 3
    // characters in 4 units: asking for 1 to 9 is clamped to 1 to 3, which is units 1 to 4, the
    // emoji and "b". A reversed range gives an empty string.
    const int start = offsets.toUnits(std::clamp(startOffset, 0, offsets.count()));
    const int end = offsets.toUnits(std::clamp(endOffset, 0, offsets.count()));
    return start < end ? BusText(all.mid(start, end - start)) : QString();
}

// The shared answer behind the three boundary questions. Both offsets stay -1 and the text is
// empty when the place lies outside the text or there is no such piece.
QString AccessibleTextBox::piece(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                 int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const QString all = box()->text();
    const CharacterOffsets offsets(all);
    const int place = resolved(offset, offsets);
    if (!offsets.holds(place))
        return {};
    const TextBoundaries boundaries(all, boundaryType);
    const int unit = offsets.toUnits(place);
    const TextBoundaries::Range range = side == Side::Before ? boundaries.before(unit)
                                        : side == Side::At   ? boundaries.at(unit)
                                                             : boundaries.after(unit);
    if (range.start < 0)
        return {};
    *startOffset = offsets.toCharacters(range.start);
    *endOffset = offsets.toCharacters(range.end);
    return BusText(all.mid(range.start, range.end - range.start));
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return piece(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return piece(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return piece(Side::At, offset, boundaryType, startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const
{
    return CharacterOffsets(box()->text()).count();
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    const CharacterOffsets offsets(box()->text());
    // The end of the text is a valid caret place but has no character to draw, so this is stricter
    // than holds().
    if (offset < 0 || offset >= offsets.count())
        return {};
    const QRect inBox = LineGeometry(*box()).characterBox(offsets.toUnits(offset));
    return QRect(box()->mapToGlobal(inBox.topLeft()), inBox.size());
}

QRect AccessibleTextBox::rangeRect(int startOffset, int endOffset) const
{
    const CharacterOffsets offsets(box()->text());
    // Only an end of -1 is special here: a start of -1 counts as 0, and an end of -2 leaves the
    // range empty.
    const int end = endOffset == kAtEnd ? offsets.count() : std::min(endOffset, offsets.count());
    const int start = std::max(startOffset, 0);
    if (start >= end)
        return {};
    const QRect inBox = LineGeometry(*box()).rangeBox(offsets.toUnits(start), offsets.toUnits(end));
    // A null box stays null; mapping it would give it a screen position.
    return inBox.isNull() ? QRect() : QRect(box()->mapToGlobal(inBox.topLeft()), inBox.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const
{
    const int unit = LineGeometry(*box()).unitAt(box()->mapFromGlobal(point));
    // Any negative unit is reported as -1, meaning no character at that point.
    return unit < 0 ? -1 : CharacterOffsets(box()->text()).toCharacters(unit);
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    const CharacterOffsets offsets(box()->text());
    if (!offsets.holds(startIndex) || !offsets.holds(endIndex))
        return;
    // The order matters: the caret stays where the second call puts it, at the start of the range.
    // Both calls drop any selection.
    box()->setCursorPosition(offsets.toUnits(endIndex));
    box()->setCursorPosition(offsets.toUnits(startIndex));
}

// A plain box has one run of text with nothing to tell about it.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = std::max(characterCount(), offset);
    // The run reported above reaches at least as far as the offset asked about, even one past the
    // end of the text.
    return {};
}

// An edit goes the way a typed one does, so that it is one step of the box's undo and its change
// reaches the mirror; a range outside the text changes nothing.
void AccessibleTextBox::edit(int startOffset, int endOffset, const QString& text)
{
    const CharacterOffsets offsets(box()->text());
    // A reversed range is refused here, not swapped as in setSelection().
    if (!editable() || !offsets.holds(startOffset) || !offsets.holds(endOffset) ||
        startOffset > endOffset)
        return;
    const int start = offsets.toUnits(startOffset);
    const int end = offsets.toUnits(endOffset);
    // This must return early: with nothing selected, del() removes the character after the caret,
    // so an empty edit at 2 would delete the third character.
    if (start == end && text.isEmpty())
        return;
    // The box keeps typing that goes on at the caret in one undo step; an edit at the caret
    // would join it unless the caret moves first.
    box()->deselect();
    // The caret only has to leave its place for a moment: from 3 it goes to 0, from 0 to the end,
    // and the next call brings it back. In an empty box it has nowhere to go.
    if (start == end && box()->cursorPosition() == start)
        box()->setCursorPosition(start == 0 ? static_cast<int>(box()->text().size()) : 0);
    // With a length of zero this selects nothing and just places the caret at start for the
    // insertion. Otherwise the selected range is what del() removes or insert() replaces.
    box()->setSelection(start, end - start);
    if (text.isEmpty())
        box()->del();
    else
        box()->insert(text);
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, {});
}

void AccessibleTextBox::insertText(int offset, const QString& text)
{
    // Equal ends make the edit a pure insertion. The special offsets are not resolved here, so -1
    // is refused, not taken as the end of the text.
    edit(offset, offset, text);
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(startOffset, endOffset, text);
}

} // namespace glimmox::qt
