// A plain window in the desktop's colour that tells each press it gets on its standard output:
// the window that lies beneath the program under test. With --full-screen it covers the whole
// screen, where a desktop would otherwise place it as it places any window.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr QColor kDesktopColour(0x2e, 0x7d, 0x32);
constexpr const char* kFullScreenOption = "--full-screen";

class DeskWindow : public QWidget {
  public:
    DeskWindow()
    {
        setWindowTitle(QStringLiteral("Desk"));
        QPalette colours = palette();
        colours.setColor(QPalette::Window, kDesktopColour);
        setPalette(colours);
        setAutoFillBackground(true);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        std::printf("press %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DeskWindow desk;
    if (argc > 1 && std::strcmp(argv[1], kFullScreenOption) == 0)
        desk.showFullScreen();
    else
        desk.show();
    return QApplication::exec();
}
