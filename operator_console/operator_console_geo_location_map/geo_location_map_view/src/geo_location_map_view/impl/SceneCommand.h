#pragma once

#include "geo_location_map_view/impl/Theme.h"

#include "geo_map_renderer/GeoMapImage.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QList>

namespace geo_location_map_view_impl {

// One change that the GUI thread sends to the scene. Its fields share their
// data with the caller's values, so building a command copies no pixels.
class SceneCommand
{
public:
    enum Type : int
    {
        SetVisitors = 0,
        SetGeoMapImage = 1,
        UpdateVisitors = 2,
        SetTheme = 3
    };

    explicit SceneCommand(int type)
        : m_type(type)
    {
    }
    virtual ~SceneCommand() = default;

    int type() const { return m_type; }
    // A waiting command is replaced by a newer one of its type, except
    // visitor updates, which each carry changes of their own.
    bool isReplacedBy(const SceneCommand& newer) const
    {
        return newer.m_type == m_type && m_type != UpdateVisitors;
    }

private:
    int m_type;
};

class SetVisitorsCommand : public SceneCommand
{
public:
    explicit SetVisitorsCommand(const QList<geo_location_map_view_model::VisitorItem>& visitorItems)
        : SceneCommand(SetVisitors)
        , m_visitorItems(visitorItems)
    {
    }

    const QList<geo_location_map_view_model::VisitorItem>& visitorItems() const { return m_visitorItems; }

private:
    QList<geo_location_map_view_model::VisitorItem> m_visitorItems;
};

class SetGeoMapImageCommand : public SceneCommand
{
public:
    explicit SetGeoMapImageCommand(const GeoMapImage& geoMapImage)
        : SceneCommand(SetGeoMapImage)
        , m_geoMapImage(geoMapImage)
    {
    }

    const GeoMapImage& geoMapImage() const { return m_geoMapImage; }

private:
    GeoMapImage m_geoMapImage;
};

class UpdateVisitorsCommand : public SceneCommand
{
public:
    UpdateVisitorsCommand(const QList<geo_location_map_view_model::VisitorItem>& createdVisitorItems,
                          const QList<geo_location_map_view_model::VisitorItem>& updatedVisitorItems,
                          const QList<qint64>& deletedVisitorIds, int newVisitorMarkFrames)
        : SceneCommand(UpdateVisitors)
        , m_createdVisitorItems(createdVisitorItems)
        , m_updatedVisitorItems(updatedVisitorItems)
        , m_deletedVisitorIds(deletedVisitorIds)
        , m_newVisitorMarkFrames(newVisitorMarkFrames)
    {
    }

    const QList<geo_location_map_view_model::VisitorItem>& createdVisitorItems() const
    {
        return m_createdVisitorItems;
    }
    const QList<geo_location_map_view_model::VisitorItem>& updatedVisitorItems() const
    {
        return m_updatedVisitorItems;
    }
    const QList<qint64>& deletedVisitorIds() const { return m_deletedVisitorIds; }
    // How many ticks a new visitor's pin lasts; 0 for none.
    int newVisitorMarkFrames() const { return m_newVisitorMarkFrames; }

private:
    QList<geo_location_map_view_model::VisitorItem> m_createdVisitorItems;
    QList<geo_location_map_view_model::VisitorItem> m_updatedVisitorItems;
    QList<qint64> m_deletedVisitorIds;
    int m_newVisitorMarkFrames;
};

class SetThemeCommand : public SceneCommand
{
public:
    explicit SetThemeCommand(const Theme& theme)
        : SceneCommand(SetTheme)
        , m_theme(theme)
    {
    }

    const Theme& theme() const { return m_theme; }

private:
    Theme m_theme;
};

} // namespace geo_location_map_view_impl
