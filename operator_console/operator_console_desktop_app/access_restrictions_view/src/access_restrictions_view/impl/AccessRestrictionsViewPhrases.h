#pragma once

#include <QString>

// The translated texts of the blocked-IP dialog and its unblock boxes.
class AccessRestrictionsViewPhrases
{
public:
    static const QString& blockedIps();
    static const QString& emptyListHint();
    static const QString& unblockThisIp();
    static const QString& unblockThisIpAddress();
    static const QString& ipAddressLabel();
    static const QString& unblock();
    static const QString& unblockingIp();
};
