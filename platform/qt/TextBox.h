#pragma once

#include <QLineEdit>

#include <array>
#include <functional>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own. A long text in
// a script that reads well unshaped is laid out without the font's optional shaping, and, where
// the box's own font has every character of it, without looking through fallback fonts.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

    // Whether the box lays its text out without optional shaping (kerning, ligatures), and without
    // looking through fallback fonts.
    bool shapingSkipped() const;
    bool fallbacksSkipped() const;

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Hebrew, Arabic and the scripts after them may need shaping to be legible; those before
    // (Latin, Greek, Cyrillic, Armenian and their combining marks) lose only kerning and ligatures
    // without it.
    static constexpr char16_t kFirstScriptNeedingShaping = 0x0590;

    enum class Glyph : unsigned char { Unknown, Own, Fallback };

    void fitShapingToText();
    static bool readsWellUnshaped(const QString& text);
    bool ownFontHasAll(const QString& text);
    void setLayoutShortcuts(bool skipShaping, bool skipFallbacks);
    void pasteUnshaped(const std::function<void()>& paste);

    std::function<void()> clicked_;
    // Where the glyph of each unit a text laid out unshaped may hold comes from, once asked.
    std::array<Glyph, kFirstScriptNeedingShaping> ownGlyph_{};
};

} // namespace glimmox::qt
