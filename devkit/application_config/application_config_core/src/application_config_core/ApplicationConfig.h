#pragma once

#include "application_config_core/ConfigSections.h"
#include "application_config_core/ConfigUpdatedEvent.h"
#include "application_config_core/ProfileNameChangedEvent.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include <QList>
#include <QObject>
#include <QString>

class ConfigSection;
class Profile;

// The root of all settings, one per process: the registered section types,
// the sections shared by all profiles (stored under "common_configs"), and
// the profiles, whose signals it announces again so that others connect to
// this one object. The application derives its own class, which registers
// the section types.
class ApplicationConfig : public QObject
{
    Q_OBJECT
public:
    // A second instance, or missing organisation or application names (which
    // key the settings store), end the program.
    explicit ApplicationConfig(QObject* parent);
    // Deletes the remaining profiles without announcing it.
    ~ApplicationConfig() override;

    // The one instance; ends the program when there is none.
    static ApplicationConfig* global();

    // Joins the types and reads all common sections from the store.
    void registerCommonConfigSections(const ConfigSections& configSections);
    void registerCommonConfigSection(const ConfigSection& configSection);
    // Joins the types; when one is new, every profile is read again.
    void registerProfileConfigSections(const ConfigSections& configSections);
    void registerProfileConfigSection(const ConfigSection& configSection);

    const ConfigSections& commonConfigSections() const { return m_commonConfigSections; }
    // Writes all common sections and announces configUpdated once control
    // is back in the event loop; equal sections do nothing. The sections
    // stay in effect when the store cannot take them, and are written again
    // with the next call.
    void setCommonConfigSections(const ConfigSections& configSections);

    // Never empty once the per-profile types are registered.
    const QList<Profile*>& profiles() const;
    // The profile of that name, letter case ignored, or null.
    Profile* findProfile(const QString& profileName) const;
    // The profile of that name; a new one is written and announced. Null,
    // with a warning, for a name that cannot name a profile.
    Profile* createProfile(const QString& profileName);
    // Takes the profile out, announces it, removes its group from the store
    // and deletes it later. Refused (false, with a warning) for the last
    // profile and for a name that no profile has; for the latter a stored
    // group of that name is still removed, without announcement.
    bool deleteProfile(const QString& profileName);
    // Only when a profile has the old name and none the new one (letter case
    // ignored), and the new name is usable and not in the store yet.
    bool renameProfile(const QString& oldProfileName, const QString& newProfileName);

    void setAppRestartRequired(bool appRestartRequired) { m_appRestartRequired = appRestartRequired; }
    bool isAppRestartRequired() const { return m_appRestartRequired; }

signals:
    void profileCreated(Profile* createdProfile);
    void profileDeleted(Profile* deletedProfile);
    void profileNameChanged(const ProfileNameChangedEvent& event);
    void profileActiveChanged(Profile* profile);
    void profileUpdated(const ProfileUpdatedEvent& event);
    void configUpdated(const ConfigUpdatedEvent& event);
    void showOptionsWidgetRequested(Profile* profile, const QString& configSectionClassName);

private slots:
    void onProfileActiveChanged();

private:
    void reloadProfiles();
    void addProfile(Profile* profile);
    // Announces the profile as deleted, removes its group (unless a profile
    // of the list has the same name) and deletes it later.
    void dropProfile(Profile* profile);

    ConfigSections m_commonConfigSections;
    ConfigSections m_profileConfigSections;
    QList<Profile*> m_profiles;
    bool m_appRestartRequired = false;
    bool m_commonConfigSectionsUnsaved = false;

    static ApplicationConfig* s_globalInstance;
};
