/*
 * Puts one process-wide front object over the implementation: calls are forwarded to it and its
 * two signals are relayed under the same names.
 */
#include "live_update/LiveUpdate.h"

#include "live_update/impl/LiveUpdateImpl.h"

using live_update_impl::LiveUpdateImpl;

LiveUpdate* LiveUpdate::instance()
{
    // Built by the first caller and never deleted here, so no destructor of the service runs at
    // program exit.
    static LiveUpdate* liveUpdate = new LiveUpdate();
    return liveUpdate;
}

LiveUpdate::LiveUpdate()
    : m_impl(new LiveUpdateImpl())
{
    m_impl->setParent(this);
    connect(m_impl, &LiveUpdateImpl::criticalUpdateDetected, this, &LiveUpdate::criticalUpdateDetected);
    connect(m_impl, &LiveUpdateImpl::applicationQuitRequired, this, &LiveUpdate::applicationQuitRequired);
}

void LiveUpdate::setConfig(const LiveUpdateConfig& config)
{
    if (config == m_impl->liveUpdateConfig())
        return;
    // Counted only for a differing configuration, and before the implementation acts on it.
    ++m_configChangeCount;
    m_impl->setConfig(config);
}

const LiveUpdateConfig& LiveUpdate::config() const
{
    return m_impl->liveUpdateConfig();
}

bool LiveUpdate::isCriticalUpdateDetected() const
{
    return m_impl->isCriticalUpdateDetected();
}

void LiveUpdate::checkForUpdate()
{
    m_impl->checkForUpdate();
}
