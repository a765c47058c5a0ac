/*
 * Parses the XML text of a dispatch answer and builds the matching response record. The root
 * element's name picks one of three creators, each of which reads the two shared attributes first
 * and then its own content. Creators return by value and signal failure with a null config; only
 * the entry point turns that into a null pointer or a heap copy. Below a network profile the rule
 * is looser: a faulty chat web is logged or dropped and the others are kept, as long as one
 * remains.
 */
#include "network_profile/DispatchResponseFactory.h"

#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/HtmlUtil.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/xml_config/XmlConfig.h"

#include <QDebug>

#include <algorithm>

namespace network_profile_impl {

namespace dispatch_response_factory_cpp {

    const QString kNetworkProfile = QStringLiteral("network-profile");
    const QString kNotModified = QStringLiteral("not-modified");
    const QString kServerUnavailableError = QStringLiteral("server-unavailable-error");

    // Bounds in seconds to which a received time to live is clamped.
    constexpr int kMinTimeToLiveSec = 5;
    constexpr int kMaxTimeToLiveSec = 900;

    // Moves a creator's by-value result to the heap as its concrete type, so nothing is sliced
    // when the pointer is returned as the base. A null config becomes a null pointer, so a
    // response handed out by createDispatchResponse is never itself null.
    template <typename Config>
    DispatchResponse *heapCopyUnlessNull(const Config &config)
    {
        return config.isNull() ? nullptr : new Config(config);
    }

} // namespace dispatch_response_factory_cpp

// The account name is not read from the XML; the caller supplies it and it is stored in the record
// unchanged.
DispatchResponse *DispatchResponseFactory::createDispatchResponse(const QString &xml, const QString &accountName)
{
    using namespace dispatch_response_factory_cpp;
    // Text without any of the three opening tags is turned away quietly, before parsing and
    // without an error in the log. This is only a prefix search: an element called
    // network-profile-x, or a known tag nested under another root, passes here and is rejected by
    // the exact name comparisons below.
    if (!xml.contains(QLatin1String("<network-profile")) && !xml.contains(QLatin1String("<not-modified"))
        && !xml.contains(QLatin1String("<server-unavailable-error")))
        return nullptr;
    const XmlConfig root = XmlConfig::fromString(xml);
    if (root.isNull()) {
        qCritical() << "Cannot parse as xml config: [pre]" << xml << "[/pre]";
        return nullptr;
    }
    if (root.name() == kNetworkProfile)
        return heapCopyUnlessNull(createNetworkProfileConfig(root, accountName));
    if (root.name() == kNotModified)
        return heapCopyUnlessNull(createNotModifiedConfig(root, accountName));
    if (root.name() == kServerUnavailableError)
        return heapCopyUnlessNull(createServerUnavailableErrorConfig(root, accountName));
    qCritical() << "Unexpected XmlConfig:" << xml;
    return nullptr;
}

// Reads the attributes that all three answers share. Both are mandatory: on false the output
// values must not be used, since the first may already be set when the second fails.
bool DispatchResponseFactory::getDispatchResponseAttributes(const XmlConfig &root, int *serialVersionId,
                                                            int *timeToLiveSec)
{
    using namespace dispatch_response_factory_cpp;
    if (!root.intAttribute(QStringLiteral("serial-version-id"), serialVersionId)) {
        qCritical() << "Cannot extract value of the \"serial-version-id\" attribute.";
        return false;
    }
    if (!root.intAttribute(QStringLiteral("time-to-live-sec"), timeToLiveSec)) {
        qCritical() << "Cannot extract value of the \"time-to-live-sec\" attribute.";
        return false;
    }
    // An out-of-range time to live is corrected instead of failing the answer: 1200 becomes 900, 3
    // becomes 5, and 60 stays as it is. Zero and negative values end up at the minimum too, so the
    // result is always a positive interval.
    if (*timeToLiveSec > kMaxTimeToLiveSec) {
        qWarning() << "Value of \"time-to-live-sec\" too high:" << *timeToLiveSec
                   << "; valid range is [15..900]; 900 will be used.";
        *timeToLiveSec = kMaxTimeToLiveSec;
    } else if (*timeToLiveSec < kMinTimeToLiveSec) {
        qWarning() << "Value of \"time-to-live-sec\" too low:" << *timeToLiveSec
                   << "; valid range is [5..900]; 5 will be used.";
        *timeToLiveSec = kMinTimeToLiveSec;
    }
    return true;
}

NetworkProfileConfig DispatchResponseFactory::createNetworkProfileConfig(const XmlConfig &root,
                                                                         const QString &accountName)
{
    using namespace dispatch_response_factory_cpp;
    // The caller has already matched the root name; the assertion guards against calling this
    // creator with another element.
    OC_ASSERT(root.name() == kNetworkProfile);
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(root, &serialVersionId, &timeToLiveSec))
        return NetworkProfileConfig();
    const QList<const XmlConfig *> chatWebs = root.children(QStringLiteral("chat-web"));
    if (chatWebs.isEmpty()) {
        qCritical() << "No <chat-web... XML node(s) present in <network-profile... config/";
        return NetworkProfileConfig();
    }
    ChatWebConfigList chatWebConfigs;
    for (const XmlConfig *chatWeb : chatWebs) {
        const ChatWebConfig config = createChatWebConfig(*chatWeb);
        // One unusable chat web does not spoil the answer: with three nodes of which one lacks its
        // metric, the list holds the other two in document order.
        if (!config.isNull())
            chatWebConfigs.append(config);
    }
    // A profile without a single usable chat web is treated as a failed answer, so a non-null
    // profile has at least one entry.
    if (chatWebConfigs.isEmpty()) {
        qCritical() << "No valid <chat-web... XML node(s) present in <network-profile... config.";
        return NetworkProfileConfig();
    }
    return NetworkProfileConfig(accountName, serialVersionId, timeToLiveSec, chatWebConfigs);
}

