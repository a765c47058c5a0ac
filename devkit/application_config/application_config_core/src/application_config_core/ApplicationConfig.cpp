/*
 * Holds the common settings sections and the list of profiles behind one global object, and keeps
 * both in step with the settings store. The constructor reads no settings: common sections are
 * loaded when they are registered, and profiles when the profile sections are registered or
 * reloadProfiles() is called, so this has to happen before profiles() is used. A profile joins the
 * list through addProfile(), which passes its signals on, and one deleted or gone from the store
 * leaves through dropProfile().
 */
#include "application_config_core/ApplicationConfig.h"

#include "application_config_core/ConfigSection.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"
#include "application_config_core/impl/ConfigSectionUtil.h"
#include "application_config_core/impl/ConfigUpdatedSignalEmitter.h"
#include "application_config_core/impl/SettingsUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace application_config_cpp {

// Loading and saving must name the same group; with another text here, common settings already
// stored would no longer be found.
const char* const kCommonGroup = "common_configs";
const char* const kDefaultProfileName = "default";

// The settings cannot work at all: say why and end the program.
[[noreturn]] void endProgram(const char* reason)
{
    qCritical().noquote() << reason;
    std::exit(1);
}

} // namespace application_config_cpp

ApplicationConfig* ApplicationConfig::s_globalInstance = nullptr;

ApplicationConfig::ApplicationConfig(QObject* parent)
    : QObject(parent)
{
    // Registered by name so that these types can also be passed through queued signal connections.
    qRegisterMetaType<Profile*>();
    qRegisterMetaType<ProfileUpdatedEvent>();
    qRegisterMetaType<ProfileNameChangedEvent>();
    qRegisterMetaType<ConfigUpdatedEvent>();
    // Checked before the pointer is set, so a second instance ends the program and never replaces
    // the first.
    if (s_globalInstance != nullptr)
        application_config_cpp::endProgram("Only one instance of ApplicationConfig is allowed.");
    if (QCoreApplication::organizationName().isEmpty())
        application_config_cpp::endProgram("QCoreApplication::organizationName() is required.");
    if (QCoreApplication::applicationName().isEmpty())
        application_config_cpp::endProgram("QCoreApplication::applicationName() is required.");
    s_globalInstance = this;
}

ApplicationConfig::~ApplicationConfig()
{
    // The list owns its profiles. It is emptied before they are deleted, so code that runs during
    // their destruction finds no dangling pointers in it.
    qDeleteAll(std::exchange(m_profiles, {}));
    s_globalInstance = nullptr;
}

ApplicationConfig* ApplicationConfig::global()
{
    // Ends the program instead of returning null, so callers need no null check but must run after
    // the constructor.
    if (s_globalInstance == nullptr)
        application_config_cpp::endProgram("s_globalInstance == nullptr");
    return s_globalInstance;
}

void ApplicationConfig::registerCommonConfigSections(const ConfigSections& configSections)
{
    // The whole union is loaded, so sections registered earlier are read from the store again too.
    m_commonConfigSections = ConfigSections::united(m_commonConfigSections, configSections);
    application_config_core_impl::ConfigSectionUtil::load(QLatin1String(application_config_cpp::kCommonGroup), &m_commonConfigSections);
}

void ApplicationConfig::registerCommonConfigSection(const ConfigSection& configSection)
{
    registerCommonConfigSections(ConfigSections({configSection.clone()}));
}

void ApplicationConfig::registerProfileConfigSections(const ConfigSections& configSections)
{
    // A registration that adds nothing stops here and spares every profile a reload.
    const ConfigSections merged = ConfigSections::united(m_profileConfigSections, configSections);
    if (merged == m_profileConfigSections)
        return;
    m_profileConfigSections = merged;
    reloadProfiles();
}

void ApplicationConfig::registerProfileConfigSection(const ConfigSection& configSection)
{
    registerProfileConfigSections(ConfigSections({configSection.clone()}));
}

void ApplicationConfig::setCommonConfigSections(const ConfigSections& configSections)
{
    // Sections whose last write failed are written again, changed or not.
    const bool changed = configSections != m_commonConfigSections;
    if (!changed && !m_commonConfigSectionsUnsaved)
        return;
    // Kept before the overwrite because the update signal hands out the old sections. If saving X
    // fails, X still stays in memory and the signal is sent; a second call with X then only
    // retries the write, with no signal.
    const ConfigSections oldConfigSections = m_commonConfigSections;
    m_commonConfigSections = configSections;
    m_commonConfigSectionsUnsaved = !application_config_core_impl::ConfigSectionUtil::save(
        QLatin1String(application_config_cpp::kCommonGroup), m_commonConfigSections);
    if (changed)
        application_config_core_impl::emitConfigUpdatedLater(this, oldConfigSections);
}

const QList<Profile*>& ApplicationConfig::profiles() const
{
    // Holds once profiles are loaded: reloadProfiles() creates a default profile if none is left,
    // and deleteProfile() refuses to remove the last one.
    OC_ASSERT(!m_profiles.isEmpty());
    return m_profiles;
}

