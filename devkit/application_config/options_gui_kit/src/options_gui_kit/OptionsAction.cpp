/*
 * Builds the menu action for one profile's options and, when triggered, finds the profile by its
 * stored name and asks it to show them.
 */
#include "options_gui_kit/OptionsAction.h"

#include "qtaux_glyphs/Glyphs.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/CommonPhrases.h"

#include <QDebug>
#include <QKeySequence>

OptionsAction::OptionsAction(const QString& profileName, QObject* parent)
    : MAction(Glyphs::settings(), CommonPhrases::options() + QChar(0x2026), parent)
    , m_profileName(profileName)
{
    // On macOS, Qt moves an action with this role into the application menu.
    setMenuRole(QAction::PreferencesRole);
    setShortcut(QKeySequence(QStringLiteral("Ctrl+O"), QKeySequence::NativeText));
    connect(this, &QAction::triggered, this, &OptionsAction::onTriggered);
}

// Looks the profile up on each trigger, so no pointer to a deleted profile is kept.
void OptionsAction::onTriggered()
{
    // A profile renamed or deleted since the action was made is not made again.
    if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName))
        profile->showOptionsWidget(QString());
    else
        qWarning() << "Options not shown: there is no profile" << m_profileName;
}
