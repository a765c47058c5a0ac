#pragma once

#include "application_config_core/OptsChildren.h"
#include "application_config_core/OptsValues.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QObject;

// An option tree: the settings of one section (and of every record nested in
// it) as named texts plus named child trees of the same kind. The typed
// accessors define how every setting is written as text and read back; a
// getter returns its default when the name is absent or its text does not
// parse (the latter with a critical log line). In a value name, "/" separates
// child names from the value's own name. A plain value type with deep copies.
class Opts
{
public:
    Opts() = default;

    bool operator==(const Opts& other) const;
    bool operator!=(const Opts& other) const { return !(*this == other); }

    void clear();

    const OptsValues& values() const { return m_values; }
    const OptsChildren& children() const { return m_children; }

    void setString(const QString& name, const QString& text);
    QString getString(const QString& name, const QString& defaultValue) const;

    void setBool(const QString& name, bool value);
    bool getBool(const QString& name, bool defaultValue) const;
    void setInt8(const QString& name, qint8 value);
    qint8 getInt8(const QString& name, qint8 defaultValue) const;
    void setUInt8(const QString& name, quint8 value);
    quint8 getUInt8(const QString& name, quint8 defaultValue) const;
    void setInt16(const QString& name, qint16 value);
    qint16 getInt16(const QString& name, qint16 defaultValue) const;
    void setUInt16(const QString& name, quint16 value);
    quint16 getUInt16(const QString& name, quint16 defaultValue) const;
    void setInt32(const QString& name, qint32 value);
    qint32 getInt32(const QString& name, qint32 defaultValue) const;
    void setUInt32(const QString& name, quint32 value);
    quint32 getUInt32(const QString& name, quint32 defaultValue) const;
    void setInt64(const QString& name, qint64 value);
    qint64 getInt64(const QString& name, qint64 defaultValue) const;
    void setUInt64(const QString& name, quint64 value);
    quint64 getUInt64(const QString& name, quint64 defaultValue) const;
    // Six significant digits, "." as decimal point.
    void setFloat(const QString& name, float value);
    float getFloat(const QString& name, float defaultValue) const;
    void setDouble(const QString& name, double value);
    double getDouble(const QString& name, double defaultValue) const;

    // A child tree named like the list, holding "Size" and the items "0", "1", ...
    void setStringList(const QString& name, const QStringList& value);
    QStringList getStringList(const QString& name, const QStringList& defaultValue) const;
    // Numbers joined by ",".
    void setInt32List(const QString& name, const QList<int>& value);
    QList<int> getInt32List(const QString& name, const QList<int>& defaultValue) const;
    void setInt64List(const QString& name, const QList<qint64>& value);
    QList<qint64> getInt64List(const QString& name, const QList<qint64>& defaultValue) const;
    // "x,y,width,height".
    void setRect(const QString& name, const QRect& value);
    QRect getRect(const QString& name, const QRect& defaultValue) const;
    // "05 Mar 2024" in any system language; an invalid date is the empty text.
    void setDate(const QString& name, const QDate& value);
    QDate getDate(const QString& name) const;

    // The child of exactly this name (not split at "/"), appended empty when missing.
    Opts* child(const QString& name);
    // A copy of the child of exactly this name, or of defaultValue.
    Opts getChild(const QString& name, const Opts& defaultValue) const;
    // The same, named by the class name of classNameAsKey, which must not be null.
    Opts getChild(const QObject* classNameAsKey, const Opts& defaultValue) const;

    // "Opts[m_values={OptsValues[...], m_children=OptsChildren[...]]".
    QString toString() const;
    // Every value as a JSON string and every child as an object; values and
    // children whose names are secret are left out at every level.
    QJsonObject toJson() const;

    // True for a name that holds a secret: one containing "password" or
    // "passwd" in any letter case. Dumps of settings leave such names out.
    static bool isSecretName(const QString& name);

private:
    // The text stored under a "/" path, or false when the path leads nowhere.
    bool findValue(const QString& name, QString* text) const;
    // The stripped text of a present name; false when absent.
    bool findStripped(const QString& name, QString* text) const;
    template <typename T, typename Convert>
    T getNumber(const QString& name, T defaultValue, const char* typeName, Convert convert) const;
    template <typename T, typename Parse, typename Join>
    QList<T> getNumberList(const QString& name, const QList<T>& defaultValue, const char* typeName, Parse parse,
                           Join join) const;

    OptsValues m_values;
    OptsChildren m_children;
};
