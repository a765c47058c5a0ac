/*
 * Holds one described frame and formats it in two ways: a short line for crash reports and a full
 * dump of the fields.
 */
#include "execution_monitor/impl/StackFrame.h"

StackFrame::StackFrame(quint64 address, const QString& functionName, const QString& moduleName,
                       const QString& sourceFileName, int sourceLineNumber)
    : m_address(address)
    , m_functionName(functionName)
    , m_moduleName(moduleName)
    , m_sourceFileName(sourceFileName)
    , m_sourceLineNumber(sourceLineNumber)
    , m_isNull(false)
{
}

// Empty parts are left out: without module and source, a nameless frame at 0x1234 becomes
// "0x00001234()".
QString StackFrame::toCallStackLine() const
{
    QString line;
    if (!m_moduleName.isEmpty())
        line += m_moduleName + QLatin1String(" - ");
    if (m_functionName.isEmpty())
        line += addressToString(m_address) + QLatin1String("()");
    else
        line += m_functionName;
    // The file name only decides whether the line number is shown; it is not printed itself.
    if (!m_sourceFileName.isEmpty())
        line += QLatin1String(", line: ") + QString::number(m_sourceLineNumber);
    return line;
}

QString StackFrame::toString() const
{
    if (m_isNull)
        return QStringLiteral("StackFrame[Null]");
    return QLatin1String("StackFrame[m_address=") + addressToString(m_address)
        + QLatin1String(", m_functionName=\"") + m_functionName
        + QLatin1String("\", m_moduleName=\"") + m_moduleName
        + QLatin1String("\", m_sourceFileName=\"") + m_sourceFileName
        + QLatin1String("\", m_sourceLineNumber=") + QString::number(m_sourceLineNumber)
        + QLatin1Char(']');
}

QString StackFrame::addressToString(quint64 address)
{
    // Pads to 8 digits below 4 GiB, else to 16: 0x100000000 gives "0x0000000100000000".
    const int width = address < 0x100000000ULL ? 8 : 16;
    return QLatin1String("0x") + QString::number(address, 16).rightJustified(width, QLatin1Char('0'));
}
