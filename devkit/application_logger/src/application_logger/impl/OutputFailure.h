#pragma once

#include <QString>

namespace application_logger_impl {

// Reports a failure of the logger's own outputs on the standard error
// stream, never through the message handler.
void reportOutputFailure(const QString& text, const QString& path);

} // namespace application_logger_impl
