#pragma once

#include <QLineEdit>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own.
class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent);

    // Hears of every change of every box's text before the box's own handlers do: assistive
    // technology learns of the change before it learns of what the change causes.
    using ChangeListener = void (*)(TextBox& box);
    static void listenFirst(ChangeListener listener) { firstListener_ = listener; }

  signals:
    // A left-button release inside the box.
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void changed();

    static inline ChangeListener firstListener_ = nullptr;
};

} // namespace glimmox::qt
