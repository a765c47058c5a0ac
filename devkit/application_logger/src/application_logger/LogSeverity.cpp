/*
 * Maps severities to and from names, plain integers and Qt message types. A value outside the five
 * known ones is reported through log_writer, which also works while this thread is inside the log
 * handler.
 */
#include "application_logger/LogSeverity.h"

#include "application_logger/LogWriter.h"

QString LogSeverity::name() const
{
    switch (m_value) {
    case Fatal: return QStringLiteral("Fatal");
    case Critical: return QStringLiteral("Critical");
    case Warning: return QStringLiteral("Warning");
    case Info: return QStringLiteral("Info");
    case Debug: return QStringLiteral("Debug");
    }
    const QString number = QString::number(m_value);
    log_writer::write(QtCriticalMsg, LOG_WRITER_CONTEXT("default"),
                      log_writer::debugText("Unexpected m_value:", number));
    return number;
}

// For example, 3 gives Info, while 7 or -1 writes a critical message and gives Debug, the least
// severe level.
LogSeverity LogSeverity::fromInt(int value)
{
    if (value >= Fatal && value <= Debug)
        return LogSeverity(value);
    log_writer::write(QtCriticalMsg, LOG_WRITER_CONTEXT("default"),
                      log_writer::debugText("Unexpected value:", value));
    return LogSeverity(Debug);
}

QList<LogSeverity> LogSeverity::allValues()
{
    return {LogSeverity(Fatal), LogSeverity(Critical), LogSeverity(Warning),
            LogSeverity(Info), LogSeverity(Debug)};
}

// Qt's numbers do not rank by severity (QtInfoMsg is 4, above QtFatalMsg at 3), so the types are
// mapped case by case.
LogSeverity LogSeverity::fromQtMsgType(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return LogSeverity(Debug);
    case QtInfoMsg: return LogSeverity(Info);
    case QtWarningMsg: return LogSeverity(Warning);
    case QtCriticalMsg: return LogSeverity(Critical);
    case QtFatalMsg: return LogSeverity(Fatal);
    }
    return LogSeverity(Debug);
}
