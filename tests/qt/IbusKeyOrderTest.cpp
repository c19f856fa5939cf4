/*
 * Checks when the toolkit's IBus plugin is put into its synchronous mode, in two layers. The first
 * feeds hand-built scenes to IbusSyncModeWanted, so affected and unaffected toolkits are both
 * covered on one build. The second sets the two real variables, calls KeepIbusKeysInOrder and
 * reads back what it left behind. As that changes the process's own environment, cleanup runs
 * between rows.
 */
#include "platform/qt/workarounds/IbusKeyOrder.h"
#include "tests/qt/Variables.h"

#include <QTest>

using glimmox::qt::IbusKeyScene;
using glimmox::qt::IbusSyncModeWanted;
using glimmox::qt::KeepIbusKeysInOrder;
using glimmox::test::setVariable;
using glimmox::test::toOptional;

namespace {

const QString kModuleVariable = QStringLiteral("QT_IM_MODULE");
const QString kSyncVariable = QStringLiteral("IBUS_ENABLE_SYNC_MODE");

} // namespace

// Whether the toolkit's IBus plugin is asked to wait for the daemon's answer to each key, which
// keeps fast typing in order.
class IbusKeyOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void wanted_data();
    void wanted();
    void throughTheEnvironment_data();
    void throughTheEnvironment();
    void cleanup();
};

void IbusKeyOrderTest::wanted_data()
{
    QTest::addColumn<bool>("affected");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("syncMode");
    QTest::addColumn<bool>("wanted");
    const QString unset;
    const QString ibus = QStringLiteral("ibus");
    QTest::newRow("the IBus plugin of an affected toolkit") << true << ibus << unset << true;
    // Differs from the row above only in the mode already being "0", which turns the result from
    // true to false: a value the user set is enough to stop the change.
    QTest::newRow("the IBus plugin, the user's own mode kept")
        << true << ibus << QStringLiteral("0") << false;
    QTest::newRow("fcitx5's plugin") << true << QStringLiteral("fcitx") << unset << false;
    QTest::newRow("the toolkit's own choice") << true << unset << unset << false;
    QTest::newRow("a toolkit without the fault") << false << ibus << unset << false;
}

void IbusKeyOrderTest::wanted()
{
    QFETCH(bool, affected);
    QFETCH(QString, module);
    QFETCH(QString, syncMode);
    QFETCH(bool, wanted);
    const IbusKeyScene scene{affected, toOptional(module), toOptional(syncMode)};
    QCOMPARE(IbusSyncModeWanted(scene), wanted);
}

// As the program starts, on this build's toolkit (Qt 6.4.2 on Debian 12, 6.8.2 on Debian 13).
void IbusKeyOrderTest::throughTheEnvironment_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("syncMode");
    QTest::addColumn<QString>("syncModeAfter");
    const QString unset;
    const QString ibus = QStringLiteral("ibus");
    // No column says whether the toolkit is affected, so this "1" is reached only on a build that
    // KeepIbusKeysInOrder itself counts as affected.
    QTest::newRow("IBus chosen: synchronous") << ibus << unset << QStringLiteral("1");
    QTest::newRow("IBus chosen, the user's own mode kept")
        << ibus << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("nothing chosen: left alone") << unset << unset << unset;
}

void IbusKeyOrderTest::throughTheEnvironment()
{
    QFETCH(QString, module);
    QFETCH(QString, syncMode);
    QFETCH(QString, syncModeAfter);
    // Both variables go through setVariable even when the row leaves them null, so that a value
    // inherited from the desktop running the test can't decide the result.
    setVariable(kModuleVariable, module);
    setVariable(kSyncVariable, syncMode);
    KeepIbusKeysInOrder();
    const QString after = qEnvironmentVariableIsSet(kSyncVariable.toLatin1().constData())
                              ? qEnvironmentVariable(kSyncVariable.toLatin1().constData())
                              : QString();
    QCOMPARE(after, syncModeAfter);
}

void IbusKeyOrderTest::cleanup()
{
    setVariable(kModuleVariable, QString());
    setVariable(kSyncVariable, QString());
}

QTEST_APPLESS_MAIN(IbusKeyOrderTest)
#include "IbusKeyOrderTest.moc"
