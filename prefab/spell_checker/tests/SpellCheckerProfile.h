#pragma once

#include "spell_checker/impl/SpellCheckerImpl.h"

#include "DictionaryFixtures.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"

#include <memory>

// A settings store, a dictionaries folder and a settings root of the test's
// own, with one profile that holds the spell checker's section.
class SpellCheckerProfile
{
public:
    SpellCheckerProfile()
        : m_config(std::make_unique<ApplicationConfig>(nullptr))
    {
        spell_checker_impl::SpellCheckerImpl::registerSpellCheckerConfigSection();
    }

    ApplicationConfig* config() const { return m_config.get(); }
    Profile* profile() const { return m_config->profiles().first(); }
    DictionaryFixtures& dictionaries() { return m_dictionaries; }

private:
    TemporarySettingsStore m_store;
    DictionaryFixtures m_dictionaries;
    std::unique_ptr<ApplicationConfig> m_config;
};
