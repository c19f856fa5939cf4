#include "IbusKeyOrder.h"

#include <QByteArray>
#include <QtGlobal>

namespace glimmox::qt {

namespace {

constexpr const char* kModuleVariable = "QT_IM_MODULE";
constexpr const char* kSyncVariable = "IBUS_ENABLE_SYNC_MODE";
constexpr const char* kIbusModule = "ibus";
constexpr const char* kSyncOn = "1";

// The releases measured with the fault; a later one is to be measured before it is added.
constexpr bool kAffectedToolkit =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0);

std::optional<std::string> variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name).toStdString();
}

} // namespace

bool IbusSyncModeWanted(const IbusKeyScene& scene)
{
    return scene.affectedToolkit && scene.imModule == kIbusModule && !scene.syncMode;
}

void KeepIbusKeysInOrder()
{
    const IbusKeyScene scene{kAffectedToolkit, variable(kModuleVariable), variable(kSyncVariable)};
    if (IbusSyncModeWanted(scene))
        qputenv(kSyncVariable, kSyncOn);
}

} // namespace glimmox::qt
