#pragma once

#include "application_logger/ApplicationLoggerConfig.h"

#include <QByteArray>

namespace application_logger_impl {

// The byte layout in which the settings keep a logger configuration.
class ConfigUtil
{
public:
    static QByteArray toBytes(const ApplicationLoggerConfig& config);
    // The null configuration when the bytes are not a valid stored form.
    static ApplicationLoggerConfig fromBytes(const QByteArray& bytes);
    // Strict hex decoding: an odd length or a non-hex pair fails.
    static bool fromHex(const QByteArray& hexEncoded, QByteArray& result);
};

} // namespace application_logger_impl
