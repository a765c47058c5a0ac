/*
 * Owns a list of sections through raw pointers: copying clones each section and destruction
 * deletes them. The constructor that takes a plain list drops duplicate classes and sorts by class
 * name, and the copies keep that order. Comparison relies on it, because it pairs sections by
 * index.
 */
#include "application_config_core/ConfigSections.h"

#include "application_config_core/ConfigSection.h"

#include <QDebug>

#include <algorithm>

ConfigSections::ConfigSections(const QList<ConfigSection*>& configSections)
{
    for (ConfigSection* section : configSections) {
        // The check runs against the sections taken so far, so the first of two equal classes
        // wins.
        if (findByClassName(section->className()) != nullptr) {
            const QString text = QStringLiteral("Duplicated ConfigSection: \"") + section->className() + QLatin1Char('"');
            qt_assert_x("ConfigSections::ConfigSections", qUtf8Printable(text), __FILE__, __LINE__);
            delete section;
            continue;
        }
        m_configSections.append(section);
    }
    // Sorting makes the order in which the caller listed the sections irrelevant to operator==.
    std::sort(m_configSections.begin(), m_configSections.end(),
              [](const ConfigSection* a, const ConfigSection* b) { return a->className() < b->className(); });
}

ConfigSections::ConfigSections(const ConfigSections& other)
{
    for (const ConfigSection* section : other.m_configSections)
        m_configSections.append(section->clone());
}

ConfigSections& ConfigSections::operator=(const ConfigSections& other)
{
    // Without this test a self-assignment would delete the very sections it is about to clone.
    if (this != &other) {
        deleteAll();
        for (const ConfigSection* section : other.m_configSections)
            m_configSections.append(section->clone());
    }
    return *this;
}

ConfigSections::~ConfigSections()
{
    deleteAll();
}

void ConfigSections::deleteAll()
{
    qDeleteAll(m_configSections);
    m_configSections.clear();
}

ConfigSection* ConfigSections::findByClassName(const QString& className) const
{
    for (ConfigSection* section : m_configSections) {
        if (section->className() == className)
            return section;
    }
    return nullptr;
}

// The clones go to the constructor, which takes them over and sorts them again. With classes A and
// C in first and B and C in second, the result is A, B and first's C.
ConfigSections ConfigSections::united(const ConfigSections& first, const ConfigSections& second)
{
    QList<ConfigSection*> sections;
    for (const ConfigSection* section : first.m_configSections)
        sections.append(section->clone());
    for (const ConfigSection* section : second.m_configSections) {
        if (first.findByClassName(section->className()) == nullptr)
            sections.append(section->clone());
    }
    return ConfigSections(sections);
}

bool ConfigSections::operator==(const ConfigSections& other) const
{
    if (m_configSections.size() != other.m_configSections.size())
        return false;
    // Class name and sub-key are compared before equals is called, because equals asserts that
    // both match.
    for (qsizetype i = 0; i < m_configSections.size(); ++i) {
        const ConfigSection* mine = m_configSections[i];
        const ConfigSection* theirs = other.m_configSections[i];
        // Lists of different classes line up wrongly: they are not equal.
        if (mine->className() != theirs->className() || mine->subKey() != theirs->subKey() || !mine->equals(*theirs))
            return false;
    }
    return true;
}

QJsonArray ConfigSections::toJson() const
{
    QJsonArray json;
    for (const ConfigSection* section : m_configSections)
        json.append(section->toJson());
    return json;
}
