#include "AccessibleImage.h"

#include "platform/qt/ImageControl.h"

namespace glimmox::qt {

AccessibleImage::AccessibleImage(ImageControl* image)
    : QAccessibleWidget(image, QAccessible::Button)
{}

ImageControl* AccessibleImage::image() const
{
    return static_cast<ImageControl*>(widget());
}

// Never in the tab order, so pressing is all it offers.
QStringList AccessibleImage::actionNames() const
{
    return {pressAction()};
}

void AccessibleImage::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        image()->click();
}

QStringList AccessibleImage::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace glimmox::qt
