/*
 * Narrows a list of regular expressions down to the few that could match a text. The constructor
 * extracts from each pattern a literal that every match must contain and files it under its first
 * four characters. findFirst slides over the text, marks the rows whose literal occurs and runs
 * the caller's matcher on those alone. Rows without a usable literal are tried each time, so the
 * filter saves work without changing the result.
 */
#include "referrer_http_header_parser/impl/HostPatternIndex.h"

#include <QVarLengthArray>

namespace referrer_http_header_parser_impl {

namespace host_pattern_index_cpp {

    // Four UTF-16 units of 16 bits fill the quint64 key exactly, so different beginnings have
    // different keys.
    constexpr int indexKeyLength = 4;

    bool isQuantifier(QChar c)
    {
        return c == QLatin1Char('?') || c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('{');
    }

} // namespace host_pattern_index_cpp

HostPatternIndex::HostPatternIndex(const QStringList& patterns)
    : m_rowCount(int(patterns.size()))
{
    using namespace host_pattern_index_cpp;
    for (int row = 0; row < patterns.size(); ++row) {
        const QString literal = requiredLiteral(patterns.at(row));
        if (literal.size() >= indexKeyLength)
            m_byFirstChars[keyOf(literal)].append({literal, row});
        else
            m_alwaysTried.append(row);
    }
}

int HostPatternIndex::findFirst(const QString& text, const std::function<bool(int row)>& matches) const
{
    using namespace host_pattern_index_cpp;
    // Up to 512 rows need no heap allocation. The elements start uninitialised, hence the fill.
    QVarLengthArray<bool, 512> possible(m_rowCount);
    std::fill(possible.begin(), possible.end(), false);
    for (int row : m_alwaysTried)
        possible[row] = true;
    const QStringView view(text);
    for (qsizetype i = 0; i + indexKeyLength <= view.size(); ++i) {
        const auto found = m_byFirstChars.constFind(keyOf(view.mid(i, indexKeyLength)));
        if (found == m_byFirstChars.constEnd())
            continue;
        for (const Entry& entry : *found) {
            if (!possible[entry.row] && view.mid(i).startsWith(entry.literal))
                possible[entry.row] = true;
        }
    }
    // Candidates are tried in row order, not in the order of their place in the text, so the
    // lowest matching row wins.
    for (int row = 0; row < m_rowCount; ++row) {
        if (possible[row] && matches(row))
            return row;
    }
    return -1;
}

// The text must have at least four characters; both callers ensure this.
quint64 HostPatternIndex::keyOf(QStringView text)
{
    using namespace host_pattern_index_cpp;
    quint64 key = 0;
    for (int i = 0; i < indexKeyLength; ++i)
        key = (key << 16) | text.at(i).unicode();
    return key;
}

// Returns the longest run of plain characters outside groups, or an empty string if none is
// certain. "(^|\.)google\.co" gives "google.co", and "colou?r" gives "colo".
QString HostPatternIndex::requiredLiteral(const QString& pattern)
{
    using namespace host_pattern_index_cpp;
    QString longest;
    QString run;
    auto endRun = [&]() {
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    };
    int depth = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('|')) {
            // Either side of a top-level '|' may match alone, so no literal is required. Inside a
            // group it does not matter, as group text is not collected.
            if (depth == 0)
                return QString();
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            endRun();
            continue;
        }
        if (c == QLatin1Char(')')) {
            --depth;
            endRun();
            continue;
        }
        if (c == QLatin1Char('[')) {
            endRun();
            // The search starts at i + 2 because a ']' directly after '[' belongs to the class.
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 2);
            if (close < 0)
                return QString();
            i = close;
            continue;
        }
        if (isQuantifier(c)) {
            // The atom before '?', '*' or '{' may be absent; before '+' it is
            // there at least once, but what follows may repeat it.
            if (c != QLatin1Char('+') && !run.isEmpty())
                run.chop(1);
            endRun();
            if (c == QLatin1Char('{')) {
                const qsizetype close = pattern.indexOf(QLatin1Char('}'), i);
                if (close < 0)
                    return QString();
                i = close;
            }
            continue;
        }
        QChar literal;
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= pattern.size())
                return QString();
            // Consuming the next character here keeps an escaped bracket or '|' from being read as
            // syntax. An escaped letter or digit, as in "\d", is no plain character and ends the
            // run.
            const QChar next = pattern.at(++i);
            if (!next.isLetterOrNumber())
                literal = next;
        } else if (c != QLatin1Char('.') && c != QLatin1Char('^') && c != QLatin1Char('$')) {
            literal = c;
        }
        // Text in a group may be optional or one of several alternatives, so it is dropped.
        if (depth > 0)
            continue;
        if (literal.isNull())
            endRun();
        else
            run.append(literal);
    }
    endRun();
    return longest;
}

} // namespace referrer_http_header_parser_impl
