#pragma once

#include <QAccessibleWidget>

namespace glimmox::qt {

class NoticeLabel;

// The notice as assistive technology meets it: a notification, which a screen reader speaks as
// it shows, controlled by the box whose text it tells of. Hidden, it has nothing to say.
class AccessibleNotice : public QAccessibleWidget {
  public:
    explicit AccessibleNotice(NoticeLabel* notice);

    QString text(QAccessible::Text type) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // The box's side of the relation: the notices that tell of it.
    static QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    noticesOf(const QWidget* box, QAccessible::Relation match);

  private:
    NoticeLabel* notice() const;
};

} // namespace glimmox::qt
