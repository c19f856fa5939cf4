#include "TextBox.h"

#include <QClipboard>
#include <QFontMetrics>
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

QFont withStrategy(QFont font, QFont::StyleStrategy flag, bool on)
{
    const int strategy = font.styleStrategy();
    font.setStyleStrategy(QFont::StyleStrategy(on ? strategy | flag : strategy & ~flag));
    return font;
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

bool TextBox::fallbacksSkipped() const
{
    return (font().styleStrategy() & QFont::NoFontMerging) != 0;
}

// A long text in scripts that read well unshaped is laid out unshaped. Looking each glyph up
// through the fallback fonts as well costs such a line about a tenth of its layout and painting:
// where the box's own font has every character, no fallback would be used, and it is left out.
void TextBox::fitShapingToText()
{
    const QString current = text();
    const bool skip = current.size() > kShapedLength && readsWellUnshaped(current);
    setLayoutShortcuts(skip, skip && ownFontHasAll(current));
}

// One pass with no early way out, which the compiler turns into vector code.
bool TextBox::readsWellUnshaped(const QString& text)
{
    char16_t highest = 0;
    for (const QChar unit : text)
        highest = std::max(highest, unit.unicode());
    return highest < kFirstScriptNeedingShaping;
}

// Only for a text that reads well unshaped, whose units all have a place in the table.
bool TextBox::ownFontHasAll(const QString& text)
{
    bool all = true;
    for (const QChar unit : text) {
        Glyph& glyph = ownGlyph_[unit.unicode()];
        if (glyph == Glyph::Unknown) {
            const QFontMetrics ownFont(withStrategy(font(), QFont::NoFontMerging, true));
            glyph = ownFont.inFont(unit) ? Glyph::Own : Glyph::Fallback;
        }
        all &= glyph == Glyph::Own;
    }
    return all;
}

void TextBox::setLayoutShortcuts(bool skipShaping, bool skipFallbacks)
{
    const QFont wanted = withStrategy(withStrategy(font(), QFont::PreferNoShaping, skipShaping),
                                      QFont::NoFontMerging, skipFallbacks);
    if (wanted.styleStrategy() != font().styleStrategy())
        setFont(wanted);
}

void TextBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        ownGlyph_.fill(Glyph::Unknown);
    QLineEdit::changeEvent(event);
}

// A paste may bring any length, and the box lays its text out before anyone hears of the change:
// the paste is laid out unshaped (with the fallback fonts, for whatever it brings), then the box
// settles on what fits the text it now holds.
void TextBox::pasteUnshaped(const std::function<void()>& paste)
{
    setLayoutShortcuts(true, false);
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
