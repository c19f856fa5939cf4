#pragma once

#include <QLineEdit>

#include <functional>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own. A long text in
// a script that reads well unshaped is laid out without the font's optional shaping.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

    // Whether the box lays its text out without optional shaping (kerning, ligatures).
    bool shapingSkipped() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitShapingToText();
    void setShapingSkipped(bool skip);
    void pasteUnshaped(const std::function<void()>& paste);

    std::function<void()> clicked_;
};

} // namespace glimmox::qt
