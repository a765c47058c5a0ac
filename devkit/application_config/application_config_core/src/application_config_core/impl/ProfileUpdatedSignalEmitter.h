#pragma once

#include "application_config_core/ConfigSections.h"

#include <QObject>
#include <QPointer>

class Profile;

namespace application_config_core_impl {

// One deferred announcement of a change of a profile's sections: emits the
// profile's profileUpdated once control is back in the event loop, then
// deletes itself. A profile destroyed or deleted from the configuration
// meanwhile hears nothing.
class ProfileUpdatedSignalEmitter : public QObject
{
public:
    static void emitLater(Profile* profile, const ConfigSections& oldConfigSections);

private:
    ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldConfigSections);

    void emitProfileUpdated();

    QPointer<Profile> m_profile;
    ConfigSections m_oldConfigSections;
};

} // namespace application_config_core_impl