// Requires an id, both numbers and all four endpoints; if one is absent or invalid the whole chat
// web is null and the caller skips it.
ChatWebConfig DispatchResponseFactory::createChatWebConfig(const XmlConfig &chatWeb)
{
    QString id;
    if (!chatWeb.attribute(QStringLiteral("id"), &id)) {
        qCritical() << "Attribute \"id\" not found.";
        return ChatWebConfig();
    }
    int metric = 0;
    if (!chatWeb.intAttribute(QStringLiteral("metric"), &metric)) {
        qCritical() << "Attribute \"metric\" not found.";
        return ChatWebConfig();
    }
    int lbf = 0;
    if (!chatWeb.intAttribute(QStringLiteral("lbf"), &lbf)) {
        qCritical() << "Attribute \"lbf\" not found.";
        return ChatWebConfig();
    }
    const XmlConfig &urls = chatWeb.child(QStringLiteral("urls"));
    if (urls.isNull())
        return ChatWebConfig();
    // All four endpoints are built before any is tested, so each faulty one logs its own error.
    // The flag passed here sets the default port and is stored with the endpoint.
    const NetworkProfileUrlConfig httpCmd = createNetworkProfileUrlConfig(urls.child(QStringLiteral("http-cmd")), false);
    const NetworkProfileUrlConfig httpJs = createNetworkProfileUrlConfig(urls.child(QStringLiteral("http-js")), false);
    const NetworkProfileUrlConfig httpsCmd = createNetworkProfileUrlConfig(urls.child(QStringLiteral("https-cmd")), true);
    const NetworkProfileUrlConfig httpsJs = createNetworkProfileUrlConfig(urls.child(QStringLiteral("https-js")), true);
    if (httpCmd.isNull() || httpJs.isNull() || httpsCmd.isNull() || httpsJs.isNull())
        return ChatWebConfig();
    return ChatWebConfig(id, metric, lbf, httpCmd, httpJs, httpsCmd, httpsJs);
}

NetworkProfileUrlConfig DispatchResponseFactory::createNetworkProfileUrlConfig(const XmlConfig &url,
                                                                               bool isSslSecured)
{
    QString address;
    if (!url.attribute(QStringLiteral("address"), &address)) {
        qCritical() << "Cannot extract \"address\".";
        return NetworkProfileUrlConfig();
    }
    // The scheme's default port holds only when the attribute is absent. A port that is present
    // but unreadable rejects the endpoint instead of falling back to 443 or 80.
    int port = isSslSecured ? 443 : 80;
    if (url.hasAttribute(QStringLiteral("port")) && !url.intAttribute(QStringLiteral("port"), &port)) {
        qCritical() << "Cannot extract \"port\".";
        return NetworkProfileUrlConfig();
    }
    // An absent attribute gives an empty host header, which passes the check and means that no
    // Host override is sent.
    const QString hostHeader = url.attribute(QStringLiteral("host-header"), QString());
    if (!isValidHostHeader(hostHeader)) {
        qCritical() << "Invalid \"host-header\":" << hostHeader;
        return NetworkProfileUrlConfig();
    }
    return NetworkProfileUrlConfig(address, port, hostHeader, url.attribute(QStringLiteral("path-prefix"), QString()),
                                   isSslSecured);
}

bool DispatchResponseFactory::isValidHostHeader(const QString &hostHeader)
{
    // The value goes into the request as a header line of its own: a line
    // break or another control character would end it and start another.
    return std::none_of(hostHeader.cbegin(), hostHeader.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

NotModifiedConfig DispatchResponseFactory::createNotModifiedConfig(const XmlConfig &root, const QString &accountName)
{
    using namespace dispatch_response_factory_cpp;
    OC_ASSERT(root.name() == kNotModified);
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(root, &serialVersionId, &timeToLiveSec))
        return NotModifiedConfig();
    return NotModifiedConfig(accountName, serialVersionId, timeToLiveSec);
}

ServerUnavailableErrorConfig DispatchResponseFactory::createServerUnavailableErrorConfig(const XmlConfig &root,
                                                                                         const QString &accountName)
{
    using namespace dispatch_response_factory_cpp;
    OC_ASSERT(root.name() == kServerUnavailableError);
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(root, &serialVersionId, &timeToLiveSec))
        return ServerUnavailableErrorConfig();
    // The explanation element is mandatory, though its text may be empty; the more-info URL is
    // optional and defaults to an empty string.
    const XmlConfig &explanationNode = root.child(QStringLiteral("explanation"));
    if (explanationNode.isNull()) {
        qCritical() << "The \"explanation\" child not found.";
        return ServerUnavailableErrorConfig();
    }
    // Two decoding passes in a fixed order: numeric character references first, then HTML escapes,
    // so the second pass works on the output of the first.
    const QString explanation =
        StringUtil::unescapeHtml(HtmlUtil::decodeNumericCharacterReferences(explanationNode.text()));
    return ServerUnavailableErrorConfig(accountName, serialVersionId, timeToLiveSec, explanation,
                                        root.attribute(QStringLiteral("more-info-url"), QString()));
}

} // namespace network_profile_impl
