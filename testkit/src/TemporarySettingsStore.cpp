/*
 * Redirects settings for the whole process: the constructor changes an environment variable, the
 * QSettings paths and the application's names, and the destructor puts back what it saved. The
 * accessors build a default QSettings for each call, so they reach whichever store the names and
 * paths select at that moment.
 */
#include "TemporarySettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

TemporarySettingsStore::TemporarySettingsStore()
    : m_previousXdgConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_previousOrganizationName(QCoreApplication::organizationName())
    , m_previousApplicationName(QCoreApplication::applicationName())
{
    // The variable steers code that looks up the config location; QSettings may have worked out
    // its paths already, so setPath below redirects it explicitly.
    qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("OcTestOrganization"));
    QCoreApplication::setApplicationName(QStringLiteral("OcTestApplication"));
}

TemporarySettingsStore::~TemporarySettingsStore()
{
    QCoreApplication::setOrganizationName(m_previousOrganizationName);
    QCoreApplication::setApplicationName(m_previousApplicationName);
    QString previousFolder = QString::fromLocal8Bit(m_previousXdgConfigHome);
    // An unset variable and an empty one look alike here; both end unset, with the paths at
    // ~/.config.
    if (previousFolder.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
        previousFolder = QDir::homePath() + QStringLiteral("/.config");
    } else {
        qputenv("XDG_CONFIG_HOME", m_previousXdgConfigHome);
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, previousFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previousFolder);
}

QString TemporarySettingsStore::settingsFile() const
{
    return QSettings().fileName();
}

QVariant TemporarySettingsStore::value(const QString& key) const
{
    return QSettings().value(key);
}

bool TemporarySettingsStore::contains(const QString& key) const
{
    return QSettings().contains(key);
}

void TemporarySettingsStore::setValue(const QString& key, const QVariant& value) const
{
    QSettings().setValue(key, value);
}

QStringList TemporarySettingsStore::keys(const QString& group) const
{
    QSettings settings;
    // Keys come back relative to the group: with group "a", the key "a/b" is listed as "b".
    if (!group.isEmpty())
        settings.beginGroup(group);
    return settings.allKeys();
}

void TemporarySettingsStore::clear() const
{
    QSettings().clear();
}
