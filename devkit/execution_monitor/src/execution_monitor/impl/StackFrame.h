#pragma once

#include <QString>
#include <QtGlobal>

// One frame of a call stack: address, function, module and source line.
class StackFrame
{
public:
    StackFrame() = default;
    StackFrame(quint64 address, const QString& functionName, const QString& moduleName,
               const QString& sourceFileName, int sourceLineNumber);

    bool isNull() const { return m_isNull; }
    quint64 address() const { return m_address; }
    const QString& functionName() const { return m_functionName; }
    const QString& moduleName() const { return m_moduleName; }
    const QString& sourceFileName() const { return m_sourceFileName; }
    int sourceLineNumber() const { return m_sourceLineNumber; }

    // The frame's line in the call-stack section of a crash report.
    QString toCallStackLine() const;
    QString toString() const;

    static QString addressToString(quint64 address);

private:
    quint64 m_address = 0;
    QString m_functionName;
    QString m_moduleName;
    QString m_sourceFileName;
    int m_sourceLineNumber = 0;
    bool m_isNull = true;
};
