#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

namespace geo_location_map_view_impl {

// Where the items of each visitor id stand in the scene's visitor list, in
// list order; one id may stand at several places. The list's owner keeps it
// in step: appends are recorded one by one, anything else rebuilds it.
class VisitorItemIndex
{
public:
    template<typename ItemList>
    void rebuild(const ItemList& items)
    {
        m_positions.clear();
        for (qsizetype i = 0; i < items.size(); ++i)
            m_positions[items.at(i).m_visitorId].append(i);
    }

    void appended(qint64 visitorId, qsizetype position) { m_positions[visitorId].append(position); }

    // Ascending; empty for an id that no item has.
    QList<qsizetype> positions(qint64 visitorId) const { return m_positions.value(visitorId); }

private:
    QHash<qint64, QList<qsizetype>> m_positions;
};

} // namespace geo_location_map_view_impl
