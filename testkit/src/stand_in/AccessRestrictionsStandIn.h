#pragma once

#include "stand_in/RecordedRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class ChatServerStandIn;
class ScriptedChatSession;
class StandInExchange;

// The account web API's blocked-IP route of one company's operator, served
// by the chat-server stand-in of a scripted session:
//   POST /api/account/v1/companies/<company>/operators/<operator>/access-restrictions/messenger/ip-addresses
// with the form items "params" (JSON: "ipAddress", "description") and
// "method" ("post" blocks the address, "delete" unblocks it). A change is
// answered with "{}", goes into the session's list of blocked addresses
// (which the session sends on to the console, as the service does) and is
// recorded; anything else gets 400 with an "errorDescription".
class AccessRestrictionsStandIn : public QObject
{
    Q_OBJECT
public:
    // One change as the web API took it.
    struct Change
    {
        QString method; // "post" or "delete"
        QString ipAddress;
        QString description;
    };

    AccessRestrictionsStandIn(ScriptedChatSession *session, const QString &companyLogin,
                              const QString &operatorLogin);

    // The route's path (the operator login in lower case, as the web API has it).
    QByteArray path() const { return m_path; }
    QList<Change> changes() const { return m_changes; }
    QList<RecordedRequest> requests() const { return m_requests; }

signals:
    void changed();

private:
    void answer(StandInExchange *exchange);

    ScriptedChatSession *m_session;
    QByteArray m_path;
    QList<Change> m_changes;
    QList<RecordedRequest> m_requests;
};
