#pragma once

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "config/Config.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <memory>

// The program's settings root in a temporary store, with one page at a time
// in an options widget of its own. reopen() makes a fresh root that reads
// what the last one stored.
class OptionsPagesFixture
{
public:
    OptionsPagesFixture() { reopen(); }
    ~OptionsPagesFixture() { delete m_widget; }

    void reopen()
    {
        delete m_widget;
        m_config.reset();
        m_config = std::make_unique<Config>(nullptr);
    }

    Config* config() const { return m_config.get(); }
    Profile* profile() const { return m_config->profiles().first(); }
    const TemporarySettingsStore& store() const { return m_store; }
    OptionsWidget* widget() const { return m_widget; }

    // The page made for a new options widget of the profile, loaded by it.
    template <typename Page>
    Page* open(Profile* forProfile = nullptr)
    {
        return static_cast<Page*>(openPage([](OptionsWidget* w) { return new Page(w); }, forProfile));
    }

    OptionsPage* openPage(const std::function<OptionsPage*(OptionsWidget*)>& make, Profile* forProfile = nullptr)
    {
        delete m_widget;
        m_widget = new OptionsWidget(forProfile ? forProfile : profile(), nullptr);
        OptionsPage* page = make(m_widget);
        m_widget->addPage(page);
        m_widget->setCurrentPage(page->name());
        // The widget loads its pages at the next turn of the event loop.
        QCoreApplication::processEvents();
        return page;
    }

    // "config" and "profile" for every configUpdated and profileUpdated, in order.
    QStringList& recordAnnouncements()
    {
        m_announcements.clear();
        QObject::connect(m_config.get(), &ApplicationConfig::configUpdated, m_config.get(),
                         [this] { m_announcements.append(QStringLiteral("config")); });
        QObject::connect(m_config.get(), &ApplicationConfig::profileUpdated, m_config.get(),
                         [this] { m_announcements.append(QStringLiteral("profile")); });
        return m_announcements;
    }

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<Config> m_config;
    QPointer<OptionsWidget> m_widget;
    QStringList m_announcements;
};
