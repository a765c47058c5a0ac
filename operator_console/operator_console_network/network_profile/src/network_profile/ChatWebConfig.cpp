#include "network_profile/ChatWebConfig.h"

ChatWebConfig::ChatWebConfig(const QString &chatWebId, int metric, int lbf,
                             const NetworkProfileUrlConfig &httpCmdUrlConfig,
                             const NetworkProfileUrlConfig &httpJsUrlConfig,
                             const NetworkProfileUrlConfig &httpsCmdUrlConfig,
                             const NetworkProfileUrlConfig &httpsJsUrlConfig)
    : m_isNull(false)
    , m_chatWebId(chatWebId)
    , m_metric(metric)
    , m_lbf(lbf)
    , m_httpCmdUrlConfig(httpCmdUrlConfig)
    , m_httpJsUrlConfig(httpJsUrlConfig)
    , m_httpsCmdUrlConfig(httpsCmdUrlConfig)
    , m_httpsJsUrlConfig(httpsJsUrlConfig)
{
}
