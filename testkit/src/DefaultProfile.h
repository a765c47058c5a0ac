#pragma once

#include "application_config_core/Profile.h"
#include "config/Config.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// The profile the console opens with, and a way to change one of its
// sections the way the options dialog does. Header only; users link config.
inline Profile* defaultProfile()
{
    return Config::instance()->profiles().first();
}

// Reads the section from the profile, lets change edit it and, when that
// changed anything, saves it and waits until the profile has announced the
// update (it does so on a later turn of the event loop), so that whatever
// watches the profile has seen it on return.
template <typename Section>
void changeSection(const std::function<void(Section&)>& change, Profile* profile = defaultProfile())
{
    const Section before = Section::getFrom(profile);
    Section section = before;
    change(section);
    if (section == before)
        return;
    QSignalSpy updated(profile, &Profile::profileUpdated);
    section.saveTo(profile);
    QTRY_VERIFY(!updated.isEmpty());
}
