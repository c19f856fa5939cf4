#pragma once

#include <QAccessible>
#include <QString>

namespace glimmox::qt {

// Where the toolkit's bridge serves the accessibility bus: its connection, the paths of its
// objects (each object at the prefix and its unique id; the application at the root) and the
// interface of the objects' events.
inline const QString kBusConnection = QStringLiteral("a11y");
inline const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
inline const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
inline const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
inline const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

// The object the bridge serves at path, or null.
inline QAccessibleInterface* AccessibleAt(const QString& path)
{
    if (!path.startsWith(kObjectPathPrefix))
        return nullptr;
    bool numbered = false;
    const auto unique =
        static_cast<QAccessible::Id>(path.mid(kObjectPathPrefix.size()).toUInt(&numbered));
    return numbered ? QAccessible::accessibleInterface(unique) : nullptr;
}

// The path the bridge serves the object at.
inline QString PathOf(QAccessibleInterface* accessible)
{
    return kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
}

} // namespace glimmox::qt
