#pragma once

#include <QString>

// One page that a visitor opened; the index is the page's key within the
// visitor's history. Equality ignores the null flag.
class WebPage
{
public:
    WebPage() = default;
    WebPage(int index, const QString& location, qint64 enterUtcMillis, qint64 exitUtcMillis);

    bool isNull() const { return m_isNull; }
    int index() const { return m_index; }
    const QString& location() const { return m_location; }
    qint64 enterUtcMillis() const { return m_enterUtcMillis; }
    qint64 exitUtcMillis() const { return m_exitUtcMillis; }

    bool operator==(const WebPage& other) const;
    bool operator!=(const WebPage& other) const { return !(*this == other); }

    QString toString() const;

private:
    bool m_isNull = true;
    int m_index = 0;
    QString m_location;
    qint64 m_enterUtcMillis = 0;
    qint64 m_exitUtcMillis = 0;
};
