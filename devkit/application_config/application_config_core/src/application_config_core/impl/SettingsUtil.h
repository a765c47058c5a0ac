#pragma once

#include "application_config_core/Opts.h"

#include <QString>
#include <QStringList>

class QSettings;

// The one place where the settings library touches the native settings
// store (a default QSettings: user scope, native format, keyed by the
// organisation and application names). Values are stored as text; an option
// tree is stored as a group, each child as a subgroup. Every write leaves
// the store's file readable by its owner only (the file holds scrambled
// passwords). Nothing here reports a failure: a missing key reads as its default.
class SettingsUtil
{
public:
    // The text stored at key + "/" + name, or defaultValue.
    static QString readValue(const QString& key, const QString& name, const QString& defaultValue);
    static void writeValue(const QString& key, const QString& name, const QString& value);
    // The distinct first names of every key below the group, in the store's
    // sorted key order.
    static QStringList childNames(const QString& groupKey);
    // Removes the key and everything below it.
    static void removeKey(const QString& key);
    // Writes every key below the group fromKey below toKey as well, values
    // as stored; keys below toKey that fromKey lacks stay.
    static void copyGroup(const QString& fromKey, const QString& toKey);

    // The tree stored below the group; an absent group gives an empty tree.
    static Opts readOpts(const QString& groupKey, QSettings& settings);
    // Replaces everything below the group by the tree. The caller makes the
    // store owner-only afterwards (OwnerOnlySettingsWrite).
    static void writeOpts(const QString& groupKey, const Opts& opts, QSettings& settings);

private:
    static void writeTree(const QString& groupKey, const Opts& opts, QSettings& settings);
};
