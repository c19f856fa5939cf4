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

bool namesTextChanges(QString event)
{
    event = event.toLower().remove(u'-');
    while (event.endsWith(u':'))
        event.chop(1);
    return kTextChanged.startsWith(event) || event.startsWith(kTextChanged);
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
    // One for each connection to the bus (a new bus has listeners of its own), ended with the
    // application.
    static QPointer<EventListeners> listeners;
    if (!listeners || listeners->bus_.baseService() != bus.baseService()) {
        delete listeners;
        listeners = new EventListeners(bus);
    }
    return listeners->textChanges_;
}

void EventListeners::listenersChanged()
{
    const QDBusMessage reply = bus_.call(
        QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry, kGetRegisteredEvents));
    // Without an answer, as the toolkit does: tell everything.
    textChanges_ = reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
    if (textChanges_)
        return;
    const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
    events.beginArray();
    while (!events.atEnd()) {
        QString client, event;
        events.beginStructure();
        events >> client >> event;
        events.endStructure();
        textChanges_ = textChanges_ || namesTextChanges(event);
    }
    events.endArray();
}

} // namespace glimmox::qt
