/*
 * Implements the answer records of a dispatch server: a common base with account name, serial
 * version and time to live, and three concrete kinds. Each concrete constructor hands its own type
 * tag to the base, and clone and typeName switch on that tag. A default-constructed record keeps
 * its tag but counts as null, which is how a creator reports failure by value. The toString
 * methods nest the base's text inside that of the concrete kind.
 */
#include "network_profile/DispatchResponse.h"

#include <QDebug>
#include <QStringList>

namespace network_profile_impl {

namespace dispatch_response_cpp {

    QString boolText(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }

} // namespace dispatch_response_cpp

// Makes the null form: the kind is known, but m_isNull stays true and the other members keep their
// defaults.
DispatchResponse::DispatchResponse(Type type)
    : m_type(type)
{
}

// Passing the common values is what makes a record non-null; the values themselves are not checked
// here.
DispatchResponse::DispatchResponse(Type type, const QString &accountName, int serialVersionId, int timeToLiveSec)
    : m_type(type)
    , m_isNull(false)
    , m_accountName(accountName)
    , m_serialVersionId(serialVersionId)
    , m_timeToLiveSec(timeToLiveSec)
{
}

// Takes an int rather than the enum so that a value outside it can still be printed: 7 gives "(7)
// Unknown".
QString DispatchResponse::typeName(int type)
{
    switch (type) {
    case TypeNetworkProfileConfig: return QStringLiteral("TypeNetworkProfileConfig");
    case TypeNotModifiedConfig: return QStringLiteral("TypeNotModifiedConfig");
    case TypeServerUnavailableErrorConfig: return QStringLiteral("TypeServerUnavailableErrorConfig");
    }
    return QStringLiteral("(") + QString::number(type) + QStringLiteral(") Unknown");
}

QString DispatchResponse::toString() const
{
    using namespace dispatch_response_cpp;
    return QStringLiteral("DispatchResponse[m_type=") + typeName(m_type) + QStringLiteral(", m_isNull=")
        + boolText(m_isNull) + QStringLiteral(", m_accountName=") + m_accountName
        + QStringLiteral(", m_serialVersionId=") + QString::number(m_serialVersionId)
        + QStringLiteral(", m_timeToLiveSec=") + QString::number(m_timeToLiveSec) + QLatin1Char(']');
}

// Relies on m_type matching the concrete class, which the derived constructors guarantee by
// passing a fixed tag. A new kind needs its own case here, or its clones come back as null; the
// caller owns the copy.
DispatchResponse *DispatchResponse::clone() const
{
    switch (m_type) {
    // The cast to the concrete class makes its copy constructor run, so the members added by the
    // subclass are copied along with those of the base.
    case TypeNetworkProfileConfig: return new NetworkProfileConfig(static_cast<const NetworkProfileConfig &>(*this));
    case TypeNotModifiedConfig: return new NotModifiedConfig(static_cast<const NotModifiedConfig &>(*this));
    case TypeServerUnavailableErrorConfig:
        return new ServerUnavailableErrorConfig(static_cast<const ServerUnavailableErrorConfig &>(*this));
    }
    qCritical() << "Unknown DispatchResponse type:" << int(m_type);
    return nullptr;
}

NetworkProfileConfig::NetworkProfileConfig()
    : DispatchResponse(TypeNetworkProfileConfig)
{
}

NetworkProfileConfig::NetworkProfileConfig(const QString &accountName, int serialVersionId, int timeToLiveSec,
                                           const ChatWebConfigList &chatWebConfigs)
    : DispatchResponse(TypeNetworkProfileConfig, accountName, serialVersionId, timeToLiveSec)
    , m_chatWebConfigs(chatWebConfigs)
{
}

QString NetworkProfileConfig::toString() const
{
    QStringList chatWebs;
    for (const ChatWebConfig &config : m_chatWebConfigs)
        chatWebs.append(config.toString());
    // The qualified call runs the base version; a plain toString() would dispatch back to this
    // override and recurse without end.
    return QStringLiteral("NetworkProfileConfig[__super=") + DispatchResponse::toString()
        + QStringLiteral(", m_chatWebConfigs={") + chatWebs.join(QStringLiteral(", ")) + QStringLiteral("}]");
}

NotModifiedConfig::NotModifiedConfig()
    : DispatchResponse(TypeNotModifiedConfig)
{
}

NotModifiedConfig::NotModifiedConfig(const QString &accountName, int serialVersionId, int timeToLiveSec)
    : DispatchResponse(TypeNotModifiedConfig, accountName, serialVersionId, timeToLiveSec)
{
}

QString NotModifiedConfig::toString() const
{
    return QStringLiteral("NotModifiedConfig[__super=") + DispatchResponse::toString() + QLatin1Char(']');
}

ServerUnavailableErrorConfig::ServerUnavailableErrorConfig()
    : DispatchResponse(TypeServerUnavailableErrorConfig)
{
}

ServerUnavailableErrorConfig::ServerUnavailableErrorConfig(const QString &accountName, int serialVersionId,
                                                           int timeToLiveSec, const QString &explanation,
                                                           const QString &moreInfoUrl)
    : DispatchResponse(TypeServerUnavailableErrorConfig, accountName, serialVersionId, timeToLiveSec)
    , m_explanation(explanation)
    , m_moreInfoUrl(moreInfoUrl)
{
}

QString ServerUnavailableErrorConfig::toString() const
{
    // The explanation goes into the text as it stands, so the result may span several lines.
    return QStringLiteral("ServerUnavailableErrorConfig[__super=") + DispatchResponse::toString()
        + QStringLiteral(", m_explanation=") + m_explanation + QStringLiteral(", m_moreInfoUrl=") + m_moreInfoUrl
        + QLatin1Char(']');
}

} // namespace network_profile_impl
