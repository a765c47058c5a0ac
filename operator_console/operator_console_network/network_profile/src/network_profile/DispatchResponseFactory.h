#pragma once

#include "network_profile/DispatchResponse.h"

class XmlConfig;

namespace network_profile_impl {

// Turns the XML text of a dispatch server's answer into a response record.
class DispatchResponseFactory
{
public:
    // A new response owned by the caller, or null when the text is no valid answer.
    static DispatchResponse *createDispatchResponse(const QString &xml, const QString &accountName);

    static bool getDispatchResponseAttributes(const XmlConfig &root, int *serialVersionId, int *timeToLiveSec);
    static NetworkProfileConfig createNetworkProfileConfig(const XmlConfig &root, const QString &accountName);
    static ChatWebConfig createChatWebConfig(const XmlConfig &chatWeb);
    static NetworkProfileUrlConfig createNetworkProfileUrlConfig(const XmlConfig &url, bool isSslSecured);
    // False for a host header holding a line break or another control character.
    static bool isValidHostHeader(const QString &hostHeader);
    static NotModifiedConfig createNotModifiedConfig(const XmlConfig &root, const QString &accountName);
    static ServerUnavailableErrorConfig createServerUnavailableErrorConfig(const XmlConfig &root,
                                                                           const QString &accountName);
};

} // namespace network_profile_impl
