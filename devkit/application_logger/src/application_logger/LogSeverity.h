/*
 * Wraps an int severity so that it compares and switches like a plain number.
 */
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Severity of a log event; lower values are more severe.
class LogSeverity
{
public:
    // ConfigUtil stores these numbers in saved configurations, so renumbering them changes what
    // old settings mean.
    enum Value : int
    {
        Fatal = 0,
        Critical = 1,
        Warning = 2,
        Info = 3,
        Debug = 4
    };

    constexpr LogSeverity()
        : m_value(Fatal)
    {
    }
    // Takes the value unchecked; fromInt does the range check.
    constexpr explicit LogSeverity(int value)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }
    constexpr operator int() const { return m_value; }

    QString name() const;

    static LogSeverity fromInt(int value);
    static QList<LogSeverity> allValues();
    static LogSeverity fromQtMsgType(QtMsgType type);

private:
    int m_value;
};
