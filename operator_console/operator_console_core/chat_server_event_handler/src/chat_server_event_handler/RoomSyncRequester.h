#pragma once

#include <QList>
#include <QtGlobal>

// What the server events need of the controller: answering the server's
// request to report the message state of some rooms.
class RoomSyncRequester
{
public:
    virtual ~RoomSyncRequester() = default;

    // Reports the message ids and modification counters of those rooms.
    virtual void sync(const QList<qint64>& roomIds) = 0;
};
