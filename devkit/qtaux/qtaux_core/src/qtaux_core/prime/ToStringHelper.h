#pragma once

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

// Builds the one-line descriptions that value types return from toString:
// "ClassName[m_a=1, m_b=text]", or "ClassName[Null]" when the first entry is
// a true "m_isNull". A description of the base class, when given, becomes the
// first, unnamed entry.
class ToStringHelper
{
public:
    explicit ToStringHelper(const QString& className, const QString& baseDescription = QString());

    // A name ending in ".toString()" is stored without that ending.
    void add(const QString& name, const QString& value);
    void add(const QString& name, bool value);
    void add(const QString& name, qint32 value);
    void add(const QString& name, qint64 value);
    void add(const QString& name, double value);
    void add(const QString& name, const char* value);
    void add(const QString& name, const QByteArray& value);
    void add(const QString& name, const QSize& value);
    void add(const QString& name, const QMap<QString, QString>& value);

    QString toString() const;

    // "Name[inner]" gives "inner"; any other text is returned whole.
    static QString stripClassWrapper(const QString& description);

private:
    QString m_className;
    QStringList m_data; // name, value, name, value, ...
};
