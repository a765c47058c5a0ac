#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace geo_location_map_view_model {

// Which chat mark a visitor gets on the map.
enum ChatMarkType : qint32
{
    NoMark = 0,
    // Talks in the operator's current room, in which the operator talks.
    CurrentChatMark = 1,
    // In no chat, or in another room of the operator.
    RegularMark = 2,
    // Chats with other operators only.
    OtherOperatorsChatMark = 3
};

// One visitor as the map shows it.
class VisitorItem
{
public:
    VisitorItem() = default;
    VisitorItem(qint64 visitorId, double latitude, double longitude, const QString& currentPage,
                ChatMarkType chatMarkType, bool isOnSite);

    bool operator==(const VisitorItem& other) const = default;

    bool m_isNull = true;
    qint64 m_visitorId = 0;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    QString m_currentPage;
    ChatMarkType m_chatMarkType = NoMark;
    bool m_isOnSite = false;
};

// One change of the visitors: items that appeared, complete new items of
// visitors that changed and the ids of visitors that are gone.
class ViewModelUpdatedEvent
{
public:
    ViewModelUpdatedEvent() = default;
    ViewModelUpdatedEvent(const QList<VisitorItem>& createdVisitorItems, const QList<VisitorItem>& updatedVisitorItems,
                          const QList<qint64>& deletedVisitorIds);

    QList<VisitorItem> m_createdVisitorItems;
    QList<VisitorItem> m_updatedVisitorItems;
    QList<qint64> m_deletedVisitorIds;
};

// What the map asks of its host: every visitor on the site once, whether the
// visitor list is still loading, and every later change as an event. GUI
// thread only.
class GeoLocationMapViewModel : public QObject
{
    Q_OBJECT

public:
    explicit GeoLocationMapViewModel(QObject* parent);

    virtual QList<VisitorItem> visitorItems() const = 0;
    virtual bool isVisitorPoolLoading() const = 0;

signals:
    void viewModelUpdatedEvent(const geo_location_map_view_model::ViewModelUpdatedEvent& event);
};

} // namespace geo_location_map_view_model

Q_DECLARE_METATYPE(geo_location_map_view_model::ViewModelUpdatedEvent)
