#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace referrer_http_header_parser_impl {

// Narrows the scan over the host patterns without changing its result. Each
// pattern that requires a literal run of at least four characters (such as
// "facebook.com" in "^(www\.)?(\S+\.)?facebook\.com") is filed under that
// run: it can only match a text that contains the run. The others are always
// tried. findFirst tries the possible rows in table order.
class HostPatternIndex
{
public:
    explicit HostPatternIndex(const QStringList& patterns);

    // The first row, in table order, that the text may match and for which
    // matches(row) holds; -1 when none.
    int findFirst(const QString& text, const std::function<bool(int row)>& matches) const;

    // The longest run of literal characters that every match of the pattern
    // contains; empty when there is none (top-level alternatives, say).
    static QString requiredLiteral(const QString& pattern);

private:
    struct Entry
    {
        QString literal;
        int row;
    };
    static quint64 keyOf(QStringView text);

    int m_rowCount;
    QHash<quint64, QList<Entry>> m_byFirstChars;
    QList<int> m_alwaysTried;
};

} // namespace referrer_http_header_parser_impl