Profile* ApplicationConfig::findProfile(const QString& profileName) const
{
    return profileByName(m_profiles, profileName);
}

// Matches the list against the store by exact name and keeps the objects of surviving profiles, so
// pointers to them stay valid. With A and B in memory and B and C in the store, B is reloaded, C
// is added and A is dropped.
void ApplicationConfig::reloadProfiles()
{
    QStringList storedNames = SettingsUtil::childNames(Profile::storeGroup());
    QList<Profile*> setAside;
    // Loops over a copy, since the body removes entries from the list itself.
    for (Profile* profile : QList<Profile*>(m_profiles)) {
        if (storedNames.contains(profile->profileName())) {
            // What remains in storedNames after the loop are the profiles not yet in memory.
            storedNames.removeOne(profile->profileName());
            profile->loadConfigSections(m_profileConfigSections);
        } else {
            m_profiles.removeOne(profile);
            setAside.append(profile);
        }
    }
    for (const QString& profileName : storedNames) {
        const QString problem = Profile::profileNameProblem(profileName);
        if (!problem.isEmpty()) {
            qWarning() << "Stored profile skipped:" << profileName << qUtf8Printable(problem);
            continue;
        }
        addProfile(new Profile(profileName, m_profileConfigSections));
    }
    // Comes before the drops below, so that receivers of profileDeleted already find a list that
    // is not empty.
    if (m_profiles.isEmpty())
        createProfile(QLatin1String(application_config_cpp::kDefaultProfileName));
    for (Profile* profile : setAside)
        dropProfile(profile);
}

void ApplicationConfig::addProfile(Profile* profile)
{
    m_profiles.append(profile);
    // Goes through a slot because the profile has to be added as an argument; the other signals
    // are forwarded directly.
    connect(profile, &Profile::activeChanged, this, &ApplicationConfig::onProfileActiveChanged);
    connect(profile, &Profile::profileUpdated, this, &ApplicationConfig::profileUpdated);
    connect(profile, &Profile::profileDeleted, this, &ApplicationConfig::profileDeleted);
    connect(profile, &Profile::profileNameChanged, this, &ApplicationConfig::profileNameChanged);
    connect(profile, &Profile::showOptionsWidgetRequested, this, &ApplicationConfig::showOptionsWidgetRequested);
}

void ApplicationConfig::onProfileActiveChanged()
{
    // sender() is only set while a signal is being delivered, so this slot must not be called as a
    // plain function.
    auto* profile = qobject_cast<Profile*>(sender());
    OC_ASSERT(profile != nullptr);
    emit profileActiveChanged(profile);
}

// Returns the existing profile, without a signal, if the name is found, and null if the name is
// not acceptable.
Profile* ApplicationConfig::createProfile(const QString& profileName)
{
    if (Profile* existing = findProfile(profileName))
        return existing;
    const QString problem = Profile::profileNameProblem(profileName);
    if (!problem.isEmpty()) {
        qWarning() << "Profile not created:" << profileName << qUtf8Printable(problem);
        return nullptr;
    }
    auto* profile = new Profile(profileName, m_profileConfigSections);
    // Listed and connected before saving and before profileCreated, so receivers can already look
    // the profile up.
    addProfile(profile);
    profile->save();
    emit profileCreated(profile);
    return profile;
}

bool ApplicationConfig::deleteProfile(const QString& profileName)
{
    Profile* profile = findProfile(profileName);
    if (profile == nullptr) {
        qWarning() << "Profile not deleted: there is no profile" << profileName;
        // A group left under that name would come back as a profile at the
        // next start. A name that cannot name a profile is no key to remove.
        if (Profile::profileNameProblem(profileName).isEmpty())
            SettingsUtil::removeKey(Profile::storeKey(profileName));
        return false;
    }
    if (m_profiles.size() == 1) {
        qWarning() << "Profile not deleted: the last profile cannot be deleted:" << profileName;
        return false;
    }
    // Must come before dropProfile(), which searches the list for the name: a profile still listed
    // would count as its own namesake and its stored group would stay.
    m_profiles.removeOne(profile);
    dropProfile(profile);
    return true;
}

void ApplicationConfig::dropProfile(Profile* profile)
{
    profile->markDeleted();
    emit profile->profileDeleted(profile);
    // Deletion waits for the event loop, so the pointer handed to receivers and the name read
    // below remain usable here.
    profile->deleteLater();
    // The profile's own spelling: the store tells letter case apart. A
    // profile of the list under that very name (the default one, made again
    // when the store had lost every profile) keeps the group.
    const QString& name = profile->profileName();
    const bool nameInUse = std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                                       [&name](const Profile* other) { return other->profileName() == name; });
    if (!nameInUse)
        SettingsUtil::removeKey(Profile::storeKey(name));
}

bool ApplicationConfig::renameProfile(const QString& oldProfileName, const QString& newProfileName)
{
    // The new name must not be found in the list, which also refuses renaming a profile to its
    // present name. Any further checks are left to setProfileName(), whose result is returned.
    Profile* profile = findProfile(oldProfileName);
    if (profile == nullptr || findProfile(newProfileName) != nullptr)
        return false;
    return profile->setProfileName(newProfileName);
}
