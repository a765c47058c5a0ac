/*
 * Keeps one profile's sections and active flag in memory and writes them to the settings store
 * below the profile's key. Construction joins in the default sections and then loads the stored
 * ones. Later changes take two paths: setConfigSections writes the sections that differ, while
 * save and setProfileName write the whole state through one OwnerOnlySettingsWrite. Class names of
 * sections whose write failed stay in m_unsavedSectionClassNames until a write succeeds.
 */
#include "application_config_core/Profile.h"

#include "application_config_core/ConfigSection.h"
#include "application_config_core/impl/ConfigSectionUtil.h"
#include "application_config_core/impl/ProfileUpdatedSignalEmitter.h"
#include "application_config_core/impl/SettingsUtil.h"
#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDebug>

#include <utility>

namespace profile_cpp {

const char* const kIsActive = "isActive";

} // namespace profile_cpp

Profile::Profile(const QString& profileName, const ConfigSections& defaultConfigSections)
    : m_profileName(profileName)
{
    loadConfigSections(defaultConfigSections);
    const QString active = SettingsUtil::readValue(storeKey(m_profileName), QLatin1String(profile_cpp::kIsActive),
                                                   QStringLiteral("true"));
    // Letter case and outer blanks are ignored: " True " reads as active, while other text, such
    // as "1", reads as inactive.
    m_isActive = active.toLower().trimmed() == QLatin1String("true");
}

Profile::~Profile() = default;

QString Profile::storeGroup()
{
    return QStringLiteral("profile");
}

QString Profile::storeKey(const QString& profileName)
{
    return storeGroup() + QLatin1Char('/') + profileName;
}

bool Profile::canWrite() const
{
    if (m_profileName.isEmpty()) {
        qCritical() << "m_profileName.isEmpty()";
        return false;
    }
    // The constructor takes a name without checking it, so a profile with an unusable one can
    // exist in memory; this keeps it out of the store.
    const QString problem = profileNameProblem(m_profileName);
    if (!problem.isEmpty()) {
        qCritical() << "Profile not written:" << m_profileName << qUtf8Printable(problem);
        return false;
    }
    if (m_isDeleted) {
        qWarning() << "Deleted profile not written:" << m_profileName;
        return false;
    }
    return true;
}

void Profile::loadConfigSections(const ConfigSections& defaultConfigSections)
{
    m_configSections = ConfigSections::united(m_configSections, defaultConfigSections);
    // Taken after the join, so newly joined section types alone do not count as a change; only
    // what the load alters is announced.
    const ConfigSections oldConfigSections = m_configSections;
    application_config_core_impl::ConfigSectionUtil::load(storeKey(m_profileName), &m_configSections);
    OC_ASSERT(m_configSections.configSections().size() == oldConfigSections.configSections().size());
    if (m_configSections != oldConfigSections)
        emit profileUpdated(ProfileUpdatedEvent(this, oldConfigSections));
}

void Profile::setConfigSections(const ConfigSections& configSections)
{
    // Sections whose last write failed are written again, changed or not.
    const bool changed = configSections != m_configSections;
    if (!changed && m_unsavedSectionClassNames.isEmpty())
        return;
    const ConfigSections oldConfigSections = m_configSections;
    m_configSections = configSections;
    if (canWrite()) {
        QList<ConfigSection*> toWrite;
        QStringList classNames;
        for (const ConfigSection* section : m_configSections.configSections()) {
            const ConfigSection* before = oldConfigSections.findByClassName(section->className());
            // A section is written when it is new here, has another sub key, differs in content,
            // or is left from a failed write. If only B changed but the last write of A failed,
            // both A and B are written.
            if (before == nullptr || before->subKey() != section->subKey() || !before->equals(*section)
                || m_unsavedSectionClassNames.contains(section->className())) {
                toWrite.append(section->clone());
                classNames.append(section->className());
            }
        }
        const bool saved =
            application_config_core_impl::ConfigSectionUtil::save(storeKey(m_profileName), ConfigSections(toWrite));
        // All these sections went out in one save with one result, so success or failure applies
        // to each of them.
        for (const QString& className : classNames) {
            if (saved)
                m_unsavedSectionClassNames.remove(className);
            else
                m_unsavedSectionClassNames.insert(className);
        }
    }
    // A mere retry of a failed write is not announced. Changed sections are announced even when
    // nothing could be written, because they are already in effect.
    if (changed)
        application_config_core_impl::ProfileUpdatedSignalEmitter::emitLater(this, oldConfigSections);
}

