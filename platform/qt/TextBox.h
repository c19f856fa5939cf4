#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <array>
#include <functional>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own. A long text
// whose every character the box's own font has is laid out without looking through fallback
// fonts, which draws it the same and costs less.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

    // Whether the box lays its text out without looking through fallback fonts.
    bool fallbacksSkipped() const;

  protected:
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The units whose glyphs the box remembers the origin of: Latin, Greek, Cyrillic, Armenian
    // and their combining marks.
    static constexpr char16_t kGlyphTableSize = 0x0590;

    enum class Glyph : unsigned char { Unknown, Own, Fallback };

    void fitFontToText();
    static bool fitsGlyphTable(const QString& text);
    bool ownFontHasAll(const QString& text);
    void skipFallbacks(bool skip);
    void pasteFitted(QClipboard::Mode mode, const std::function<void()>& paste);

    std::function<void()> clicked_;
    // An input method's composition is drawn in the line but is not in the text, and may hold
    // anything: while there is one, the fallback fonts stay.
    bool composing_ = false;
    // Where the glyph of each unit in the table comes from, once asked.
    std::array<Glyph, kGlyphTableSize> ownGlyph_{};
};

} // namespace glimmox::qt
