/*
 * Serves the code under test with login values and a working access manager, and counts or stores
 * what is reported back. Tests read the public counters and the list directly.
 */
#pragma once

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_profile/NetworkProfileNeeds.h"

// Needs of a network profile under test: a logged access manager, fixed login
// values and a record of the callbacks.
class FakeNetworkProfileNeeds : public NetworkProfileNeeds
{
public:
    explicit FakeNetworkProfileNeeds(const QString &accountName = QStringLiteral("acme"))
        : m_accountName(accountName)
    {
    }

    QNetworkAccessManager *networkAccessManager() override { return &m_manager; }
    QString accountName() override { return m_accountName; }
    QString connectionId() override { return QStringLiteral("conn-1234"); }
    void onSelectedChatWebChanged() override { ++selectedChatWebChangedCount; }
    void onServerUnavailableError(const ServerUnavailableErrorInfo &info) override
    {
        serverUnavailableErrors.append(info);
    }
    void onNoSecureChatWeb() override { ++noSecureChatWebCount; }

    // Read at each accountName() call, so a test can change the account midway.
    QString m_accountName;
    LoggedNetworkAccessManager m_manager;
    // Counts up and is not reset here; a fresh count needs a new object.
    int selectedChatWebChangedCount = 0;
    QList<ServerUnavailableErrorInfo> serverUnavailableErrors;
    int noSecureChatWebCount = 0;
};
