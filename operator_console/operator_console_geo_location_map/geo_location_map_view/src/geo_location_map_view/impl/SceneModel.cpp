/*
 * Holds the scene's data and applies the changes that the command handler passes in. Visitor items
 * sit in one list, with an index from visitor id to list positions beside it; appending extends
 * the index, while removing shifts positions and calls for a rebuild. Changes to visitors can also
 * start animations: pins for new ones, ripples for page changes.
 */
#include "geo_location_map_view/impl/SceneModel.h"

#include <QSet>

#include <cmath>

namespace geo_location_map_view_impl {

namespace scene_model_cpp {

    // The coordinates come from the server as any float text: only a place
    // on the globe is marked. A NaN fails both comparisons.
    bool isOnTheGlobe(const geo_location_map_view_model::VisitorItem& item)
    {
        // The limits themselves count as on the globe: latitude 90 passes, 90.5 does not.
        return std::abs(item.m_latitude) <= 90.0 && std::abs(item.m_longitude) <= 180.0;
    }

} // namespace scene_model_cpp

SceneModel::SceneModel(QObject* parent)
    : QObject(parent)
{
}

void SceneModel::setGeoMapImage(const GeoMapImage& geoMapImage)
{
    m_geoMapImage = geoMapImage;
    emit geoMapImageUpdated();
}

void SceneModel::setVisitorItems(const QList<VisitorItem>& items)
{
    using namespace scene_model_cpp;
    m_visitorItems = items;
    // removeIf looks before it writes: a list with nothing to drop stays
    // shared with the command's.
    m_visitorItems.removeIf([](const VisitorItem& item) { return !isOnTheGlobe(item); });
    // The index still describes the previous list and must be rebuilt before the next lookup by
    // id.
    m_index.rebuild(m_visitorItems);
    emit visitorItemsUpdated();
}

void SceneModel::addVisitorItems(const QList<VisitorItem>& items, int newVisitorMarkFrames)
{
    using namespace scene_model_cpp;
    if (items.isEmpty())
        return;
    for (const VisitorItem& item : items) {
        // Both coordinates 0 stand for a visitor without a geo location.
        if ((item.m_latitude == 0.0 && item.m_longitude == 0.0) || !isOnTheGlobe(item))
            continue;
        // The size before the append is the position the item is about to take: with 3 items
        // stored, it goes to position 3. Swapping these two lines would index it one too far.
        m_index.appended(item.m_visitorId, m_visitorItems.size());
        m_visitorItems.append(item);
        if (newVisitorMarkFrames > 0)
            m_newMarkItems.append(NewMarkItem{item.m_latitude, item.m_longitude, newVisitorMarkFrames, this, 0});
    }
    emit visitorItemsUpdated();
}

void SceneModel::updateVisitorItems(const QList<VisitorItem>& items)
{
    using namespace scene_model_cpp;
    bool overwritten = false;
    for (const VisitorItem& item : items) {
        if (!isOnTheGlobe(item)) {
            // A place that cannot be marked any more: the visitor's marks go.
            const auto ofVisitor = [&item](const VisitorItem& stored) { return stored.m_visitorId == item.m_visitorId; };
            if (m_visitorItems.removeIf(ofVisitor) > 0) {
                // Rebuilt at once, not after the loop, because the next given item may look up
                // positions that this removal has shifted.
                m_index.rebuild(m_visitorItems);
                overwritten = true;
            }
            continue;
        }
        m_index.forEachPosition(item.m_visitorId, [&](qsizetype position) {
            VisitorItem& stored = m_visitorItems[position];
            // Compared before the overwrite below, which would erase the old page. The ripple
            // starts at the new coordinates, even if the visitor's place changed too.
            if (stored.m_currentPage != item.m_currentPage)
                m_navigationItems.append(NavigationItem{item.m_latitude, item.m_longitude, 0, this});
            stored = item;
            overwritten = true;
        });
    }
    // One signal for the whole batch, and none if no stored item was touched.
    if (overwritten)
        emit visitorItemsUpdated();
}

void SceneModel::removeVisitorItems(const QList<qint64>& visitorIds)
{
    if (visitorIds.isEmpty())
        return;
    // A set lets a single pass over the items test each id quickly, however many are to be
    // removed.
    const QSet<qint64> ids(visitorIds.cbegin(), visitorIds.cend());
    const qsizetype removed =
        m_visitorItems.removeIf([&ids](const VisitorItem& item) { return ids.contains(item.m_visitorId); });
    if (removed == 0)
        return;
    m_index.rebuild(m_visitorItems);
    emit visitorItemsUpdated();
}

void SceneModel::setTheme(const Theme& theme)
{
    m_theme = theme;
}

QString SceneModel::toString() const
{
    // The first call fills %1 and %2 together; each later one takes the lowest marker left.
    return QStringLiteral("SceneModel(mapImage=%1, theme=%2, visitors=%3, navigations=%4, newMarks=%5)")
        .arg(m_geoMapImage.toString(), m_theme.toString())
        .arg(m_visitorItems.size())
        .arg(m_navigationItems.size())
        .arg(m_newMarkItems.size());
}

} // namespace geo_location_map_view_impl
