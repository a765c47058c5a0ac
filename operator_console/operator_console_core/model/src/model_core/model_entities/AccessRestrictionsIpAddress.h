/*
 * Holds an address text and its comment as a read-only value that is either null or filled at
 * construction.
 */
#pragma once

#include <QString>

// One blocked IP address with the operator's comment.
class AccessRestrictionsIpAddress
{
public:
    AccessRestrictionsIpAddress() = default;
    AccessRestrictionsIpAddress(const QString& ipAddress, const QString& description);

    bool isNull() const { return m_isNull; }
    const QString& ipAddress() const { return m_ipAddress; }
    const QString& description() const { return m_description; }

    QString toString() const;

private:
    // Stays true only for default-constructed entries and copies of them.
    bool m_isNull = true;
    QString m_ipAddress;
    QString m_description;
};
