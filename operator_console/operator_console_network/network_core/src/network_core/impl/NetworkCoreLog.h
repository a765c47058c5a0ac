#pragma once

#include <QLoggingCategory>
#include <QString>

// The category of the network core's debug lines about every received call
// and unit: while the logger leaves debug output off they cost no text work.
Q_DECLARE_LOGGING_CATEGORY(networkCoreLog)

// Writes text as one debug line of networkCoreLog, the same line (text,
// level, category, file, line and function) as
// qCDebug(networkCoreLog).noquote() << text, without setting up a debug
// stream for it. The text is made only when the category takes debug lines.
#define NETWORK_CORE_DEBUG_TEXT(text)                                                                        \
    do {                                                                                                     \
        if (networkCoreLog().isDebugEnabled())                                                               \
            qt_message_output(QtDebugMsg,                                                                    \
                              QMessageLogContext(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC, \
                                                 networkCoreLog().categoryName()),                           \
                              (text));                                                                       \
    } while (false)
