#include "TextChangeAnnouncer.h"

#include "CharacterOffsets.h"
#include "TextBox.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace glimmox::qt {

namespace {

// The connection the toolkit's bridge opens to the accessibility bus, the paths it serves its
// objects at, and the bus's event for a change of text.
const QString kBusConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");
const QString kTextChanged = QStringLiteral("TextChanged");

QAccessible::UpdateHandler toolkitHandler = nullptr;

struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

void send(const QDBusConnection& bus, const QString& path, const QString& kind, int place,
          const QString& text)
{
    QDBusMessage message = QDBusMessage::createSignal(path, kObjectEvents, kTextChanged);
    const ObjectReference application{bus.baseService(), QDBusObjectPath(kRootPath)};
    message << kind << place << CharacterOffsets(text).count()
            << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(application);
    bus.send(message);
}

} // namespace

} // namespace glimmox::qt

Q_DECLARE_METATYPE(glimmox::qt::ObjectReference)

namespace glimmox::qt {

void TextChangeAnnouncer::install()
{
    qDBusRegisterMetaType<ObjectReference>();
    toolkitHandler = QAccessible::installUpdateHandler(&TextChangeAnnouncer::heard);
}

// What is not announced here goes where it would have gone: to the toolkit's bridge, which is
// reached with this handler set aside for the one event.
void TextChangeAnnouncer::heard(QAccessibleEvent* event)
{
    if (announced(event))
        return;
    QAccessible::installUpdateHandler(toolkitHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&TextChangeAnnouncer::heard);
}

bool TextChangeAnnouncer::announced(QAccessibleEvent* event)
{
    QString removed, inserted;
    int unit = 0;
    if (event->type() == QAccessible::TextInserted) {
        const auto* change = static_cast<QAccessibleTextInsertEvent*>(event);
        inserted = change->textInserted();
        unit = change->changePosition();
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* change = static_cast<QAccessibleTextRemoveEvent*>(event);
        removed = change->textRemoved();
        unit = change->changePosition();
    } else if (event->type() == QAccessible::TextUpdated) {
        const auto* change = static_cast<QAccessibleTextUpdateEvent*>(event);
        removed = change->textRemoved();
        inserted = change->textInserted();
        unit = change->changePosition();
    } else
        return false;
    auto* box = dynamic_cast<TextBox*>(event->object());
    QAccessibleInterface* accessible = event->accessibleInterface();
    const QDBusConnection bus(kBusConnection);
    if (box == nullptr || accessible == nullptr || !bus.isConnected())
        return false;
    // The box tells of a change before or after making it; the text ahead of it is the same.
    const int place = CharacterOffsets(box->text()).toCharacters(unit);
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    if (!removed.isEmpty())
        send(bus, path, QStringLiteral("delete"), place, removed);
    if (!inserted.isEmpty())
        send(bus, path, QStringLiteral("insert"), place, inserted);
    return true;
}

} // namespace glimmox::qt
