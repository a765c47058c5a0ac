/*
 * Answers the network's questions about one profile's account and about the running program, with
 * no copy kept between calls.
 */
#include "view_context/impl/NetworkNeedsImpl.h"

#include "config/Config.h"
#include "config/LoginConfig.h"

namespace view_context_impl {

NetworkNeedsImpl::NetworkNeedsImpl(Profile* profile, QObject* parent)
    : NetworkNeeds(parent)
    , m_profile(profile)
{
}

QString NetworkNeedsImpl::accountName()
{
    // The network's account name is the company login, not the operator's.
    return LoginConfig::getFrom(m_profile).companyLogin();
}

bool NetworkNeedsImpl::hasValidLoginInfo()
{
    return LoginConfig::getFrom(m_profile).isLoginDataComplete();
}

Version NetworkNeedsImpl::applicationVersion()
{
    return Config::instance()->applicationVersion();
}

QString NetworkNeedsImpl::platformName()
{
    return Config::instance()->platformName();
}

} // namespace view_context_impl
