#pragma once

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSection.h"
#include "application_config_core/ConfigSections.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDebug>
#include <QString>

// The members every concrete section has, made the same way for each:
//
//     class ViewConfig : public ConfigSectionBase<ViewConfig>
//     {
//     public:
//         static const QString& staticClassName(); // "ViewConfig"
//         ViewConfig();                             // sub-key, then fromOpts(Opts())
//         bool operator==(const ViewConfig& other) const = default;
//         Opts toOpts() const override;
//         void fromOpts(const Opts& opts) override;
//     };
template <typename Derived>
class ConfigSectionBase : public ConfigSection
{
public:
    using ConfigSection::ConfigSection;

    const QString& className() const override { return Derived::staticClassName(); }

    ConfigSection* clone() const override { return new Derived(self()); }

    void assign(const ConfigSection& other) override
    {
        OC_ASSERT(className() == other.className());
        OC_ASSERT(subKey() == other.subKey());
        static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
    }

    bool equals(const ConfigSection& other) const override
    {
        OC_ASSERT(className() == other.className());
        OC_ASSERT(subKey() == other.subKey());
        return self() == static_cast<const Derived&>(other);
    }

    // The section of this class in the list, which must hold one. The
    // reference is valid until the list's sections are next replaced.
    static const Derived& getFrom(const ConfigSections& configSections)
    {
        const ConfigSection* found = configSections.findByClassName(Derived::staticClassName());
        if (found != nullptr)
            return static_cast<const Derived&>(*found);
        const QString text = QStringLiteral("ConfigSection not found by configSectionClassName=")
            + Derived::staticClassName();
        qCritical().noquote() << text;
        const QString where = Derived::staticClassName() + QStringLiteral("::getFrom");
        qt_assert_x(qUtf8Printable(where), qUtf8Printable(text), __FILE__, __LINE__);
        static const Derived fallback;
        return fallback;
    }

    static const Derived& getFrom(const Profile* profile) { return getFrom(profile->configSections()); }

    static const Derived& getFrom(const ApplicationConfig* applicationConfig)
    {
        return getFrom(applicationConfig->commonConfigSections());
    }

    bool operator==(const ConfigSectionBase& other) const = default;

    // Default values, made on first use.
    static const Derived& getDefault()
    {
        static const Derived defaults;
        return defaults;
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};
