#include "ScreenFactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <vector>

namespace glimmox::qt {

namespace {

constexpr const char* kScreenFactors = "QT_SCREEN_SCALE_FACTORS";
// Qt gives the factors of a list without names by the screens' places, to each screen there is
// when the application starts and when one is plugged in; the list reaches past any desk's count.
constexpr int kScreensCovered = 16;

double held = 1.0;

struct Screen {
    QString name;
    qsizetype index = -1;
};

// The primary screen as Qt sees it, from a first look at the display: which screen the list's
// names and places mean is known only there. The look is given a copy of the arguments, since
// Qt takes its own options out of them.
Screen lookAtPrimary(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication look(count, arguments.data());
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return {};
    return {primary->name(), QGuiApplication::screens().indexOf(primary)};
}

// The factor QT_SCREEN_SCALE_FACTORS gives a screen, read as Qt reads the list: "name=factor"
// entries, or bare factors in the order of the screens; entries that are no factor count for
// nothing. A screen the list does not give one keeps 1.
double factorIn(const QString& list, const Screen& screen)
{
    qsizetype place = 0;
    for (const QString& entry : list.split(QLatin1Char(';'))) {
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        bool ok = false;
        const double factor = entry.mid(equals + 1).toDouble(&ok);
        if (!ok || factor <= 0)
            continue;
        const bool named = equals >= 0;
        if (named ? entry.left(equals) == screen.name : place == screen.index)
            return factor;
        ++place;
    }
    return 1.0;
}

} // namespace

void HoldPrimaryScreenFactor(int argc, char** argv)
{
    const QString list = qEnvironmentVariable(kScreenFactors);
    if (list.isEmpty())
        return;
    held = factorIn(list, lookAtPrimary(argc, argv));
    const QStringList everyScreen(kScreensCovered, QString::number(held, 'g', 17));
    qputenv(kScreenFactors, everyScreen.join(QLatin1Char(';')).toUtf8());
}

double HeldScreenFactor()
{
    return held;
}

} // namespace glimmox::qt
