#include "geo_location_map_view/impl/SceneModel.h"

#include <QSet>

namespace geo_location_map_view_impl {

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
    m_visitorItems = items;
    m_index.rebuild(m_visitorItems);
    emit visitorItemsUpdated();
}

void SceneModel::addVisitorItems(const QList<VisitorItem>& items, int newVisitorMarkFrames)
{
    if (items.isEmpty())
        return;
    for (const VisitorItem& item : items) {
        // Both coordinates 0 stand for a visitor without a geo location.
        if (item.m_latitude == 0.0 && item.m_longitude == 0.0)
            continue;
        m_index.appended(item.m_visitorId, m_visitorItems.size());
        m_visitorItems.append(item);
        if (newVisitorMarkFrames > 0)
            m_newMarkItems.append(NewMarkItem{item.m_latitude, item.m_longitude, newVisitorMarkFrames, this, 0});
    }
    emit visitorItemsUpdated();
}

void SceneModel::updateVisitorItems(const QList<VisitorItem>& items)
{
    bool overwritten = false;
    for (const VisitorItem& item : items) {
        m_index.forEachPosition(item.m_visitorId, [&](qsizetype position) {
            VisitorItem& stored = m_visitorItems[position];
            if (stored.m_currentPage != item.m_currentPage)
                m_navigationItems.append(NavigationItem{item.m_latitude, item.m_longitude, 0, this});
            stored = item;
            overwritten = true;
        });
    }
    if (overwritten)
        emit visitorItemsUpdated();
}

void SceneModel::removeVisitorItems(const QList<qint64>& visitorIds)
{
    if (visitorIds.isEmpty())
        return;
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
    return QStringLiteral("SceneModel(mapImage=%1, theme=%2, visitors=%3, navigations=%4, newMarks=%5)")
        .arg(m_geoMapImage.toString(), m_theme.toString())
        .arg(m_visitorItems.size())
        .arg(m_navigationItems.size())
        .arg(m_newMarkItems.size());
}

} // namespace geo_location_map_view_impl
