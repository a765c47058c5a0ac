/*
 * Reads and writes single texts, whole groups and option trees in the settings store. The write
 * forms without a QSettings open one write, call the form of the same name on its copy and return
 * the result of the commit; a caller with several changes passes one copy to the other forms, so
 * that the changes land together. Trees are read from flat key paths but written recursively, one
 * group for each child.
 */
#include "application_config_core/impl/SettingsUtil.h"

#include "application_config_core/OwnerOnlySettingsWrite.h"

#include <QDebug>
#include <QList>
#include <QSettings>
#include <QVariant>

QString SettingsUtil::readValue(const QString& key, const QString& name, const QString& defaultValue)
{
    const QSettings settings;
    return settings.value(key + QLatin1Char('/') + name, defaultValue).toString();
}

bool SettingsUtil::writeValue(const QString& key, const QString& name, const QString& value)
{
    OwnerOnlySettingsWrite write;
    writeValue(key, name, value, write.settings());
    return write.commit();
}

void SettingsUtil::writeValue(const QString& key, const QString& name, const QString& value, QSettings& settings)
{
    settings.setValue(key + QLatin1Char('/') + name, value);
}

QStringList SettingsUtil::childNames(const QString& groupKey)
{
    QSettings settings;
    settings.beginGroup(groupKey);
    QStringList names;
    for (const QString& key : settings.allKeys()) {
        // The keys are relative to the opened group, so "work/numbers/m_number" gives "work", and
        // further keys of that profile add nothing.
        const QString name = key.section(QLatin1Char('/'), 0, 0);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool SettingsUtil::removeKey(const QString& key)
{
    OwnerOnlySettingsWrite write;
    removeKey(key, write.settings());
    return write.commit();
}

void SettingsUtil::removeKey(const QString& key, QSettings& settings)
{
    settings.remove(key);
}

bool SettingsUtil::copyGroup(const QString& fromKey, const QString& toKey)
{
    OwnerOnlySettingsWrite write;
    copyGroup(fromKey, toKey, write.settings());
    return write.commit();
}

void SettingsUtil::copyGroup(const QString& fromKey, const QString& toKey, QSettings& settings)
{
    settings.beginGroup(fromKey);
    const QStringList keys = settings.allKeys();
    QList<QVariant> values;
    for (const QString& key : keys)
        values.append(settings.value(key));
    // The group must be closed before the writes, or toKey would be taken as a path below fromKey.
    settings.endGroup();
    for (int i = 0; i < keys.size(); ++i)
        settings.setValue(toKey + QLatin1Char('/') + keys.at(i), values.at(i));
}

Opts SettingsUtil::readOpts(const QString& groupKey, QSettings& settings)
{
    Opts opts;
    settings.beginGroup(groupKey);
    // Values of nested groups arrive under their relative path, such as "m_items/Size".
    for (const QString& key : settings.allKeys())
        opts.setString(key, settings.value(key).toString());
    settings.endGroup();
    return opts;
}

void SettingsUtil::writeOpts(const QString& groupKey, const Opts& opts, QSettings& settings)
{
    // The store has no group without a name, and removing "" would empty
    // the current group.
    if (groupKey.isEmpty()) {
        qWarning() << "Option tree without a group name not written:" << opts.toString();
        return;
    }
    // Clearing the group first drops options and subgroups that the new tree no longer has.
    settings.remove(groupKey);
    writeTree(groupKey, opts, settings);
}

void SettingsUtil::writeTree(const QString& groupKey, const Opts& opts, QSettings& settings)
{
    // Below the removed group nothing is removed again: removing a child's
    // group would also remove a value of the same name.
    settings.beginGroup(groupKey);
    QString name;
    QString text;
    for (int i = 0; opts.values().at(i, name, text); ++i)
        settings.setValue(name, text);
    const Opts* child = nullptr;
    // The child's bare name is enough for the recursive call, because beginGroup nests inside the
    // group that is still open here.
    for (int i = 0; opts.children().at(i, &name, &child); ++i) {
        if (name.isEmpty())
            qWarning() << "Option tree without a group name not written:" << child->toString();
        else
            writeTree(name, *child, settings);
    }
    settings.endGroup();
}
