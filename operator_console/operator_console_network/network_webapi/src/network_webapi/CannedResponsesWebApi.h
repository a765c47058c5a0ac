#pragma once

#include "network_webapi/WebApiBase.h"

// Adds, updates and deletes the operator's canned responses through the account web API.
class CannedResponsesWebApi : public network_webapi_impl::WebApiBase
{
public:
    CannedResponsesWebApi(const QString &companyLogin, const QString &operatorLogin,
                          const QString &operatorPassword, QObject *parent = nullptr);

    WebApiResponseJob *addCannedResponse(const QString &title, const QString &text);
    WebApiResponseJob *updateCannedResponse(const QString &idHash, const QString &title, const QString &text);
    WebApiResponseJob *deleteCannedResponse(const QString &idHash);
};
