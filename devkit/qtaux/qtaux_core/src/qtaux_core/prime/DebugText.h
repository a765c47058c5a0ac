#pragma once

#include <QLoggingCategory>
#include <QString>

// Writes text as one debug line of category (a QLoggingCategory, e.g.
// `*QLoggingCategory::defaultCategory()` for the lines of qDebug()): the same
// line, with the same level, category, file, line and function, as
// qCDebug(category).noquote() << text writes, without setting up a debug
// stream for it. The text is made only when the category takes debug lines.
#define QTAUX_DEBUG_TEXT(category, text)                                                                     \
    do {                                                                                                     \
        const QLoggingCategory& qtauxDebugTextCategory = (category);                                         \
        if (qtauxDebugTextCategory.isDebugEnabled())                                                         \
            qt_message_output(QtDebugMsg,                                                                    \
                              QMessageLogContext(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC, \
                                                 qtauxDebugTextCategory.categoryName()),                     \
                              (text));                                                                       \
    } while (false)
