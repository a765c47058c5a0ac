#include "network_webapi/AccessRestrictionsWebApi.h"

namespace {

const QString kPath =
    QStringLiteral("/api/account/v1/companies/%1/operators/%2/access-restrictions/messenger/ip-addresses");

} // namespace

AccessRestrictionsWebApi::AccessRestrictionsWebApi(const QString &companyLogin, const QString &operatorLogin,
                                                   const QString &operatorPassword, QObject *parent)
    : WebApiBase(companyLogin, operatorLogin, operatorPassword, parent)
{
}

WebApiResponseJob *AccessRestrictionsWebApi::addIpAddress(const QString &ipAddress, const QString &description)
{
    return post(apiPath(kPath), {{"params", params({{"ipAddress", ipAddress}, {"description", description}})}, {"human-readable-json", "false"}, {"method", "post"}});
}

WebApiResponseJob *AccessRestrictionsWebApi::deleteIpAddress(const QString &ipAddress)
{
    return post(apiPath(kPath), {{"params", params({{"ipAddress", ipAddress}})}, {"method", "delete"}});
}
