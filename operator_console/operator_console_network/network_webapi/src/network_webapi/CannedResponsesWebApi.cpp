/*
 * Turns adding, updating and deleting a canned response into form posts through WebApiBase. The
 * "method" item tells the operations apart, as the HTTP request itself is a post in each case.
 * Adding uses the collection path, the other two the path of one item.
 */
#include "network_webapi/CannedResponsesWebApi.h"

namespace canned_responses_web_api_cpp {

const QString kCollectionPath = QStringLiteral("/api/account/v1/companies/%1/operators/%2/operator-canned-responses");
// Built from kCollectionPath, which has to stay above it: these constants are initialised in the
// order of their definitions.
const QString kItemPath = kCollectionPath + QStringLiteral("/%3");

} // namespace canned_responses_web_api_cpp

CannedResponsesWebApi::CannedResponsesWebApi(const QString &companyLogin, const QString &operatorLogin,
                                             const QString &operatorPassword, QObject *parent)
    : WebApiBase(companyLogin, operatorLogin, operatorPassword, parent)
{
}

WebApiResponseJob *CannedResponsesWebApi::addCannedResponse(const QString &title, const QString &text)
{
    using namespace canned_responses_web_api_cpp;
    return post(apiPath(kCollectionPath),
                {{"params", params({{"cannedResponseTitle", title}, {"cannedResponseText", text}})},
                 {"human-readable-json", "false"},
                 {"method", "post"}});
}

WebApiResponseJob *CannedResponsesWebApi::updateCannedResponse(const QString &idHash, const QString &title,
                                                               const QString &text)
{
    using namespace canned_responses_web_api_cpp;
    // The id hash goes out twice: percent-encoded in the path, where "a/b" becomes "a%2Fb", and as
    // an ordinary form item.
    return post(apiPath(kItemPath, idHash),
                {{"companyCannedResponseIdHash", idHash},
                 {"method", "put"},
                 {"params", params({{"cannedResponseTitle", title}, {"cannedResponseText", text}})}});
}

WebApiResponseJob *CannedResponsesWebApi::deleteCannedResponse(const QString &idHash)
{
    using namespace canned_responses_web_api_cpp;
    return post(apiPath(kItemPath, idHash), {{"companyCannedResponseIdHash", idHash}, {"method", "delete"}});
}
