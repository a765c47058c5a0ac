#pragma once

#include "live_update/LiveUpdateConfig.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/LiveUpdateStandIn.h"

#include <QStandardPaths>
#include <QTemporaryDir>

// The update-server stand-in over TLS on 127.0.0.1 with an access manager
// and a configuration pointing at it.
struct LiveUpdateFixture
{
    LiveUpdateFixture()
        : update(&server)
    {
    }

    LiveUpdateConfig config(const QString& base = QString()) const
    {
        return LiveUpdateConfig("Operator Console", Version(7, 2, 6, 1), "win32",
                                base.isEmpty() ? update.baseUrl() : base, {{"accounts", "acme:alice,bob;zeta"}},
                                3600, 86400);
    }

    ChatServerStandIn server;
    LiveUpdateStandIn update;
    LoggedNetworkAccessManager manager;
};
