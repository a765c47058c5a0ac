#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ControllerNeeds;
class QTimer;
class Room;

namespace controller_impl {

// Keeps the server informed of the message state of the console's rooms:
// every kAskIntervalMillis "ASK_SYNC" with one checksum per room; for the
// rooms the server then names, "SYNC" with their delta-coded message ids and
// modification counters.
class SyncManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAskIntervalMillis = 20000;

    SyncManager(ControllerNeeds* needs, QObject* parent);

    // The sum of the room's delta-coded id list and of all its counters,
    // with wrapping 64-bit arithmetic; 0 for a room without messages.
    static qint64 roomChecksum(const Room* room);
    // "roomId,checksum" for every room in pool order, joined by ",".
    QString askSyncText() const;
    // The nested argument string of "SYNC" for those rooms.
    QString syncText(const QList<qint64>& roomIds) const;

public slots:
    void sync(const QList<qint64>& roomIds);
    void onTimer();

private:
    void sendAskSyncCommand();

    ControllerNeeds* m_needs;
    QTimer* m_timer;
};

} // namespace controller_impl
