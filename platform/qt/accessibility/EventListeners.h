#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace glimmox::qt {

// Which events the clients of the accessibility bus have asked for, as its registry keeps them:
// nothing goes out that no client listens for, as the toolkit's own bridge does.
class EventListeners : public QObject {
    Q_OBJECT

  public:
    // Whether any client listens for changes of text on this bus.
    static bool textChangesHeard(const QDBusConnection& bus);
    // Whether any client listens for the event so named ("object:state-changed:iconified").
    static bool heard(const QDBusConnection& bus, const QString& event);

  private slots:
    void listenersChanged();

  private:
    explicit EventListeners(const QDBusConnection& bus);

    bool hears(const QString& event) const;

    QDBusConnection bus_;
    bool everything_ = false;
    QStringList events_;
};

} // namespace glimmox::qt
