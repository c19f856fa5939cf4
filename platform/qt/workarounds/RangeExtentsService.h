#pragma once

// Workaround: a screen reader asking for text far past its end gets no answer from Qt's bridge.
// Fault measured with Qt 6.4.2 and 6.8.2; no fixed version known. Shown by a11y_atspi_text.

#include <QDBusVirtualObject>
#include <QPointer>

namespace glimmox::qt {

// Answers the accessibility bus's question of where a range of a box's text is drawn (and, through
// MinimisedFrame, of a minimised window's states), and hands every other call on the bus to the
// toolkit's bridge. The bridge would ask the box for each character's box in turn, up to the end
// of the range however far past the text it lies.
class RangeExtentsService : public QDBusVirtualObject {
  public:
    // Stands in front of the bridge once the bridge serves the bus; until then, and when it is
    // there already, does nothing.
    static void standInFront();

    ~RangeExtentsService() override;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    explicit RangeExtentsService(QDBusVirtualObject* bridge);

    QPointer<QDBusVirtualObject> bridge_;
};

} // namespace glimmox::qt
