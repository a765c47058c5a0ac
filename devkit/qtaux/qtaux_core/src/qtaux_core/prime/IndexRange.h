#pragma once

#include <QString>

// A half-open range of text positions [start, end) with a null state. The
// bounds are not validated; all operations but isNull and == work on the
// stored bounds, which are 0 and 0 for the null range.
class IndexRange
{
public:
    IndexRange() = default;
    IndexRange(qint64 startIndex, qint64 endIndex);

    bool isNull() const { return m_isNull; }
    qint64 startIndex() const { return m_startIndex; }
    qint64 endIndex() const { return m_endIndex; }
    qint64 length() const { return m_endIndex - m_startIndex; }
    bool isEmpty() const { return m_endIndex == m_startIndex; }
    bool contains(qint64 index) const { return m_startIndex <= index && index < m_endIndex; }

    // The overlap, or the null range when the ranges do not overlap.
    IndexRange intersected(const IndexRange& other) const;
    IndexRange shiftedLeft(qint64 offset) const;
    IndexRange shiftedRight(qint64 offset) const;

    QString toString() const;

    bool operator==(const IndexRange& other) const;
    bool operator!=(const IndexRange& other) const { return !(*this == other); }

private:
    bool m_isNull = true;
    qint64 m_startIndex = 0;
    qint64 m_endIndex = 0;
};
