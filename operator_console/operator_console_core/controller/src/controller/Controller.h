#pragma once

#include "chat_server_event_handler/RoomSyncRequester.h"

#include <QList>
#include <QObject>
#include <QString>

class ControllerAsyncJob;
class ControllerNeeds;

// The console's road to the chat server: every operator request that the
// server must hear of goes through here. Each operation looks its room,
// message or operator up in the model at call time and refuses, with a
// critical log line and no command, what the model does not bear out. The
// controller also runs the managers that act on their own: operator login and
// presence, typing reports, visitor monitoring and room synchronisation.
class Controller : public QObject, public RoomSyncRequester
{
    Q_OBJECT
public:
    // The controller takes the needs object as its child.
    static Controller* create(ControllerNeeds* needs, QObject* parent);

    // The longest text a chat message may carry, in UTF-16 code units.
    static constexpr int kMaxTextMessageLength = 20000;

public slots:
    virtual void setManualAway(bool away) = 0;
    // Answers the server's sync event for those rooms.
    void sync(const QList<qint64>& roomIds) override = 0;
    virtual void sendTextMessageToChatServer(const QString& text, qint64 roomId) = 0;
    virtual void sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId) = 0;
    // The room's message editor changed its text.
    virtual void notifyTyping(qint64 roomId) = 0;
    virtual void acceptVisitorCall(qint64 roomId) = 0;
    // Leaves the room and removes it from the model at once.
    virtual void leaveRoom(qint64 roomId) = 0;
    virtual void sendInvitation(qint64 operatorSessionId, qint64 roomId) = 0;
    virtual void sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) = 0;
    virtual void sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                               const QString& languageCode) = 0;

    // Web-API requests. Each returns at once a job owned by the controller
    // until the caller re-parents it.
    virtual ControllerAsyncJob* createCannedResponse(const QString& title, const QString& text) = 0;
    virtual ControllerAsyncJob* deleteCannedResponse(const QString& companyCannedResponseIdHash) = 0;
    virtual ControllerAsyncJob* updateCannedResponse(const QString& companyCannedResponseIdHash,
                                                     const QString& title, const QString& text) = 0;
    virtual ControllerAsyncJob* addAccessRestrictionsIpAddress(const QString& ipAddress,
                                                               const QString& description) = 0;
    virtual ControllerAsyncJob* deleteAccessRestrictionsIpAddress(const QString& ipAddress) = 0;

protected:
    explicit Controller(QObject* parent);
};
