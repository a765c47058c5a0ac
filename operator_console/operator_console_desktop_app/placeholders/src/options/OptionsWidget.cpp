/*
 * Titles an empty window after its profile and records the page name asked for.
 */
#include "options/OptionsWidget.h"

#include "application_config_core/Profile.h"
#include "internationalization/CommonPhrases.h"

// The profile must not be null, since its name is read here; for "Shop" the title ends in " -
// Shop".
OptionsWidget::OptionsWidget(Profile* profile, QWidget* parent) : QWidget(parent), m_profile(profile)
{
    setWindowTitle(CommonPhrases::options() + QStringLiteral(" - ") + profile->profileName());
}

void OptionsWidget::setCurrentPage(const QString& optionsPageName)
{
    m_currentPage = optionsPageName;
}
