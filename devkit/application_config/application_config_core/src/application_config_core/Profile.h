#pragma once

#include "application_config_core/ConfigSections.h"
#include "application_config_core/ProfileNameChangedEvent.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

class QSettings;

// One named setup of the console for one operator account: its own copy of
// every per-profile section and whether a main window is open for it. It
// writes its sections below "profile/<name>" in the settings store and
// announces every change of its sections, its name and its active flag.
// Made and deleted by ApplicationConfig.
class Profile : public QObject
{
    Q_OBJECT
public:
    // Reads the sections and the active flag stored under the name.
    Profile(const QString& profileName, const ConfigSections& defaultConfigSections);
    ~Profile() override;

    const QString& profileName() const { return m_profileName; }
    const ConfigSections& configSections() const { return m_configSections; }
    bool isActive() const { return m_isActive; }
    // True once the application configuration has taken the profile out of
    // its list: it then writes nothing more and announces no more updates.
    bool isDeleted() const { return m_isDeleted; }

    // Joins newly registered section types and reads every section again;
    // a change is announced at once.
    void loadConfigSections(const ConfigSections& defaultConfigSections);
    // Takes the sections, writes those that changed and announces the
    // change once control is back in the event loop; equal sections do
    // nothing. The sections stay in effect when the store cannot take them,
    // and are written again with the next change.
    void setConfigSections(const ConfigSections& configSections);
    // Moves the profile and everything stored below its group to a name
    // that the store does not hold yet, in one write; false when refused (an
    // unusable name, one the store already holds, or a store that cannot
    // take the write: the profile keeps its name).
    bool setProfileName(const QString& newProfileName);
    // Writes all sections and the active flag; false when the store cannot
    // take them.
    bool save();
    void setActive(bool active);

    // "profileName", "isActive" and "configSections", without secrets.
    QJsonObject toJson() const;

    // Why a text cannot name a profile (it would act as a key path: empty,
    // with "/" or "\", or "." or ".."), or an empty text when it can.
    static QString profileNameProblem(const QString& profileName);

    // The store's group of all profiles, "profile", and that of one profile.
    static QString storeGroup();
    static QString storeKey(const QString& profileName);

public slots:
    // Asks for this profile's options, at the page of that class name.
    void showOptionsWidget(const QString& optionsPageName = QString());

signals:
    void profileUpdated(const ProfileUpdatedEvent& event);
    void activeChanged();
    void showOptionsWidgetRequested(Profile* profile, const QString& optionsPageName);
    // Emitted by the application configuration when it deletes the profile.
    void profileDeleted(Profile* thisProfile);
    void profileNameChanged(const ProfileNameChangedEvent& event);

private:
    friend class ApplicationConfig;

    void markDeleted() { m_isDeleted = true; }
    // False, with a log line, when nothing may be written under the name.
    bool canWrite() const;
    // The sections and the active flag into one write's copy.
    void writeTo(QSettings& settings) const;

    QString m_profileName;
    ConfigSections m_configSections;
    bool m_isActive = true;
    bool m_isDeleted = false;
    // Class names of the sections whose last write failed.
    QSet<QString> m_unsavedSectionClassNames;
};
