#pragma once

#include "network_webapi/WebApiBase.h"

// Blocks and unblocks IP addresses for the messenger through the account web API.
class AccessRestrictionsWebApi : public network_webapi_impl::WebApiBase
{
public:
    AccessRestrictionsWebApi(const QString &companyLogin, const QString &operatorLogin,
                             const QString &operatorPassword, QObject *parent = nullptr);

    WebApiResponseJob *addIpAddress(const QString &ipAddress, const QString &description);
    WebApiResponseJob *deleteIpAddress(const QString &ipAddress);
};
