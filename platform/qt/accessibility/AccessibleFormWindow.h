#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

namespace glimmox::qt {

// The top-level window as assistive technology meets it: a frame named by its caption, holding
// the controls a user can reach. Hidden image controls only keep pictures and a hidden notice has
// nothing to tell, so they are left out.
class AccessibleFormWindow : public QAccessibleWidget {
  public:
    explicit AccessibleFormWindow(QWidget* window);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QWidgetList reachableChildren() const;
};

} // namespace glimmox::qt
