#pragma once

#include <QDBusConnection>
#include <QObject>

namespace glimmox::qt {

// Which events the clients of the accessibility bus have asked for, as its registry keeps them:
// nothing goes out that no client listens for, as the toolkit's own bridge does.
class EventListeners : public QObject {
    Q_OBJECT

  public:
    // Whether any client listens for changes of text on this bus.
    static bool textChangesHeard(const QDBusConnection& bus);

  private slots:
    void listenersChanged();

  private:
    explicit EventListeners(const QDBusConnection& bus);

    QDBusConnection bus_;
    bool textChanges_ = false;
};

} // namespace glimmox::qt
