#pragma once

#include <QAccessibleWidget>

namespace glimmox::qt {

class ImageControl;

// An image control as assistive technology meets it: the push button it stands for, which its
// Press action clicks.
class AccessibleImage : public QAccessibleWidget {
  public:
    explicit AccessibleImage(ImageControl* image);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    ImageControl* image() const;
};

} // namespace glimmox::qt
