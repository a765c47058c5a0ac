#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

class ConfigSection;

// An owning list of settings sections, at most one per class-name text,
// always sorted by class-name text. Copies are deep.
class ConfigSections
{
public:
    ConfigSections() = default;
    // Takes every section over; a second section of one class is a
    // programming error (the later one would be dropped).
    explicit ConfigSections(const QList<ConfigSection*>& configSections);
    ConfigSections(const ConfigSections& other);
    ConfigSections& operator=(const ConfigSections& other);
    ~ConfigSections();

    const QList<ConfigSection*>& configSections() const { return m_configSections; }

    // The section of exactly this class-name text, or null.
    ConfigSection* findByClassName(const QString& className) const;

    // For every class in either list, a copy of first's section, else of second's.
    static ConfigSections united(const ConfigSections& first, const ConfigSections& second);

    bool operator==(const ConfigSections& other) const;
    bool operator!=(const ConfigSections& other) const { return !(*this == other); }

    QJsonArray toJson() const;

private:
    void deleteAll();

    QList<ConfigSection*> m_configSections;
};
