#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <random>

// Writes what a busy account's chat server sends on its event stream, as
// script chunks carrying data frames: the load of the console state (rooms,
// operators, visitors), then a mix of everyday events after it. The frames
// are written with the test kit's own wire code, apart from the console's.
class MixedStream
{
public:
    struct Shape
    {
        int roomCount = 50;
        int visitorCount = 5000;
        int operatorCount = 20;
        // Shares of the everyday events, in per cent.
        int messagePercent = 40;
        int visitorUpdatePercent = 15;
        int navigationUpdatePercent = 20;
        int typingPercent = 20;
        int operatorPresencePercent = 5;
    };

    // How many events of each kind one batch holds.
    struct Counts
    {
        int messages = 0;
        int visitorUpdates = 0;
        int navigationUpdates = 0;
        int typing = 0;
        int operatorPresence = 0;
        int total() const { return messages + visitorUpdates + navigationUpdates + typing + operatorPresence; }
    };

    explicit MixedStream(quint32 seed = 16);

    static constexpr qint64 kMyOperatorSessionId = 1000;

    const Shape& shape() const { return m_shape; }
    qint64 roomId(int room) const { return 500000 + room; }
    qint64 visitorId(int visitor) const { return 700000 + visitor; }

    // The events that load the console state: the operator's identity, the
    // operators, the rooms with their talkers, the visitors, the visitors'
    // rooms and the end of the loading.
    QStringList consoleStateEvents();
    // count everyday events in the shares of the shape.
    QStringList mixedEvents(int count, Counts* counts);

    // The event stream body that carries the events, one data frame each.
    // The last frame asks for its acknowledgement at once ("!"), as the
    // server does now and then: the console then sends every
    // acknowledgement it owes, so that their cost falls in the same stretch.
    QByteArray streamBody(const QStringList& networkStrings);
    // The body cut into the pieces in which a reply delivers it: sizes drawn
    // between half and one and a half times pieceSize.
    QList<QByteArray> pieces(const QByteArray& body, int pieceSize);

private:
    QString event(const QString& name, const QStringList& args);
    QStringList operatorArgs(int operatorIndex) const;
    QString companyStateEvent();
    QStringList visitorSnapshotArgs(int visitor);
    QString messageEvent();
    QString visitorUpdateEvent();
    QString navigationUpdateEvent();
    QString typingEvent();
    QString operatorPresenceEvent();
    int randomBelow(int bound);

    Shape m_shape;
    std::mt19937 m_random;
    qint64 m_nextFrameId = 9000000000LL;
    qint64 m_nextTransactionId = 1;
    qint64 m_nextMessageId = 1;
    qint64 m_clock = 1700000000000LL;
    QList<int> m_pageCounts;
    QList<int> m_operatorPresence;
};
