#pragma once

#include "geo_location_map_view/impl/AnimationItems.h"
#include "geo_location_map_view/impl/Theme.h"
#include "geo_location_map_view/impl/VisitorItemIndex.h"

#include "geo_map_renderer/GeoMapImage.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QList>
#include <QObject>

namespace geo_location_map_view_impl {

// Everything the scene draws over the world map: the map image, the marks'
// theme, the visitor items in the order they came and the running
// animations. Lives on the scene thread and changes only through the
// scene's commands.
class SceneModel : public QObject
{
    Q_OBJECT

public:
    using VisitorItem = geo_location_map_view_model::VisitorItem;

    explicit SceneModel(QObject* parent);

    void setGeoMapImage(const GeoMapImage& geoMapImage);
    // The list as given; animations are left alone.
    void setVisitorItems(const QList<VisitorItem>& items);
    // Appends every item that has a geo location (not both coordinates 0),
    // also one whose id is stored already, each with a new-visitor pin of
    // newVisitorMarkFrames frames when that is above 0.
    void addVisitorItems(const QList<VisitorItem>& items, int newVisitorMarkFrames);
    // Overwrites every stored item of each given item's id, with a ripple
    // where the page changed; unknown ids are ignored.
    void updateVisitorItems(const QList<VisitorItem>& items);
    // Removes every item of each id; running animations go on.
    void removeVisitorItems(const QList<qint64>& visitorIds);
    void setTheme(const Theme& theme);

    const GeoMapImage& geoMapImage() const { return m_geoMapImage; }
    const Theme& theme() const { return m_theme; }
    const QList<VisitorItem>& visitorItems() const { return m_visitorItems; }
    QList<NavigationItem>& navigationItems() { return m_navigationItems; }
    QList<NewMarkItem>& newMarkItems() { return m_newMarkItems; }

    QString toString() const;

signals:
    void geoMapImageUpdated();
    void visitorItemsUpdated();

private:
    GeoMapImage m_geoMapImage;
    Theme m_theme;
    QList<VisitorItem> m_visitorItems;
    QList<NavigationItem> m_navigationItems;
    QList<NewMarkItem> m_newMarkItems;
    VisitorItemIndex m_index;
};

} // namespace geo_location_map_view_impl