bool Profile::setProfileName(const QString& newProfileName)
{
    const QString problem = profileNameProblem(newProfileName);
    if (!problem.isEmpty()) {
        qWarning() << "Profile name refused:" << newProfileName << qUtf8Printable(problem);
        return false;
    }
    if (m_isDeleted || SettingsUtil::childNames(storeGroup()).contains(newProfileName))
        return false;
    // The name changes before the write because writeTo builds its key from the member; a failed
    // commit puts the old name back.
    const QString oldProfileName = std::exchange(m_profileName, newProfileName);
    // The group holds more than the sections known here: those of types
    // registered later, and the windows' remembered layout. All of it moves,
    // in one write: a store that cannot take it keeps the profile under its
    // old name, whole.
    OwnerOnlySettingsWrite write;
    // The order matters: the stored group is copied first, so that writeTo then lays the sections
    // in memory over the copied ones, and the old group is removed last because it is the source
    // of the copy.
    SettingsUtil::copyGroup(storeKey(oldProfileName), storeKey(m_profileName), write.settings());
    writeTo(write.settings());
    SettingsUtil::removeKey(storeKey(oldProfileName), write.settings());
    if (!write.commit()) {
        m_profileName = oldProfileName;
        return false;
    }
    m_unsavedSectionClassNames.clear();
    emit profileNameChanged(ProfileNameChangedEvent(this, oldProfileName));
    return true;
}

bool Profile::save()
{
    if (!canWrite())
        return false;
    OwnerOnlySettingsWrite write;
    writeTo(write.settings());
    if (!write.commit()) {
        // The write is all or nothing, so every section counts as unsaved, and the next
        // setConfigSections call writes them again even if it brings no change.
        for (const ConfigSection* section : m_configSections.configSections())
            m_unsavedSectionClassNames.insert(section->className());
        return false;
    }
    m_unsavedSectionClassNames.clear();
    return true;
}

void Profile::writeTo(QSettings& settings) const
{
    application_config_core_impl::ConfigSectionUtil::save(storeKey(m_profileName), m_configSections, settings);
    SettingsUtil::writeValue(storeKey(m_profileName), QLatin1String(profile_cpp::kIsActive),
                             m_isActive ? QStringLiteral("true") : QStringLiteral("false"), settings);
}

void Profile::setActive(bool active)
{
    if (active == m_isActive)
        return;
    // Set before the save, which writes the flag from this member.
    m_isActive = active;
    save();
    emit activeChanged();
}

QJsonObject Profile::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("profileName"), m_profileName);
    json.insert(QStringLiteral("isActive"), m_isActive);
    json.insert(QStringLiteral("configSections"), m_configSections.toJson());
    return json;
}

QString Profile::profileNameProblem(const QString& profileName)
{
    if (profileName.isEmpty())
        return QStringLiteral("A profile name must not be empty.");
    // The name becomes part of a key: "a/b" would give "profile/a/b", which lies inside the group
    // of a profile named "a".
    if (profileName.contains(QLatin1Char('/')) || profileName.contains(QLatin1Char('\\')))
        return QStringLiteral("A profile name must not contain \"/\" or \"\\\".");
    if (profileName == QLatin1String(".") || profileName == QLatin1String(".."))
        return QStringLiteral("A profile name must not be \".\" or \"..\".");
    return QString();
}

void Profile::showOptionsWidget(const QString& optionsPageName)
{
    emit showOptionsWidgetRequested(this, optionsPageName);
}
