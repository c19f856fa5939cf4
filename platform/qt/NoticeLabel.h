#pragma once

#include <QLabel>
#include <QPointer>

namespace glimmox::qt {

// The window's one-line notice, and the control whose text it tells of.
class NoticeLabel : public QLabel {
  public:
    explicit NoticeLabel(QWidget* parent);

    void setSubject(QWidget* subject) { subject_ = subject; }
    QWidget* subject() const { return subject_; }

    // Shows words, and tells assistive technology of them when they are news: the notice
    // appears, or says something else than it did.
    void tell(const QString& words);

  private:
    QPointer<QWidget> subject_;
};

} // namespace glimmox::qt
