/*
 * Turns a filter text into anchored regular expressions and tests short method names against them.
 * The constructor splits the text into lines, drops blank ones and those starting with "#", and
 * converts the rest with prefixGlob; accepts and acceptsName then only read the finished list. One
 * matching pattern is enough, so the order of the lines does not matter.
 */
#include "application_logger/impl/LogEventFilter.h"

#include "application_logger/LogEvent.h"

namespace log_event_filter_cpp {

// A glob pattern as a regular expression that matches a name starting with
// a piece the pattern covers; "*" and "?" match any character, a backslash is
// an ordinary one. The expression is always valid, whatever the pattern.
QRegularExpression prefixGlob(const QString& glob)
{
    QString rx = QStringLiteral("\\A(?:");
    const qsizetype n = glob.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = glob.at(i);
        if (c == QLatin1Char('*')) {
            rx += QLatin1String(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            qsizetype j = i + 1;
            if (j < n && (glob.at(j) == QLatin1Char('!') || glob.at(j) == QLatin1Char('^')))
                ++j;
            // A "]" directly after "[", "[!" or "[^" is a member of the set, not its end: "[]a]"
            // holds "]" and "a".
            if (j < n && glob.at(j) == QLatin1Char(']'))
                ++j;
            while (j < n && glob.at(j) != QLatin1Char(']'))
                ++j;
            if (j >= n) {
                rx += QRegularExpression::escape(c);
                continue;
            }
            // For "[!a-c]x", i is 0 and j is 5, so set is "!a-c" and setRx becomes "[^a-c]"; i
            // then moves to 5 and the loop goes on at "x".
            QString set = glob.mid(i + 1, j - i - 1);
            QString body;
            qsizetype k = 0;
            if (set.startsWith(QLatin1Char('!')) || set.startsWith(QLatin1Char('^'))) {
                body += QLatin1Char('^');
                k = 1;
            }
            for (; k < set.size(); ++k) {
                const QChar s = set.at(k);
                if (s == QLatin1Char('\\') || s == QLatin1Char('[') || s == QLatin1Char(']')
                    || (s == QLatin1Char('^') && body.isEmpty()))
                    body += QLatin1Char('\\');
                body += s;
            }
            const QString setRx = QLatin1Char('[') + body + QLatin1Char(']');
            if (!QRegularExpression(setRx).isValid()) {
                // A range that runs backwards ("[z-a]") stands for its own
                // characters, as an unclosed "[" does.
                rx += QRegularExpression::escape(c);
                // Leaves i on the bracket, so the characters after it are read again as ordinary
                // pattern text.
                continue;
            }
            rx += setRx;
            i = j;
        } else {
            rx += QRegularExpression::escape(c);
        }
    }
    rx += QLatin1Char(')');
    return QRegularExpression(rx, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace log_event_filter_cpp

LogEventFilter::LogEventFilter(const QString& filterConfig)
{
    using namespace log_event_filter_cpp;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = filterConfig.split(lineBreak);
    for (const QString& piece : pieces) {
        const QString pattern = piece.trimmed();
        // An empty pattern has to be skipped: its expression would match at the start of every
        // name and so accept everything.
        if (pattern.isEmpty() || pattern.startsWith(QLatin1Char('#')))
            continue;
        m_patterns.append(prefixGlob(pattern));
    }
}

bool LogEventFilter::accepts(const LogEvent& event) const
{
    return acceptsName(event.shortMethodName());
}

bool LogEventFilter::acceptsName(const QString& shortMethodName) const
{
    // With no patterns the loop does not run and every name is refused.
    for (const QRegularExpression& pattern : m_patterns) {
        if (pattern.match(shortMethodName).hasMatch())
            return true;
    }
    return false;
}
