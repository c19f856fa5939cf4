#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace glimmox::qt {

class CharacterOffsets;

// A single-line box as assistive technology meets it: text to read, select and copy and, unless
// the box is read-only, to edit. A read-only box says so and offers no editing, so nothing on the
// accessibility bus can change what the user cannot. Every place is counted in characters, as the
// bus counts them, and every question is answered here rather than by the toolkit's defaults.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleTextBox(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    // Where the characters from one offset up to another are drawn, on the screen: the part of
    // the range in the text counts, and an end of -1 is the text's end.
    QRect rangeRect(int startOffset, int endOffset) const;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    enum class Side { Before, At, After };

    QLineEdit* box() const;
    int resolved(int offset, const CharacterOffsets& offsets) const;
    bool editable() const;
    QString piece(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                  int* startOffset, int* endOffset) const;
    void edit(int startOffset, int endOffset, const QString& text);
};

} // namespace glimmox::qt
