#pragma once

#include <QLineEdit>

namespace glimmox::qt {

// The toolkit's single-line text box, with no length limit and a Click of its own.
class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent);

  signals:
    // A left-button release inside the box.
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace glimmox::qt
