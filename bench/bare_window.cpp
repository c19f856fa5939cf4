// The smallest program start-up is compared with: a frameless Qt Widgets window of the
// program's size that paints only its own background. With --text-box it also holds one empty
// stock line edit, the least a window that takes text can load.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

namespace {

constexpr QSize kWindowSize(269, 106);
constexpr QRect kTextBoxPlace(34, 30, 201, 21);
constexpr const char* kTextBoxOption = "--text-box";

bool wantsTextBox(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kTextBoxOption) == 0)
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
    if (wantsTextBox(argc, argv))
        (new QLineEdit(&window))->setGeometry(kTextBoxPlace);
    window.show();
    return application.exec();
}
