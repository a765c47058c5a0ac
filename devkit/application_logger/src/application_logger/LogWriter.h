#pragma once

#include <QDebug>
#include <QString>

// Writes one message through Qt's message logging. Inside the application
// logger's handler Qt would send a further message straight to the standard
// error stream; there the message goes to the logger directly instead, so
// that it still reaches the log (and, in the category "crash", a report file).
namespace log_writer {

void write(QtMsgType type, const QMessageLogContext& context, const QString& text);

// The text that a debug stream writes for these items: one blank between
// items, text values quoted.
template <typename... Items>
QString debugText(const Items&... items)
{
    QString text;
    {
        QDebug stream(&text);
        ((stream << items), ...);
    }
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace log_writer

#define LOG_WRITER_CONTEXT(category) \
    QMessageLogContext(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC, category)
