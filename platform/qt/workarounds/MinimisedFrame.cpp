/*
 * Works along two paths that both rest on whether the form window's widget is minimised. A
 * GetState call for the frame is answered here with the toolkit's states plus the iconified bit,
 * and any other message is declined. A hide or show event of the frame is compared with what was
 * last told, and a change goes out as a signal if somebody listens for it.
 */
#include "MinimisedFrame.h"

#include "platform/qt/accessibility/AccessibleFormWindow.h"
#include "platform/qt/accessibility/BusNames.h"
#include "platform/qt/accessibility/EventListeners.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QWidget>

#include <cstdint>

namespace glimmox::qt {

namespace {

// The bus's question of an object's states, and its event of a change of one.
const QString kAccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString kGetState = QStringLiteral("GetState");
const QString kStateChanged = QStringLiteral("StateChanged");
const QString kIconified = QStringLiteral("iconified");
const QString kIconifiedEvent = QStringLiteral("object:state-changed:iconified");

// The bus's states, by their numbers in its protocol: each a bit of a 64-bit set.
enum BusState : int {
    // Each value is a shift count, not a mask: Iconified, 15, becomes 0x8000.
    Active = 1,
    Busy = 3,
    Checked = 4,
    Collapsed = 5,
    Editable = 7,
    Enabled = 8,
    Expanded = 10,
    Focusable = 11,
    Focused = 12,
    Iconified = 15,
    Modal = 16,
    MultiLine = 17,
    MultiSelectable = 18,
    Pressed = 20,
    Resizable = 21,
    Selectable = 22,
    Selected = 23,
    Sensitive = 24,
    Showing = 25,
    Visible = 30,
    Indeterminate = 32,
    Animated = 35,
    IsDefault = 39,
    Visited = 40,
};

// What the window last told the bus.
bool toldIconified = false;

// The toolkit's states as its bridge gives them on the bus.
std::uint64_t busStates(const QAccessible::State& state)
{
    std::uint64_t set = 0;
    // The one is widened to 64 bits before the shift, since Indeterminate and the states after it
    // lie beyond bit 31.
    const auto add = [&set](bool present, BusState bit) {
        if (present)
            set |= std::uint64_t{1} << bit;
    };
    add(state.active, Active);
    add(state.editable && !state.readOnly, Editable);
    add(!state.disabled, Enabled);
    add(!state.disabled, Sensitive);
    add(state.selected, Selected);
    add(state.focused, Focused);
    add(state.pressed, Pressed);
    add(state.checked, Checked);
    add(state.checkStateMixed, Indeterminate);
    add(state.defaultButton, IsDefault);
    add(state.expanded, Expanded);
    add(state.collapsed, Collapsed);
    add(state.busy, Busy);
    add(state.marqueed || state.animated, Animated);
    add(!state.invisible && !state.offscreen, Showing);
    add(!state.invisible && !state.offscreen, Visible);
    add(state.sizeable, Resizable);
    add(state.focusable, Focusable);
    add(state.selectable || state.extSelectable, Selectable);
    add(state.traversed, Visited);
    add(state.multiSelectable, MultiSelectable);
    add(state.modal, Modal);
    add(state.multiLine, MultiLine);
    return set;
}

bool minimised(const AccessibleFormWindow& frame)
{
    // A frame whose object is gone or is no widget counts as not minimised.
    const auto* window = qobject_cast<const QWidget*>(frame.object());
    return window != nullptr && window->isMinimized();
}

void tellIconified(const QDBusConnection& bus, AccessibleFormWindow& frame, bool iconified)
{
    // The body's order and types are fixed by the bus's event format: the state's name, 1 or 0 for
    // on or off, an unused number, a variant, and the sending application as its bus name and root
    // path.
    QDBusMessage message = QDBusMessage::createSignal(PathOf(&frame), kObjectEvents, kStateChanged);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kRootPath);
    application.endStructure();
    message << kIconified << (iconified ? 1 : 0) << 0 << QVariant::fromValue(QDBusVariant(0))
            << QVariant::fromValue(application);
    bus.send(message);
}

} // namespace

bool MinimisedFrame::answered(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != kAccessibleInterface || message.member() != kGetState)
        return false;
    // A path that leads to another kind of object gives null here, and the question is left to the
    // bridge.
    auto* frame = dynamic_cast<AccessibleFormWindow*>(AccessibleAt(message.path()));
    if (frame == nullptr || !minimised(*frame))
        return false;
    // The toolkit's state has no iconified flag, so the bit is added by hand. A frame that is
    // otherwise only active would give 0x8002, sent as the words 0x8002 and 0.
    const std::uint64_t set = busStates(frame->state()) | (std::uint64_t{1} << Iconified);
    // The set goes out as two 32-bit words, the low one first.
    const QList<uint> words{static_cast<uint>(set & 0xffffffffU), static_cast<uint>(set >> 32)};
    // A reply that cannot be sent also gives false, so the message then counts as unanswered.
    return connection.send(message.createReply(QVariant::fromValue(words)));
}

void MinimisedFrame::heard(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectHide && event->type() != QAccessible::ObjectShow)
        return;
    auto* frame = dynamic_cast<AccessibleFormWindow*>(event->accessibleInterface());
    // Looked up by name; if no such connection is open it is not connected, and the remembered
    // state stays untouched.
    const QDBusConnection bus(kBusConnection);
    if (frame == nullptr || !bus.isConnected())
        return;
    const bool iconified = minimised(*frame);
    // Hiding or showing without a change of the minimised state is not news to the bus.
    if (iconified == toldIconified)
        return;
    // Remembered even when nobody listens, so a listener that comes later hears the next change,
    // not this one.
    toldIconified = iconified;
    if (EventListeners::heard(bus, kIconifiedEvent))
        tellIconified(bus, *frame, iconified);
}

} // namespace glimmox::qt
