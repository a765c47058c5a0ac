/*
 * Holds the constructors of the data that the visitor map gets from its view model. They store
 * their arguments as given, so an event does not check that a visitor's id stands in only one of
 * its three lists.
 */
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

namespace geo_location_map_view_model {

// Clears m_isNull, which tells a visitor at latitude 0, longitude 0 from a default-made item; the
// flag takes part in operator== too.
VisitorItem::VisitorItem(qint64 visitorId, double latitude, double longitude, const QString& currentPage,
                         ChatMarkType chatMarkType, bool isOnSite)
    : m_isNull(false)
    , m_visitorId(visitorId)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_currentPage(currentPage)
    , m_chatMarkType(chatMarkType)
    , m_isOnSite(isOnSite)
{
}

ViewModelUpdatedEvent::ViewModelUpdatedEvent(const QList<VisitorItem>& createdVisitorItems,
                                             const QList<VisitorItem>& updatedVisitorItems,
                                             const QList<qint64>& deletedVisitorIds)
    : m_createdVisitorItems(createdVisitorItems)
    , m_updatedVisitorItems(updatedVisitorItems)
    , m_deletedVisitorIds(deletedVisitorIds)
{
}

GeoLocationMapViewModel::GeoLocationMapViewModel(QObject* parent)
    : QObject(parent)
{
}

} // namespace geo_location_map_view_model
