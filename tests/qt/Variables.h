#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// The test tables' way of writing an environment variable or an optional word: a null QString
// stands for "unset".
namespace glimmox::test {

inline void setVariable(const QString& name, const QString& value)
{
    if (value.isNull())
        qunsetenv(name.toLatin1().constData());
    else
        qputenv(name.toLatin1().constData(), value.toUtf8());
}

inline std::optional<std::string> toOptional(const QString& value)
{
    return value.isNull() ? std::nullopt : std::optional(value.toStdString());
}

} // namespace glimmox::test
