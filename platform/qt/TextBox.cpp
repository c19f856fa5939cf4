#include "TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace glimmox::qt {

namespace {

// A line edit lays out and paints its whole line on every change. Up to this many units the box
// shapes its text as the toolkit does by default; past it, shaping tens of thousands of glyphs,
// nearly all of them off screen, would cost a keystroke more than a frame.
constexpr qsizetype kShapedLength = 500;

// Hebrew, Arabic and the scripts after them may need shaping to be legible; those before (Latin,
// Greek, Cyrillic, Armenian and their combining marks) lose only kerning and ligatures without it.
constexpr char16_t kFirstScriptNeedingShaping = 0x0590;

bool readsWellUnshaped(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar unit) { return unit.unicode() < kFirstScriptNeedingShaping; });
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // Connected before anyone else is, so the font fits the text before the text's handlers run.
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitShapingToText);
}

bool TextBox::shapingSkipped() const
{
    return (font().styleStrategy() & QFont::PreferNoShaping) != 0;
}

void TextBox::fitShapingToText()
{
    const QString current = text();
    setShapingSkipped(current.size() > kShapedLength && readsWellUnshaped(current));
}

void TextBox::setShapingSkipped(bool skip)
{
    if (skip == shapingSkipped())
        return;
    QFont changed = font();
    const int strategy = changed.styleStrategy();
    changed.setStyleStrategy(QFont::StyleStrategy(skip ? strategy | QFont::PreferNoShaping
                                                       : strategy & ~QFont::PreferNoShaping));
    setFont(changed);
}

// A paste may bring any length, and the box lays its text out before anyone hears of the change:
// the paste is laid out unshaped, then the box settles on what fits the text it now holds.
void TextBox::pasteUnshaped(const std::function<void()>& paste)
{
    setShapingSkipped(true);
    paste();
    fitShapingToText();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste))
        pasteUnshaped([this, event] { QLineEdit::keyPressEvent(event); });
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isReadOnly() && event->button() == Qt::MiddleButton)
        pasteUnshaped([this, event] { QLineEdit::mouseReleaseEvent(event); });
    else
        QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (clicked_)
        clicked_();
    // What a click selects becomes the primary selection, as a mouse selection does.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

} // namespace glimmox::qt
