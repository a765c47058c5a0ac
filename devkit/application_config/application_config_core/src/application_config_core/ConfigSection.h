#pragma once

#include "application_config_core/Opts.h"

#include <QJsonObject>
#include <QString>

class ApplicationConfig;
class ConfigSections;
class Profile;

// The settings of one component as typed fields: a value type that turns
// itself into an option tree and back. The class-name text is the section
// type's identity; the sub-key places it in the settings store. Concrete
// sections derive from ConfigSectionBase, which supplies the common members.
class ConfigSection
{
public:
    explicit ConfigSection(const QString& subKey);
    ConfigSection(const ConfigSection& other) = default;
    ConfigSection& operator=(const ConfigSection& other) = default;
    virtual ~ConfigSection();

    // Every field under its option name.
    virtual Opts toOpts() const = 0;
    // Every field from opts; a missing or unreadable option gives the default.
    virtual void fromOpts(const Opts& opts) = 0;
    virtual const QString& className() const = 0;
    // A new copy, owned by the caller.
    virtual ConfigSection* clone() const = 0;
    // Copies every field of other, which must be of the same class and sub-key.
    virtual void assign(const ConfigSection& other) = 0;
    virtual bool equals(const ConfigSection& other) const = 0;

    const QString& subKey() const { return m_subKey; }

    // Puts this section's values in place of the section of the same class
    // in the list, which must hold one.
    void saveTo(ConfigSections* configSections) const;
    // The same on a copy of the profile's sections, which the profile then
    // takes, writes and announces.
    void saveTo(Profile* profile) const;
    // The same with the application's common sections.
    void saveTo(ApplicationConfig* applicationConfig) const;

    // "subKey", "className" and "subsystemConfig" (the option tree without secrets).
    QJsonObject toJson() const;

    bool operator==(const ConfigSection& other) const = default;

private:
    QString m_subKey;
};
