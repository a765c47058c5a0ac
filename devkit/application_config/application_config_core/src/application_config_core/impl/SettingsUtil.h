#pragma once

#include "application_config_core/Opts.h"

#include <QString>
#include <QStringList>

class QSettings;

// The one place where the settings library touches the native settings
// store (a default QSettings: user scope, native format, keyed by the
// organisation and application names). Values are stored as text; an option
// tree is stored as a group, each child as a subgroup. Every write goes
// through OwnerOnlySettingsWrite: all or nothing, owner-only, a failure
// logged. A missing key reads as its default.
class SettingsUtil
{
public:
    // The text stored at key + "/" + name, or defaultValue.
    static QString readValue(const QString& key, const QString& name, const QString& defaultValue);
    // The writes return false when the store stays as it was; the forms
    // with a QSettings change one write's copy (OwnerOnlySettingsWrite).
    static bool writeValue(const QString& key, const QString& name, const QString& value);
    static void writeValue(const QString& key, const QString& name, const QString& value, QSettings& settings);
    // The distinct first names of every key below the group, in the store's
    // sorted key order.
    static QStringList childNames(const QString& groupKey);
    // Removes the key and everything below it.
    static bool removeKey(const QString& key);
    static void removeKey(const QString& key, QSettings& settings);
    // Writes every key below the group fromKey below toKey as well, values
    // as stored; keys below toKey that fromKey lacks stay.
    static bool copyGroup(const QString& fromKey, const QString& toKey);
    static void copyGroup(const QString& fromKey, const QString& toKey, QSettings& settings);

    // The tree stored below the group; an absent group gives an empty tree.
    static Opts readOpts(const QString& groupKey, QSettings& settings);
    // Replaces everything below the group by the tree, in one write's copy
    // (OwnerOnlySettingsWrite).
    static void writeOpts(const QString& groupKey, const Opts& opts, QSettings& settings);

private:
    static void writeTree(const QString& groupKey, const Opts& opts, QSettings& settings);
};
