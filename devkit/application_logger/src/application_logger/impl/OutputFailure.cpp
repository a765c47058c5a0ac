/*
 * Joins the text and the quoted path into one UTF-8 line and writes it straight to stderr.
 */
#include "application_logger/impl/OutputFailure.h"

#include <cstdio>

namespace application_logger_impl {

void reportOutputFailure(const QString& text, const QString& path)
{
    const QByteArray line = (text + QLatin1Char('"') + path + QLatin1String("\".\n")).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace application_logger_impl
