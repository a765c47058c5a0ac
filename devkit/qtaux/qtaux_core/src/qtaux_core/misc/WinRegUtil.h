#pragma once

#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QList>
#include <QString>

// Access to the system's registry of settings by root key and sub-key path.
// There is no such registry here: reads fail and give the caller's
// default, enumerations find nothing, and changes fail. Start at login uses
// an autostart entry instead (StartupManager).
class WinRegUtil
{
public:
    enum RootKey
    {
        HKEY_CLASSES_ROOT,
        HKEY_CURRENT_USER,
        HKEY_LOCAL_MACHINE,
        HKEY_USERS
    };

    static bool readString(RootKey root, const QString& subKey, const QString& valueName, QString* value);
    static QString readString(RootKey root, const QString& subKey, const QString& valueName,
                              const QString& defaultValue);
    static bool readUInt32(RootKey root, const QString& subKey, const QString& valueName, quint32* value);
    static quint32 readUInt32(RootKey root, const QString& subKey, const QString& valueName, quint32 defaultValue);

    static bool writeString(RootKey root, const QString& subKey, const QString& valueName, const QString& value);
    // True when the value is gone, which it always is here.
    static bool deleteStringIfAny(RootKey root, const QString& subKey, const QString& valueName);

    // A missing key is no error: true, and the list or map is left as it was.
    static bool enumKeys(RootKey root, const QString& subKey, QList<QString>* keys);
    static bool enumStringValues(RootKey root, const QString& subKey, StringToStringOrderedMap* values);

    static bool createKey(RootKey root, const QString& subKey);
    static bool deleteKey(RootKey root, const QString& subKey);

    // The exported text of a key, or the failure text.
    static QString snapshot(const QString& key);

    // "Error(<code>) - <system text>".
    static QString errorMessage(quint32 code);
};
