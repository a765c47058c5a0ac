/*
 * Sends the two IP address requests, each as a form post to the same path. The operation travels
 * in the "method" item and the address in the JSON text under "params", since the path names the
 * whole collection and has no place for an address.
 */
#include "network_webapi/AccessRestrictionsWebApi.h"

namespace access_restrictions_web_api_cpp {

const QString kPath =
    QStringLiteral("/api/account/v1/companies/%1/operators/%2/access-restrictions/messenger/ip-addresses");

} // namespace access_restrictions_web_api_cpp

AccessRestrictionsWebApi::AccessRestrictionsWebApi(const QString &companyLogin, const QString &operatorLogin,
                                                   const QString &operatorPassword, QObject *parent)
    : WebApiBase(companyLogin, operatorLogin, operatorPassword, parent)
{
}

WebApiResponseJob *AccessRestrictionsWebApi::addIpAddress(const QString &ipAddress, const QString &description)
{
    using namespace access_restrictions_web_api_cpp;
    return post(apiPath(kPath), {{"params", params({{"ipAddress", ipAddress}, {"description", description}})}, {"human-readable-json", "false"}, {"method", "post"}});
}

WebApiResponseJob *AccessRestrictionsWebApi::deleteIpAddress(const QString &ipAddress)
{
    using namespace access_restrictions_web_api_cpp;
    // Deleting names the entry by its address alone, without a description.
    return post(apiPath(kPath), {{"params", params({{"ipAddress", ipAddress}})}, {"method", "delete"}});
}
