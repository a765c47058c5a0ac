/*
 * Holds the address data of one endpoint as a plain value that is set once by its constructor and
 * then copied around.
 */
#pragma once

#include <QString>

// One endpoint (commands or event stream, http or https) of a chat web.
class NetworkProfileUrlConfig
{
public:
    NetworkProfileUrlConfig() = default;
    NetworkProfileUrlConfig(const QString &address, int port, const QString &hostHeader,
                            const QString &pathPrefix, bool isSslSecured);

    bool isNull() const { return m_isNull; }
    QString address() const { return m_address; }
    int port() const { return m_port; }
    QString hostHeader() const { return m_hostHeader; }
    QString pathPrefix() const { return m_pathPrefix; }
    bool isSslSecured() const { return m_isSslSecured; }

    QString toString() const;

    // Compares all members, the null flag included; the comparison of whole chat webs, and so the
    // detection of a changed list, builds on it.
    bool operator==(const NetworkProfileUrlConfig &other) const = default;

private:
    bool m_isNull = true;
    QString m_address;
    int m_port = 0;
    // Empty when requests need no Host override.
    QString m_hostHeader;
    QString m_pathPrefix;
    bool m_isSslSecured = false;
};
