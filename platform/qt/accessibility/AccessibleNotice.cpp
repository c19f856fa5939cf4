/*
 * Presents a notice to assistive technology and links it with the box it tells of. The link is
 * answered from both ends: relations() starts at the notice, noticesOf() at the box, and both rest
 * on the notice's subject(), so they agree while the notice shows.
 */
#include "AccessibleNotice.h"

#include "platform/qt/NoticeLabel.h"

namespace glimmox::qt {

AccessibleNotice::AccessibleNotice(NoticeLabel* notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{}

NoticeLabel* AccessibleNotice::notice() const
{
    // The cast holds because the constructor takes nothing but a NoticeLabel.
    return static_cast<NoticeLabel*>(widget());
}

QString AccessibleNotice::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || notice()->isHidden())
        return {};
    return notice()->text();
}

void AccessibleNotice::announce(NoticeLabel* notice)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(notice, notice->text());
    QAccessible::updateAccessibility(&announcement);
#else
    Q_UNUSED(notice)
#endif
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleNotice::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    // match is a set of flags, so the relation is given whenever its bit is among those asked for.
    if ((match & QAccessible::Controller) && notice()->subject() != nullptr)
        if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(notice()->subject()))
            found.append({box, QAccessible::Controller});
    return found;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleNotice::noticesOf(const QWidget* box, QAccessible::Relation match)
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    // Notices are looked for beneath the box's parent, at any depth, so a box without a parent has
    // none.
    if (!(match & QAccessible::Controlled) || box->parentWidget() == nullptr)
        return found;
    // NoticeLabel has no meta-object of its own, which findChildren needs from Qt 6.8 on.
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>()) {
        const auto* notice = dynamic_cast<NoticeLabel*>(label);
        if (notice != nullptr && notice->subject() == box && !notice->isHidden())
            found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Controlled});
    }
    return found;
}

} // namespace glimmox::qt
