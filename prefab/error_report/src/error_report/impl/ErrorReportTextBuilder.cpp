/*
 * Grows one string by appending, so the order of the calls is the order of the report.
 */
#include "error_report/impl/ErrorReportTextBuilder.h"

void ErrorReportTextBuilder::addSection(const QString& title)
{
    m_text += QLatin1String("-------------------- ");
    m_text += title;
    m_text += QLatin1Char('\n');
}

void ErrorReportTextBuilder::addItem(const QString& name, const QString& value)
{
    // The line break comes before the item: after addSection("A"), the item "B", "1" leaves an
    // empty line and then "B: 1", with no break behind it.
    m_text += QLatin1Char('\n');
    if (!name.isEmpty()) {
        m_text += name;
        m_text += QLatin1String(": ");
    }
    m_text += value;
}

void ErrorReportTextBuilder::addBreak()
{
    m_text += QLatin1String("\n\n");
}

void ErrorReportTextBuilder::add(const QString& text)
{
    m_text += text;
}
