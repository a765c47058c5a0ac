#pragma once

#include "application_config_core/Opts.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

// The key table of a section's plain members: each member with its option
// name and default, in the order they are stored. toOpts and fromOpts of a
// section both walk the one table, so the two cannot drift apart.
//
//     static const SectionFields<GeneralConfig>& fields()
//     {
//         static const auto table = SectionFields<GeneralConfig>()
//             .add("m_bAutostart", &GeneralConfig::m_bAutostart, true)
//             .add("m_iShowAwayWhenInactiveMin", &GeneralConfig::m_iShowAwayWhenInactiveMin, 15);
//         return table;
//     }
template <typename Section>
class SectionFields
{
public:
    SectionFields&& add(const char* key, bool Section::*member, bool defaultValue) &&
    {
        return std::move(*this).addField(
            key, [=](const Section& s, Opts* o, const QString& k) { o->setBool(k, s.*member); },
            [=](Section* s, const Opts& o, const QString& k) { s->*member = o.getBool(k, defaultValue); });
    }

    SectionFields&& add(const char* key, qint32 Section::*member, qint32 defaultValue) &&
    {
        return std::move(*this).addField(
            key, [=](const Section& s, Opts* o, const QString& k) { o->setInt32(k, s.*member); },
            [=](Section* s, const Opts& o, const QString& k) { s->*member = o.getInt32(k, defaultValue); });
    }

    SectionFields&& add(const char* key, QString Section::*member, const QString& defaultValue = QString()) &&
    {
        return std::move(*this).addField(
            key, [=](const Section& s, Opts* o, const QString& k) { o->setString(k, s.*member); },
            [=](Section* s, const Opts& o, const QString& k) { s->*member = o.getString(k, defaultValue); });
    }

    // A text whose default is computed at each reading.
    SectionFields&& add(const char* key, QString Section::*member, QString (*defaultValue)()) &&
    {
        return std::move(*this).addField(
            key, [=](const Section& s, Opts* o, const QString& k) { o->setString(k, s.*member); },
            [=](Section* s, const Opts& o, const QString& k) { s->*member = o.getString(k, defaultValue()); });
    }

    // An enumeration stored as its number. A stored number that is none of
    // the enumeration's values (a settings file is outside input) is logged
    // at critical level as "Unexpected <enumName>: <number>" and read as the
    // default.
    template <typename Enum>
    requires std::is_enum_v<Enum>
        SectionFields && add(const char* key, Enum Section::*member, Enum defaultValue, std::initializer_list<Enum> values,
                             const char* enumName) && {
        QList<qint32> numbers;
        for (Enum value : values)
            numbers.append(static_cast<qint32>(value));
        return std::move(*this).addField(
            key, [=](const Section& s, Opts* o, const QString& k) { o->setInt32(k, static_cast<qint32>(s.*member)); },
            [=](Section* s, const Opts& o, const QString& k) {
                const qint32 number = o.getInt32(k, static_cast<qint32>(defaultValue));
                if (numbers.contains(number)) {
                    s->*member = static_cast<Enum>(number);
                    return;
                }
                qCritical().nospace() << "Unexpected " << enumName << ": " << number;
                s->*member = defaultValue;
            });
    }

    void write(const Section& section, Opts* opts) const
    {
        for (const Field& field : m_fields)
            field.write(section, opts, field.key);
    }

    void read(Section* section, const Opts& opts) const
    {
        for (const Field& field : m_fields)
            field.read(section, opts, field.key);
    }

    QStringList keys() const
    {
        QStringList keys;
        for (const Field& field : m_fields)
            keys.append(field.key);
        return keys;
    }

private:
    using Writer = std::function<void(const Section&, Opts*, const QString&)>;
    using Reader = std::function<void(Section*, const Opts&, const QString&)>;

    struct Field
    {
        QString key;
        Writer write;
        Reader read;
    };

    SectionFields&& addField(const char* key, Writer write, Reader read) &&
    {
        m_fields.append(Field{QString::fromLatin1(key), std::move(write), std::move(read)});
        return std::move(*this);
    }

    QList<Field> m_fields;
};
