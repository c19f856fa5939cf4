#pragma once

#include <QAccessibleWidget>

namespace glimmox::qt {

class NoticeLabel;

// The notice as assistive technology meets it: a notification, controlled by the box whose text
// it tells of, and announced as it appears. Hidden, it has nothing to say.
class AccessibleNotice : public QAccessibleWidget {
  public:
    explicit AccessibleNotice(NoticeLabel* notice);

    QString text(QAccessible::Text type) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // Tells a screen reader the notice's words now. Where the toolkit has no announcement (before
    // Qt 6.8) the notification's showing is all that is told, which a screen reader may or may
    // not read out.
    static void announce(NoticeLabel* notice);

    // The box's side of the relation: the notices that tell of it.
    static QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    noticesOf(const QWidget* box, QAccessible::Relation match);

  private:
    NoticeLabel* notice() const;
};

} // namespace glimmox::qt
