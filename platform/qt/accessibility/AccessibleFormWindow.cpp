#include "AccessibleFormWindow.h"

#include "platform/qt/ImageControl.h"
#include "platform/qt/NoticeLabel.h"

namespace glimmox::qt {

AccessibleFormWindow::AccessibleFormWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window)
{}

// The caption names the window minimised too, where the toolkit would name it by its icon text,
// which the window has none of.
QString AccessibleFormWindow::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle();
    return QAccessibleWidget::text(type);
}

// Minimised, the window does not show (the bus has no way to be told it is iconified).
QAccessible::State AccessibleFormWindow::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->isMinimized())
        state.invisible = true;
    return state;
}

QWidgetList AccessibleFormWindow::reachableChildren() const
{
    QWidgetList reachable;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow())
            continue;
        if (child->isHidden() && (dynamic_cast<ImageControl*>(child) != nullptr ||
                                  dynamic_cast<NoticeLabel*>(child) != nullptr))
            continue;
        reachable.append(child);
    }
    return reachable;
}

int AccessibleFormWindow::childCount() const
{
    return static_cast<int>(reachableChildren().size());
}

QAccessibleInterface* AccessibleFormWindow::child(int index) const
{
    const QWidgetList reachable = reachableChildren();
    if (index < 0 || index >= reachable.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(reachable.at(index));
}

int AccessibleFormWindow::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    return static_cast<int>(reachableChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace glimmox::qt
