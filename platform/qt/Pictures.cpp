#include "Pictures.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QWidget>

namespace glimmox::qt {

namespace {

const char* assetPath(Asset asset)
{
    switch (asset) {
    case Asset::Skin: return ":/assets/skin.bmp";
    case Asset::CloseNormal: return ":/assets/close_normal.bmp";
    case Asset::ClosePressed: return ":/assets/close_pressed.bmp";
    case Asset::MinNormal: return ":/assets/min_normal.bmp";
    case Asset::MinPressed: return ":/assets/min_pressed.bmp";
    case Asset::None: break;
    }
    return nullptr;
}

// The pictures are the program's own and their formats known: reading them by name asks no image
// plugin, where reading by file name alone loads every plugin installed to ask each of them.
QPixmap readPicture(const char* path)
{
    const QString name = QString::fromLatin1(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const char* path :
         {":/assets/glimmox-16.png", ":/assets/glimmox-32.png", ":/assets/glimmox-48.png"})
        icon.addPixmap(readPicture(path));
    return icon;
}

// Sets the window's icon once the window has painted its first frame.
class IconAfterFirstFrame : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Queued, so that the frame being painted reaches the screen first.
        auto* window = static_cast<QWidget*>(watched);
        QMetaObject::invokeMethod(
            window, [window] { window->setWindowIcon(applicationIcon()); }, Qt::QueuedConnection);
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

QPixmap ReadAsset(Asset asset)
{
    const char* path = assetPath(asset);
    return path == nullptr ? QPixmap() : readPicture(path);
}

// The icon shows only in the desktop's task bar and switcher, so decoding its three sizes waits
// until the window is on the screen.
void SetIconAfterFirstFrame(QWidget* window)
{
    window->installEventFilter(new IconAfterFirstFrame(window));
}

} // namespace glimmox::qt
