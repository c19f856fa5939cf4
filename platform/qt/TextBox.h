#pragma once

#include <QLineEdit>

#include <functional>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> clicked_;
};

} // namespace glimmox::qt
