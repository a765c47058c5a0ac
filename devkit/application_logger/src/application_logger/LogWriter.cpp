/*
 * Sends one message either straight to the logger, when this thread is already inside its handler,
 * or through QMessageLogger with the caller's file, line, function and category.
 */
#include "application_logger/LogWriter.h"

#include "application_logger/impl/ApplicationLoggerImpl.h"

namespace log_writer {

void write(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    using application_logger_impl::ApplicationLoggerImpl;
    if (ApplicationLoggerImpl::isHandlingOnThisThread()) {
        static_cast<ApplicationLoggerImpl*>(ApplicationLogger::instance())
            ->handleMessage(type, context, text);
        return;
    }
    QMessageLogger logger(context.file, context.line, context.function, context.category);
    switch (type) {
    case QtDebugMsg: logger.debug().noquote() << text; break;
    case QtInfoMsg: logger.info().noquote() << text; break;
    case QtWarningMsg: logger.warning().noquote() << text; break;
    case QtCriticalMsg: logger.critical().noquote() << text; break;
    // The "%s" keeps percent signs in the text from being read as format directives.
    case QtFatalMsg: logger.fatal("%s", qUtf8Printable(text)); break;
    }
}

} // namespace log_writer
