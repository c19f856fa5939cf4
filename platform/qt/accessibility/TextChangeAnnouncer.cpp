#include "TextChangeAnnouncer.h"

#include "AccessibleFormWindow.h"
#include "BusNames.h"
#include "BusText.h"
#include "CharacterOffsets.h"
#include "EventListeners.h"
#include "TextChangeTracker.h"
#include "platform/qt/TextBox.h"
#include "platform/qt/workarounds/MinimisedFrame.h"
#include "platform/qt/workarounds/RangeExtentsService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <unordered_map>

namespace glimmox::qt {

namespace {

// The bus's event for a change of text.
const QString kTextChanged = QStringLiteral("TextChanged");

QAccessible::UpdateHandler toolkitHandler = nullptr;

// What the bus has heard of each box, kept from the box's first change to its end.
std::unordered_map<const QObject*, TextChangeTracker>& trackers()
{
    static std::unordered_map<const QObject*, TextChangeTracker> all;
    return all;
}

void forgetBox(QObject* box)
{
    trackers().erase(box);
}

TextChangeTracker& trackerOf(TextBox& box)
{
    auto [place, added] = trackers().try_emplace(&box);
    if (added)
        QObject::connect(&box, &QObject::destroyed, &forgetBox);
    return place->second;
}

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

void send(const QDBusConnection& bus, const QString& path, const TextChangeTracker::Change& change)
{
    QDBusMessage message = QDBusMessage::createSignal(path, kObjectEvents, kTextChanged);
    const ObjectReference application{bus.baseService(), QDBusObjectPath(kRootPath)};
    const QString kind = change.inserted ? QStringLiteral("insert") : QStringLiteral("delete");
    message << kind << change.place << CharacterOffsets(change.text).count()
            << QVariant::fromValue(QDBusVariant(BusText(change.text)))
            << QVariant::fromValue(application);
    bus.send(message);
}

void sendAll(const QDBusConnection& bus, QAccessibleInterface* accessible,
             const std::vector<TextChangeTracker::Change>& changes)
{
    if (changes.empty())
        return;
    const QString path = PathOf(accessible);
    for (const TextChangeTracker::Change& change : changes)
        send(bus, path, change);
}

} // namespace

} // namespace glimmox::qt

Q_DECLARE_METATYPE(glimmox::qt::ObjectReference)

namespace glimmox::qt {

void TextChangeAnnouncer::install()
{
    qDBusRegisterMetaType<ObjectReference>();
    toolkitHandler = QAccessible::installUpdateHandler(&TextChangeAnnouncer::heard);
    TextBox::listenFirst(&TextChangeAnnouncer::settled);
}

// What is not announced here, nor the early word of the window's activation, goes where it would
// have gone: to the toolkit's bridge, which is reached with this handler set aside for the one
// event.
void TextChangeAnnouncer::heard(QAccessibleEvent* event)
{
    RangeExtentsService::standInFront();
    if (AccessibleFormWindow::isEarlyActivationNews(event) || announced(event))
        return;
    QAccessible::installUpdateHandler(toolkitHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&TextChangeAnnouncer::heard);
    MinimisedFrame::heard(event);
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
    // With no one listening, the toolkit would send nothing: neither does the program.
    if (!EventListeners::textChangesHeard(bus)) {
        trackerOf(*box).forget(box->text());
        return true;
    }
    sendAll(bus, accessible, trackerOf(*box).told(unit, removed, inserted));
    return true;
}

// Once an edit is done, what the toolkit did not tell of it (half a pair, an undo or a redo). The
// box tells of a new text only after its text has changed, so what is left is found once the
// change's own events are all in.
void TextChangeAnnouncer::settled(TextBox& box)
{
    QMetaObject::invokeMethod(
        &box, [&box] { settledNow(box); }, Qt::QueuedConnection);
}

void TextChangeAnnouncer::settledNow(TextBox& box)
{
    TextChangeTracker& tracker = trackerOf(box);
    const QDBusConnection bus(kBusConnection);
    QAccessibleInterface* accessible =
        QAccessible::isActive() ? QAccessible::queryAccessibleInterface(&box) : nullptr;
    if (accessible == nullptr || !bus.isConnected() || !EventListeners::textChangesHeard(bus))
        tracker.forget(box.text());
    else
        sendAll(bus, accessible, tracker.settled(box.text()));
}

} // namespace glimmox::qt
