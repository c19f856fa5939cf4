// The smallest programs start-up is compared with: a frameless Qt Widgets window of the program's
// size that paints only its own background. With --text-boxes it also holds the program's two
// boxes as stock line edits (the lower one read-only, the upper one focused), the least any
// program with this window must load.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

namespace {

constexpr QSize kWindowSize(269, 106);
constexpr QRect kInputPlace(34, 30, 201, 21);
constexpr QRect kOutputPlace(34, 54, 201, 21);
constexpr const char* kTextBoxesOption = "--text-boxes";

bool wantsTextBoxes(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kTextBoxesOption) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(kWindowSize);
    if (wantsTextBoxes(argc, argv)) {
        auto* input = new QLineEdit(&window);
        input->setGeometry(kInputPlace);
        input->setFocus();
        auto* output = new QLineEdit(&window);
        output->setGeometry(kOutputPlace);
        output->setReadOnly(true);
    }
    window.show();
    return application.exec();
}
