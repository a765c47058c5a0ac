/*
 * Answers a network's questions about account, login data, version and platform with fixed values;
 * the account name and the validity of the login data are chosen at construction.
 */
#pragma once

#include "network_events/NetworkNeeds.h"

// Login data of a network under test.
class TestNetworkNeeds : public NetworkNeeds
{
public:
    explicit TestNetworkNeeds(const QString& accountName = QStringLiteral("acme"), bool validLoginInfo = true)
        : m_accountName(accountName)
        , m_validLoginInfo(validLoginInfo)
    {
    }

    QString accountName() override { return m_accountName; }
    bool hasValidLoginInfo() override { return m_validLoginInfo; }
    Version applicationVersion() override { return Version(3, 1, 4, 0); }
    QString platformName() override { return QStringLiteral("linux"); }

private:
    QString m_accountName;
    bool m_validLoginInfo;
};
