#pragma once

#include "profile_manager/ProfileManagerNeeds.h"

#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"

#include <QStringList>

#include <memory>

// A per-profile section holding the login line the fake host shows.
class FixtureLoginSection : public ConfigSectionBase<FixtureLoginSection>
{
public:
    FixtureLoginSection()
        : ConfigSectionBase<FixtureLoginSection>(QStringLiteral("fixture_login"))
    {
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("FixtureLoginSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.setString(QStringLiteral("m_login"), m_login);
        return opts;
    }

    void fromOpts(const Opts& opts) override { m_login = opts.getString(QStringLiteral("m_login"), QString()); }

    bool operator==(const FixtureLoginSection& other) const = default;

    QString m_login;
};

// The host's side: records what the manager asks for.
class FakeProfileManagerNeeds : public ProfileManagerNeeds
{
public:
    FakeProfileManagerNeeds()
        : ProfileManagerNeeds(nullptr)
    {
    }

    void showProfileWindow(Profile* profile) override { calls.append("show:" + profile->profileName()); }
    void showContextMenuAtCursor() override { calls.append(QStringLiteral("menuAtCursor")); }
    QString loginInfo(Profile* profile) override
    {
        ++loginInfoCount;
        return FixtureLoginSection::getFrom(profile).m_login;
    }
    QString newProfileHint() override { return QStringLiteral("A new profile opens its own window"); }

    QStringList calls;
    int loginInfoCount = 0;
};

// A settings root of the test's own, in a temporary store; its first profile
// is the store's default one.
class ProfileStoreFixture
{
public:
    ProfileStoreFixture() { open(); }

    ApplicationConfig* config() const { return m_config.get(); }
    // Drops the settings root and reads the store again.
    void reopen()
    {
        m_config.reset();
        open();
    }
    // Names of the profiles in the store's order, " (closed)" after inactive ones.
    QStringList names() const
    {
        QStringList names;
        for (const Profile* profile : m_config->profiles())
            names.append(profile->profileName() + (profile->isActive() ? QString() : QStringLiteral(" (closed)")));
        return names;
    }

    const TemporarySettingsStore& store() const { return m_store; }

    FakeProfileManagerNeeds needs;

private:
    void open()
    {
        m_config = std::make_unique<ApplicationConfig>(nullptr);
        m_config->registerProfileConfigSections(ConfigSections({new FixtureLoginSection}));
    }

    TemporarySettingsStore m_store;
    std::unique_ptr<ApplicationConfig> m_config;
};
