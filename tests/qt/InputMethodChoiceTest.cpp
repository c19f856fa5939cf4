/*
 * Feeds ChosenInputMethod hand-written scenes and compares the plugin name it returns with the one
 * expected. Both tables are laid out by one shared column set and judged by one shared body, so a
 * new input means changing the columns, the rows and the scene together. Nothing is read from the
 * real session, and no state passes from row to row.
 */
#include "platform/qt/InputMethodChoice.h"

#include <QTest>

using glimmox::qt::ChosenInputMethod;
using glimmox::qt::InputMethodScene;

namespace {

// A null QString stands for "unset" and for "nothing chosen".
std::optional<std::string> toOptional(const QString& value)
{
    // Tests isNull() and not isEmpty(), so a string that is set but empty still reaches the scene
    // as a value, not as std::nullopt.
    return value.isNull() ? std::nullopt : std::optional(value.toStdString());
}

QString fromOptional(const std::optional<std::string>& value)
{
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

// Which input method plugin the program asks the toolkit for, from the session, the daemons on
// its bus, the plugins installed and what the user set.
class InputMethodChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void choice_data();
    void choice();
    void userSettingsKept_data();
    void userSettingsKept();

  private:
    static void columns();
};

void InputMethodChoiceTest::columns()
{
    // The order here is the order of the << values in both tables; the columns must exist before
    // the first row is added.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("ibus");
    QTest::addColumn<bool>("fcitx");
    QTest::addColumn<bool>("ibusPlugin");
    QTest::addColumn<bool>("fcitxPlugin");
    QTest::addColumn<QString>("chosen");
}

void InputMethodChoiceTest::choice_data()
{
    columns();
    const QString unset, nothing;
    QTest::newRow("Wayland, IBus running") << unset << true << true << false << true << true
                                           << QStringLiteral("ibus");
    QTest::newRow("Wayland, fcitx5 running") << unset << true << false << true << true << true
                                             << QStringLiteral("fcitx");
    // When both daemons run and both plugins are installed, IBus wins over fcitx.
    QTest::newRow("Wayland, both running: IBus")
        << unset << true << true << true << true << true << QStringLiteral("ibus");
    QTest::newRow("Wayland, no daemon") << unset << true << false << false << true << true
                                        << nothing;
    QTest::newRow("Wayland, IBus running but its plugin missing")
        << unset << true << true << false << false << true << nothing;
    QTest::newRow("Wayland, fcitx5 running but its plugin missing")
        << unset << true << false << true << true << false << nothing;
    // A running daemon counts only with its plugin: IBus drops out here, and the choice falls to
    // fcitx instead of ending empty.
    QTest::newRow("Wayland, IBus without plugin, fcitx5 with")
        << unset << true << true << true << false << true << QStringLiteral("fcitx");
    // The same daemon and plugins that give "ibus" on Wayland give nothing on X11.
    QTest::newRow("X11, IBus running") << unset << false << true << false << true << true
                                       << nothing;
    QTest::newRow("X11, nothing running") << unset << false << false << false << true << true
                                          << nothing;
}

void InputMethodChoiceTest::choice()
{
    QFETCH(QString, requested);
    QFETCH(bool, wayland);
    QFETCH(bool, ibus);
    QFETCH(bool, fcitx);
    QFETCH(bool, ibusPlugin);
    QFETCH(bool, fcitxPlugin);
    QFETCH(QString, chosen);
    // Filled by position: four neighbouring bools would swap without a compile error, so keep them
    // in the order of the struct's fields.
    const InputMethodScene scene{toOptional(requested), wayland, ibus, fcitx, ibusPlugin,
                                 fcitxPlugin};
    QCOMPARE(fromOptional(ChosenInputMethod(scene)), chosen);
}

// Whatever the user set, even nothing or a plugin that is not there, is theirs to keep.
void InputMethodChoiceTest::userSettingsKept_data()
{
    columns();
    const QString nothing;
    QTest::newRow("set to ibus") << QStringLiteral("ibus") << true << true << true << true << true
                                 << nothing;
    QTest::newRow("set to fcitx while IBus runs")
        << QStringLiteral("fcitx") << true << true << false << true << true << nothing;
    QTest::newRow("set but empty") << QStringLiteral("") << true << true << true << true << true
                                   << nothing;
    QTest::newRow("set to none") << QStringLiteral("none") << true << true << false << true
                                 << true << nothing;
    QTest::newRow("set to a plugin not installed")
        << QStringLiteral("nosuchplugin") << true << true << false << true << true << nothing;
}

void InputMethodChoiceTest::userSettingsKept()
{
    // QFETCH reads the row of the test now running, so this call works on userSettingsKept_data().
    choice();
}

QTEST_APPLESS_MAIN(InputMethodChoiceTest)
#include "InputMethodChoiceTest.moc"
