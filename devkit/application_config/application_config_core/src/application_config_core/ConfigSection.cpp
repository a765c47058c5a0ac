/*
 * Copies a section's values over the section of the same class in a list, and renders a section as
 * JSON. The profile and application overloads change a copy of the current list and hand the whole
 * copy back, so the live list changes only through its owner's setter.
 */
#include "application_config_core/ConfigSection.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSections.h"
#include "application_config_core/Profile.h"

#include <QDebug>

ConfigSection::ConfigSection(const QString& subKey)
    : m_subKey(subKey)
{
}

ConfigSection::~ConfigSection() = default;

void ConfigSection::saveTo(ConfigSections* configSections) const
{
    // The class name alone selects the target; a class the list does not hold is reported and not
    // added.
    ConfigSection* target = configSections->findByClassName(className());
    if (target == nullptr) {
        const QString text = QStringLiteral("ConfigSection type is not registered: ") + className()
            + QStringLiteral(". Use ApplicationConfig::register* methods to register this ConfigSection type.");
        qCritical().noquote() << text;
        qt_assert_x("ConfigSection::saveTo", qUtf8Printable(text), __FILE__, __LINE__);
        return;
    }
    // Assigning in place keeps the target object and its position, so the list stays sorted.
    target->assign(*this);
}

void ConfigSection::saveTo(Profile* profile) const
{
    ConfigSections configSections = profile->configSections();
    saveTo(&configSections);
    profile->setConfigSections(configSections);
}

void ConfigSection::saveTo(ApplicationConfig* applicationConfig) const
{
    ConfigSections configSections = applicationConfig->commonConfigSections();
    saveTo(&configSections);
    applicationConfig->setCommonConfigSections(configSections);
}

QJsonObject ConfigSection::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("subKey"), m_subKey);
    json.insert(QStringLiteral("className"), className());
    json.insert(QStringLiteral("subsystemConfig"), toOpts().toJson());
    return json;
}
