/*
 * Value arithmetic on half-open ranges; each operation returns a new range and leaves its operands
 * unchanged.
 */
#include "qtaux_core/prime/IndexRange.h"

#include <algorithm>

IndexRange::IndexRange(qint64 startIndex, qint64 endIndex)
    : m_isNull(false)
    , m_startIndex(startIndex)
    , m_endIndex(endIndex)
{
}

IndexRange IndexRange::intersected(const IndexRange& other) const
{
    // Positions are text positions, well inside 32 bits.
    const qint32 start = static_cast<qint32>(std::max(m_startIndex, other.m_startIndex));
    const qint32 end = static_cast<qint32>(std::min(m_endIndex, other.m_endIndex));
    // Ranges that only touch do not overlap: [0, 5) and [5, 9) give start 5 and end 5, hence the
    // null range.
    if (start < end)
        return IndexRange(start, end);
    return IndexRange();
}

// The result is built from two bounds and so is never null, even when this range is.
IndexRange IndexRange::shiftedLeft(qint64 offset) const
{
    return IndexRange(m_startIndex - offset, m_endIndex - offset);
}

IndexRange IndexRange::shiftedRight(qint64 offset) const
{
    return IndexRange(m_startIndex + offset, m_endIndex + offset);
}

QString IndexRange::toString() const
{
    return QStringLiteral("IndexRange[m_startIndex=%1, m_endIndex=%2]").arg(m_startIndex).arg(m_endIndex);
}

// The null state counts, so a null range differs from IndexRange(0, 0).
bool IndexRange::operator==(const IndexRange& other) const
{
    return m_isNull == other.m_isNull && m_startIndex == other.m_startIndex && m_endIndex == other.m_endIndex;
}
