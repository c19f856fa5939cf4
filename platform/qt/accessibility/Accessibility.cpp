/*
 * Joins the program's widgets to Qt's accessibility: a factory picks the interface by an object's
 * real type, and the update handler hears the events.
 */
#include "Accessibility.h"

#include "AccessibleFormWindow.h"
#include "AccessibleImage.h"
#include "AccessibleNotice.h"
#include "AccessibleTextBox.h"
#include "BridgeUpdateHandler.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/NoticeLabel.h"
#include "platform/qt/TextBox.h"

namespace glimmox::qt {

namespace {

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* image = dynamic_cast<ImageControl*>(object))
        return new AccessibleImage(image);
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new AccessibleFormWindow(window);
    if (auto* notice = dynamic_cast<NoticeLabel*>(object))
        return new AccessibleNotice(notice);
    if (auto* box = dynamic_cast<TextBox*>(object))
        return new AccessibleTextBox(box);
    // Null leaves the object to the toolkit's other factories, so an ordinary widget keeps its
    // usual interface.
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The static's initialiser runs once, so a repeated call installs nothing a second time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        BridgeUpdateHandler::install();
        return true;
    }();
    (void)installed;
}

void FollowTextChanges(TextBox& box)
{
    BridgeUpdateHandler::follow(box);
}

} // namespace glimmox::qt
