/*
 * Announces a changed profile from the event loop instead of from within the saving call.
 * emitLater makes one parentless emitter for the change and starts a zero timer, whose call checks
 * the profile, emits and frees the emitter.
 */
#include "application_config_core/impl/ProfileUpdatedSignalEmitter.h"

#include "application_config_core/Profile.h"

#include <QTimer>

namespace application_config_core_impl {

ProfileUpdatedSignalEmitter::ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{
}

void ProfileUpdatedSignalEmitter::emitLater(Profile* profile, const ConfigSections& oldConfigSections)
{
    auto* emitter = new ProfileUpdatedSignalEmitter(profile, oldConfigSections);
    QTimer::singleShot(0, emitter, [emitter] { emitter->emitProfileUpdated(); });
}

void ProfileUpdatedSignalEmitter::emitProfileUpdated()
{
    Profile* profile = m_profile.data();
    // A deleted profile can live on until its deferred destruction, so the null check alone would
    // let it announce.
    if (profile != nullptr && !profile->isDeleted()) {
        // The old sections hold every class that the profile holds now.
        const ProfileUpdatedEvent event(profile, ConfigSections::united(m_oldConfigSections, profile->configSections()));
        emit profile->profileUpdated(event);
    }
    deleteLater();
}

} // namespace application_config_core_impl
