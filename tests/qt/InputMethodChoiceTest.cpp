/*
 * Checks the choice of input method plugin, first as a plain function of a scene, then as the
 * program makes it from its environment and a live bus. The scene tables share one set of columns
 * and one test body. The bus rows need a private dbus-daemon, started before the first test and
 * stopped after the last, on which a separate connection claims a daemon's name before
 * ChooseInputMethod runs. The answer is read back from QT_IM_MODULE, and cleanup gives up names
 * and variables between rows.
 */
#include "platform/qt/workarounds/InputMethodChoice.h"
#include "tests/qt/Variables.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

using glimmox::qt::ChooseInputMethod;
using glimmox::qt::ChosenInputMethod;
using glimmox::qt::InputMethodScene;
using glimmox::test::setVariable;
using glimmox::test::toOptional;

namespace {

// A session bus of the test's own, and the connection on it that holds a daemon's name.
const QString kBusDaemon = QStringLiteral("dbus-daemon");
// Without forking, the daemon stays the direct child of the QProcess that starts it, so
// terminating that process ends the bus. The printed address is the only way the test learns where
// to connect.
const QStringList kBusArguments{QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address")};
constexpr int kBusStartMs = 10000;
const QString kHolderConnection = QStringLiteral("glimmox-test-name-holder");
const QString kIbusName = QStringLiteral("org.freedesktop.IBus");
const QString kIbusPortalName = QStringLiteral("org.freedesktop.portal.IBus");
const QStringList kSessionVariables{QStringLiteral("WAYLAND_DISPLAY"),
                                    QStringLiteral("XDG_SESSION_TYPE"),
                                    QStringLiteral("QT_IM_MODULE")};

// A null QString also stands for "nothing chosen".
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
    void throughTheBus_data();
    void throughTheBus();
    // Qt Test finds this slot by its name and runs it before the other tests, wherever it is
    // declared; if it fails, none of them run.
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

  private:
    static void columns();

    QProcess bus_;
    QString busAddress_;
};

// The rows stream their values by position, so this order is what gives the run of five booleans
// its meaning: Wayland, IBus running, fcitx5 running, IBus plugin, fcitx5 plugin. A column added
// or moved here has to be matched in both tables that call this.
void InputMethodChoiceTest::columns()
{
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
    // Both are null strings, named apart for their roles: a variable the user has not set, and a
    // scene for which no plugin is chosen.
    const QString unset, nothing;
    QTest::newRow("Wayland, IBus running")
        << unset << true << true << false << true << true << QStringLiteral("ibus");
    QTest::newRow("Wayland, fcitx5 running")
        << unset << true << false << true << true << true << QStringLiteral("fcitx");
    QTest::newRow("Wayland, both running: IBus")
        << unset << true << true << true << true << true << QStringLiteral("ibus");
    QTest::newRow("Wayland, no daemon")
        << unset << true << false << false << true << true << nothing;
    QTest::newRow("Wayland, IBus running but its plugin missing")
        << unset << true << true << false << false << true << nothing;
    QTest::newRow("Wayland, fcitx5 running but its plugin missing")
        << unset << true << false << true << true << false << nothing;
    // IBus comes first only when its daemon and its plugin are both there. Here the daemon runs
    // without the plugin, so the choice falls through to fcitx5, which has both.
    QTest::newRow("Wayland, IBus without plugin, fcitx5 with")
        << unset << true << true << true << false << true << QStringLiteral("fcitx");
    // The same scene as the first row but for the session: with Wayland false, the answer goes
    // from "ibus" to nothing, even with daemon and plugin present.
    QTest::newRow("X11, IBus running")
        << unset << false << true << false << true << true << nothing;
    QTest::newRow("X11, nothing running")
        << unset << false << false << false << true << true << nothing;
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
    const InputMethodScene scene{
        toOptional(requested), wayland, ibus, fcitx, ibusPlugin, fcitxPlugin};
    QCOMPARE(fromOptional(ChosenInputMethod(scene)), chosen);
}

// Whatever the user set, even nothing or a plugin that is not there, is theirs to keep.
void InputMethodChoiceTest::userSettingsKept_data()
{
    columns();
    const QString nothing;
    // With the request unset, this same scene chooses "ibus" in the table above. Here the answer
    // is nothing, meaning that the program makes no choice of its own and leaves the setting as it
    // is.
    QTest::newRow("set to ibus") << QStringLiteral("ibus") << true << true << true << true << true
                                 << nothing;
    QTest::newRow("set to fcitx while IBus runs")
        << QStringLiteral("fcitx") << true << true << false << true << true << nothing;
    QTest::newRow("set but empty")
        << QStringLiteral("") << true << true << true << true << true << nothing;
    QTest::newRow("set to none") << QStringLiteral("none") << true << true << false << true << true
                                 << nothing;
    QTest::newRow("set to a plugin not installed")
        << QStringLiteral("nosuchplugin") << true << true << false << true << true << nothing;
}

void InputMethodChoiceTest::userSettingsKept()
{
    // QFETCH looks values up by column name in the row now running, so the shared body reads this
    // test's table, not the one of choice.
    choice();
}

// The scene as the program reads it: the session's variables and the names held on the bus, in a
// session with the toolkit's IBus plugin and without fcitx5's.
void InputMethodChoiceTest::throughTheBus_data()
{
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("busName");
    QTest::addColumn<QString>("chosen");
    const QString unset, nothing;
    const QString display = QStringLiteral("wayland-1");
    const QString wayland = QStringLiteral("wayland"), tty = QStringLiteral("tty");
    const QString ibus = QStringLiteral("ibus");
    QTest::newRow("both say Wayland, IBus on the bus") << display << wayland << kIbusName << ibus;
    // One sign of Wayland is enough: the display is set here though the session type says "tty",
    // and the next row has it the other way round.
    QTest::newRow("a compositor started from a console, IBus on the bus")
        << display << tty << kIbusName << ibus;
    QTest::newRow("only the session type says Wayland, IBus on the bus")
        << unset << wayland << kIbusName << ibus;
    QTest::newRow("both say Wayland, only IBus's portal on the bus")
        << display << wayland << kIbusPortalName << ibus;
    QTest::newRow("a console, IBus on the bus") << unset << tty << kIbusName << nothing;
    QTest::newRow("both say Wayland, nothing on the bus") << display << wayland << unset << nothing;
}

void InputMethodChoiceTest::throughTheBus()
{
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, busName);
    QFETCH(QString, chosen);
    QDBusConnection holder = QDBusConnection::connectToBus(busAddress_, kHolderConnection);
    QVERIFY2(holder.isConnected(), qPrintable(holder.lastError().message()));
    // A null name stands for a bus with no input method daemon, so the connection is opened but
    // claims nothing.
    if (!busName.isNull())
        QVERIFY(holder.registerService(busName));
    // Has to come before ChooseInputMethod, so that a session bus opened from there is this test's
    // own and not the desktop's, where a real daemon may hold the same names.
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.toUtf8());
    setVariable(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    setVariable(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
    // A value left here would count as the user's own setting, and the program would then choose
    // nothing.
    qunsetenv("QT_IM_MODULE");
    ChooseInputMethod();
    const QString set = qEnvironmentVariableIsSet("QT_IM_MODULE")
                            ? qEnvironmentVariable("QT_IM_MODULE")
                            : QString();
    QCOMPARE(set, chosen);
}

void InputMethodChoiceTest::initTestCase()
{
    bus_.start(kBusDaemon, kBusArguments);
    // The address is the first thing read from the daemon, so its arrival also shows that the
    // daemon has started. If the program can't be run, the wait fails and the test run stops here.
    QVERIFY2(bus_.waitForReadyRead(kBusStartMs), "dbus-daemon gave no address");
    busAddress_ = QString::fromUtf8(bus_.readLine().trimmed());
}

// Each row starts with no name held and none of the session's variables set. A name given up is
// gone once the bus answers; a connection closed may not be yet.
void InputMethodChoiceTest::cleanup()
{
    // Looks up the existing connection by name and opens none, so after the rows that never touch
    // the bus it is not connected and the block is skipped.
    QDBusConnection holder(kHolderConnection);
    if (holder.isConnected()) {
        for (const QString& name : {kIbusName, kIbusPortalName})
            holder.unregisterService(name);
        QDBusConnection::disconnectFromBus(kHolderConnection);
    }
    for (const QString& name : kSessionVariables)
        setVariable(name, QString());
}

void InputMethodChoiceTest::cleanupTestCase()
{
    bus_.terminate();
    bus_.waitForFinished();
}

// No application object is created; the daemon process is followed through QProcess's blocking
// waits, which need no event loop.
QTEST_APPLESS_MAIN(InputMethodChoiceTest)
#include "InputMethodChoiceTest.moc"
