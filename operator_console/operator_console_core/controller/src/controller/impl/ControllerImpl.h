#pragma once

#include "controller/Controller.h"

class IdleStateSource;
class NetworkCommand;
class QNetworkAccessManager;
class NetworkEvent;
class Room;
class WebApiResponseJob;

namespace controller_impl {

class OperatorAuthenticationWatcher;
class OperatorPresenceManager;
class SyncManager;

class ControllerImpl : public Controller
{
    Q_OBJECT
public:
    // idleStateSource: where idleness is read; null for the system's.
    ControllerImpl(ControllerNeeds* needs, QObject* parent, IdleStateSource* idleStateSource = nullptr);

    ControllerNeeds* needs() const { return m_needs; }
    OperatorAuthenticationWatcher* operatorAuthenticationWatcher() const { return m_operatorAuthenticationWatcher; }
    OperatorPresenceManager* operatorPresenceManager() const { return m_operatorPresenceManager; }
    SyncManager* syncManager() const { return m_syncManager; }

    void setManualAway(bool away) override;
    void sync(const QList<qint64>& roomIds) override;
    void sendTextMessageToChatServer(const QString& text, qint64 roomId) override;
    void sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId) override;
    void notifyTyping(qint64 roomId) override;
    void acceptVisitorCall(qint64 roomId) override;
    void leaveRoom(qint64 roomId) override;
    void sendInvitation(qint64 operatorSessionId, qint64 roomId) override;
    void sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) override;
    void sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                       const QString& languageCode) override;

    ControllerAsyncJob* createCannedResponse(const QString& title, const QString& text) override;
    ControllerAsyncJob* deleteCannedResponse(const QString& companyCannedResponseIdHash) override;
    ControllerAsyncJob* updateCannedResponse(const QString& companyCannedResponseIdHash, const QString& title,
                                             const QString& text) override;
    ControllerAsyncJob* addAccessRestrictionsIpAddress(const QString& ipAddress, const QString& description) override;
    ControllerAsyncJob* deleteAccessRestrictionsIpAddress(const QString& ipAddress) override;

    // The account for which chat invitations are refused.
    static QString chatInvitationBlockedCompanyLogin();
    // The trimmed text, cut to the longest message without splitting a
    // surrogate pair.
    static QString prepareTextMessage(const QString& text);
    // How much of a message's text a warning about it quotes.
    static constexpr int kQuotedTextLength = 60;
    // The first kQuotedTextLength code units of the text (one fewer rather
    // than half a surrogate pair), with "…" when something was cut.
    static QString quotedTextStart(const QString& text);

protected:
    // Shows a modal information box and returns when it is closed.
    virtual void showInformationBox(const QString& title, const QString& text);

private slots:
    void onNetworkEvent(const NetworkEvent& event);

private:
    // The first length code units, one fewer when the cut would split a
    // surrogate pair.
    static QString leftKeepingSurrogatePairs(const QString& text, int length);
    // An operator message (or proactive invitation) that the network refused
    // or dropped undelivered: its text is kept for the operator and a
    // warning display event says so. Other commands are let go.
    void reportMessageNotDelivered(const NetworkCommand& command);
    // Hands the command to the network; a refused operator message is
    // reported to the operator.
    void sendMessageCommand(const NetworkCommand& command);
    Room* roomByRoomId(qint64 roomId) const;
    void sendTextMessageToRoom(const QString& text, Room* room);
    void notifyTextMessageSent(Room* room);
    // A web-API object signed in as this session's operator, posting through
    // the login's one web-API access manager.
    template <class WebApi>
    WebApi* newWebApi();
    // Wraps a started web-API job; the web-API object goes once the job has
    // finished or was deleted.
    ControllerAsyncJob* createAsyncJob(QObject* webApi, WebApiResponseJob* job);

    ControllerNeeds* m_needs;
    OperatorAuthenticationWatcher* m_operatorAuthenticationWatcher;
    OperatorPresenceManager* m_operatorPresenceManager;
    SyncManager* m_syncManager;
    // Shared by every web-API request of this login (connections and TLS
    // sessions are reused); made on first use.
    QNetworkAccessManager* m_webApiNetworkAccessManager = nullptr;
};

} // namespace controller_impl
