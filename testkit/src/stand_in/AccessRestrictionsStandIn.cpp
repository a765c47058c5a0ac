/*
 * Answers the requests that block or unblock an IP address for one operator of a scripted session.
 * The constructor registers the path with the session's server, which then hands matching requests
 * to answer(). The list of blocked addresses belongs to the session: answer() works on a copy and
 * puts it back only when the change is accepted. Refused requests show up in requests() but not in
 * changes().
 */
#include "stand_in/AccessRestrictionsStandIn.h"

#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/StandInExchange.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace access_restrictions_stand_in_cpp {

QString formItem(const RecordedRequest &request, const QString &name)
{
    for (const auto &item : request.formItems()) {
        if (item.first == name)
            return item.second;
    }
    return QString();
}

QByteArray errorBody(const QString &description)
{
    return QJsonDocument(QJsonObject{{"errorDescription", description}}).toJson(QJsonDocument::Compact);
}

} // namespace access_restrictions_stand_in_cpp

// The session is the QObject parent, so this object lives no longer than the session it points to.
AccessRestrictionsStandIn::AccessRestrictionsStandIn(ScriptedChatSession *session, const QString &companyLogin,
                                                     const QString &operatorLogin)
    : QObject(session)
    , m_session(session)
    , m_path("/api/account/v1/companies/" + QUrl::toPercentEncoding(companyLogin) + "/operators/"
             + QUrl::toPercentEncoding(operatorLogin.toLower()) + "/access-restrictions/messenger/ip-addresses")
{
    session->server()->addPrefixRoute(m_path, [this](StandInExchange *exchange) { answer(exchange); });
}

void AccessRestrictionsStandIn::answer(StandInExchange *exchange)
{
    namespace local = access_restrictions_stand_in_cpp;
    const RecordedRequest &request = exchange->request();
    m_requests.append(request);
    // The route matches by prefix, so longer paths arrive here too and need the exact comparison.
    if (request.method != "POST" || request.path() != m_path) {
        exchange->respond(404, local::errorBody(QStringLiteral("Not found.")), {{"Content-Type", "application/json"}});
        return;
    }
    const QString paramsText = local::formItem(request, QStringLiteral("params"));
    // Text that is no JSON object gives an empty object, hence an empty address and the 400 answer
    // below.
    const QJsonObject params = QJsonDocument::fromJson(paramsText.toUtf8()).object();
    const Change change{local::formItem(request, QStringLiteral("method")), params.value("ipAddress").toString(),
                        params.value("description").toString()};
    ScriptedChatSession::BlockedIpAddresses addresses = m_session->blockedIpAddresses();
    // The index of the address in the list, -1 when it is not blocked.
    qsizetype known = -1;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (addresses.at(i).first == change.ipAddress)
            known = i;
    }
    QString error;
    if (change.ipAddress.isEmpty())
        error = QStringLiteral("The IP address is missing.");
    else if (change.method == QLatin1String("post") && known >= 0)
        error = QStringLiteral("The IP address is blocked already.");
    else if (change.method == QLatin1String("post"))
        addresses.append({change.ipAddress, change.description});
    else if (change.method == QLatin1String("delete") && known < 0)
        error = QStringLiteral("The IP address is not blocked.");
    else if (change.method == QLatin1String("delete"))
        addresses.removeAt(known);
    else
        error = QStringLiteral("Unknown method.");
    if (!error.isEmpty()) {
        exchange->respond(400, local::errorBody(error), {{"Content-Type", "application/json"}});
        return;
    }
    exchange->respond(200, "{}", {{"Content-Type", "application/json"}});
    // Both the record and the session's list are up to date before changed() is emitted, so a slot
    // can read either.
    m_changes.append(change);
    m_session->setBlockedIpAddresses(addresses);
    emit changed();
}
