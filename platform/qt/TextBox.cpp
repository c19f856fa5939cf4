#include "TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRawFont>

#include <algorithm>
#include <limits>

namespace glimmox::qt {

namespace {

// A line edit lays out and paints its whole line on every change. Up to this many units the box
// keeps the toolkit's default font, fallbacks and all; past it, the fallbacks are left out where
// they would not be used, which saves a shaped line about a hundredth of its layout and painting.
constexpr qsizetype kDefaultFontLength = 500;

QFont withoutFallbacks(QFont font, bool skip)
{
    const int strategy = font.styleStrategy();
    font.setStyleStrategy(QFont::StyleStrategy(skip ? strategy | QFont::NoFontMerging
                                                    : strategy & ~QFont::NoFontMerging));
    return font;
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // Connected before anyone else is, so the font fits the text before the text's handlers run.
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitFontToText);
}

bool TextBox::fallbacksSkipped() const
{
    return (font().styleStrategy() & QFont::NoFontMerging) != 0;
}

// Where the box's own font has every character, no fallback would be used: the text is shaped
// and drawn exactly as with them.
void TextBox::fitFontToText()
{
    const QString current = text();
    skipFallbacks(!composing_ && current.size() > kDefaultFontLength && fitsGlyphTable(current) &&
                  ownFontHasAll(current));
}

// One pass with no early way out, which the compiler turns into vector code.
bool TextBox::fitsGlyphTable(const QString& text)
{
    char16_t highest = 0;
    for (const QChar unit : text)
        highest = std::max(highest, unit.unicode());
    return highest < kGlyphTableSize;
}

// Only for a text whose units all have a place in the table. The font's own glyphs are those of
// the family it names, whatever script a unit belongs to.
bool TextBox::ownFontHasAll(const QString& text)
{
    bool all = true;
    for (const QChar unit : text) {
        Glyph& glyph = ownGlyph_[unit.unicode()];
        if (glyph == Glyph::Unknown) {
            const QRawFont ownFont = QRawFont::fromFont(withoutFallbacks(font(), true));
            glyph = ownFont.supportsCharacter(unit) ? Glyph::Own : Glyph::Fallback;
        }
        all &= glyph == Glyph::Own;
    }
    return all;
}

void TextBox::skipFallbacks(bool skip)
{
    const QFont wanted = withoutFallbacks(font(), skip);
    if (wanted.styleStrategy() != font().styleStrategy())
        setFont(wanted);
}

void TextBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        ownGlyph_.fill(Glyph::Unknown);
    QLineEdit::changeEvent(event);
}

// The fallbacks come back before a composition is first laid out, and go again only once it has
// ended (with whatever it put into the text).
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const bool composing = !isReadOnly() && !event->preeditString().isEmpty();
    if (composing) {
        composing_ = true;
        fitFontToText();
    }
    QLineEdit::inputMethodEvent(event);
    if (!composing) {
        composing_ = false;
        fitFontToText();
    }
}

// A paste may bring any length, and the box lays its text out before anyone hears of the change:
// the font is fitted to what the text will hold before the paste, so that a long paste is not
// laid out twice, and settled on the text it does hold after it.
void TextBox::pasteFitted(QClipboard::Mode mode, const std::function<void()>& paste)
{
    const QString current = text();
    const QString incoming = QGuiApplication::clipboard()->text(mode);
    skipFallbacks(!composing_ && current.size() + incoming.size() > kDefaultFontLength &&
                  fitsGlyphTable(current) && fitsGlyphTable(incoming) && ownFontHasAll(current) &&
                  ownFontHasAll(incoming));
    paste();
    fitFontToText();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste))
        pasteFitted(QClipboard::Clipboard, [this, event] { QLineEdit::keyPressEvent(event); });
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isReadOnly() && event->button() == Qt::MiddleButton)
        pasteFitted(QClipboard::Selection, [this, event] { QLineEdit::mouseReleaseEvent(event); });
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
