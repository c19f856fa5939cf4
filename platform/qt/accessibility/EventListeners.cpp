#include "EventListeners.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QPointer>

namespace glimmox::qt {

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString kGetRegisteredEvents = QStringLiteral("GetRegisteredEvents");
// Clients name events either way ("object:text-changed:insert", "Object:TextChanged"); a name
// with its detail left off takes in every event under it.
const QString kTextChanged = QStringLiteral("object:textchanged");

QString plainName(QString event)
{
    event = event.toLower().remove(u'-');
    while (event.endsWith(u':'))
        event.chop(1);
    return event;
}

} // namespace

EventListeners::EventListeners(const QDBusConnection& bus)
    : QObject(QCoreApplication::instance()), bus_(bus)
{
    for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"})
        bus_.connect(kRegistry, kRegistryPath, kRegistry, QString::fromLatin1(change), this,
                     SLOT(listenersChanged()));
    listenersChanged();
}

bool EventListeners::textChangesHeard(const QDBusConnection& bus)
{
    return heard(bus, kTextChanged);
}

bool EventListeners::heard(const QDBusConnection& bus, const QString& event)
{
    // One for each connection to the bus (a new bus has listeners of its own), ended with the
    // application.
    static QPointer<EventListeners> listeners;
    if (!listeners || listeners->bus_.baseService() != bus.baseService()) {
        delete listeners;
        listeners = new EventListeners(bus);
    }
    return listeners->hears(plainName(event));
}

// A listener for any of the event's kind, or for the event itself or part of it.
bool EventListeners::hears(const QString& event) const
{
    if (everything_)
        return true;
    for (const QString& listened : events_)
        if (event.startsWith(listened) || listened.startsWith(event))
            return true;
    return false;
}

void EventListeners::listenersChanged()
{
    const QDBusMessage reply = bus_.call(
        QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry, kGetRegisteredEvents));
    events_.clear();
    // Without an answer, as the toolkit does: tell everything.
    everything_ = reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
    if (everything_)
        return;
    const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
    events.beginArray();
    while (!events.atEnd()) {
        QString client, event;
        events.beginStructure();
        events >> client >> event;
        events.endStructure();
        events_.append(plainName(event));
    }
    events.endArray();
}

} // namespace glimmox::qt
