#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

namespace geo_location_map_view_impl {

// Where the items of each visitor id stand in the scene's visitor list, in
// list order; one id may stand at several places, which is rare, so those
// further places are kept apart. The list's owner keeps the index in step:
// appends are recorded one by one, anything else rebuilds it.
class VisitorItemIndex
{
public:
    template <typename ItemList>
    void rebuild(const ItemList& items)
    {
        m_firstPositions.clear();
        m_furtherPositions.clear();
        m_firstPositions.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i)
            appended(items.at(i).m_visitorId, i);
    }

    void appended(qint64 visitorId, qsizetype position)
    {
        auto first = m_firstPositions.constFind(visitorId);
        if (first == m_firstPositions.cend())
            m_firstPositions.insert(visitorId, position);
        else
            m_furtherPositions[visitorId].append(position);
    }

    // Calls function with each position of the id, ascending.
    template <typename Function>
    void forEachPosition(qint64 visitorId, Function function) const
    {
        auto first = m_firstPositions.constFind(visitorId);
        if (first == m_firstPositions.cend())
            return;
        function(first.value());
        if (m_furtherPositions.isEmpty())
            return;
        auto further = m_furtherPositions.constFind(visitorId);
        if (further == m_furtherPositions.cend())
            return;
        for (qsizetype position : further.value())
            function(position);
    }

private:
    QHash<qint64, qsizetype> m_firstPositions;
    QHash<qint64, QList<qsizetype>> m_furtherPositions;
};

} // namespace geo_location_map_view_impl
