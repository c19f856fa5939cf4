#pragma once

#include <QLineEdit>

#include <functional>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

    // Hears of every change of every box's text before the box's own handlers do: assistive
    // technology learns of the change before it learns of what the change causes.
    using ChangeListener = void (*)(TextBox& box);
    static void listenFirst(ChangeListener listener) { firstListener_ = listener; }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void changed();

    static inline ChangeListener firstListener_ = nullptr;
    std::function<void()> clicked_;
};

} // namespace glimmox::qt
