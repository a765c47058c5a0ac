/*
 * Edits settings from two stores: the start-at-login switch lives in the global configuration
 * shared by all profiles, the rest in the profile being edited. The constructor creates and
 * arranges the controls without values; load() fills them from the stored settings or the
 * defaults, and save() writes both stores. Saving also passes the login switch on to the
 * StartupManager, which loading never does. One control depends on another: the minutes field
 * follows its check box through adjustControls().
 */
#include "options_dialog/impl/GeneralOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "config/CommonConfig.h"
#include "config/GeneralConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_core/startup_manager/StartupManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace general_options_page_cpp {

    // The desktop this program runs on, as the start-at-login text names it.
    QString desktopName()
    {
        // Fills the placeholder in the text of the start-at-login box.
        return QStringLiteral("Linux");
    }

} // namespace general_options_page_cpp

// Creates the controls before buildLayout() places them. No value is set here, so the page shows
// meaningful settings only after load().
GeneralOptionsPage::GeneralOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    using P = OptionsDialogPhrases;
    setIcon(OptionsDialogIcons::instance().m_generalIcon);
    setTitle(P::general());
    const QString tray = P::systemTrayInText();
    m_launchAtLoginBox = new MCheckBox(P::launchWhenOsStarts().arg(general_options_page_cpp::desktopName()), this);
    // Has no text yet because its label contains the profile's name; load() supplies it.
    m_openProfileBox = new MCheckBox(this);
    m_autologinBox = new MCheckBox(P::autologinWhenMainWindowOpens(), this);
    m_hideInTrayBox = new MCheckBox(P::hideMainWindowIntoTrayAtStart().arg(tray), this);
    m_awayWhenInactiveBox = new MCheckBox(P::showAwayWhenInactiveFor(), this);
    m_inactiveMinutesBox = new QSpinBox(this);
    m_awayWhenLoginBox = new MCheckBox(P::showAwayWhenLogin(), this);
    m_visitorCountInTrayBox = new MCheckBox(P::showNumberOfVisitorsInTrayIcon().arg(tray), this);
    m_awayWhenScreenSaverBox = new MCheckBox(P::showAwayWhenScreenSaverIsActive(), this);
    m_hideWhenMinimizedBox = new MCheckBox(P::hideToTrayWhenMinimized().arg(tray), this);
    m_hideWhenClosedBox = new MCheckBox(P::hideToTrayWhenClosed().arg(tray), this);
    m_awayWhenLockedBox = new MCheckBox(P::showAwayWhenSystemIsLocked(), this);
    // The spin box clamps to this range: a stored 0 is shown as 1, and the next save writes 1.
    m_inactiveMinutesBox->setRange(1, 999);
    // Without wrapping and with its size hint as the maximum width, the box takes no more room
    // than its text needs, so the minutes field stands right behind it like a part of the
    // sentence.
    m_awayWhenInactiveBox->setWordWrap(false);
    m_awayWhenInactiveBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    buildLayout();
    // All twelve controls are listed; one added to the page belongs here as well as in load() and
    // save().
    watchControl({m_launchAtLoginBox, m_openProfileBox, m_autologinBox, m_hideInTrayBox, m_awayWhenInactiveBox,
                  m_inactiveMinutesBox, m_awayWhenLoginBox, m_awayWhenScreenSaverBox, m_awayWhenLockedBox,
                  m_hideWhenMinimizedBox, m_hideWhenClosedBox, m_visitorCountInTrayBox});
}

// Places the controls in three titled groups below the heading; the stretch at the end takes the
// spare height, so the groups stay at the top.
void GeneralOptionsPage::buildLayout()
{
    using P = OptionsDialogPhrases;
    QVBoxLayout* layout = PageLayout::create(this);
    layout->addWidget(new MLabel(P::commonSettingsForAllProfiles(), this));
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(P::startup()), this,
                                                 {m_launchAtLoginBox, m_openProfileBox, m_autologinBox,
                                                  m_hideInTrayBox}));
    // Check box, number and unit read as one line. The row is a layout, yet goes into the same
    // list as the plain check boxes of its group.
    auto* inactiveRow = new QHBoxLayout;
    inactiveRow->addWidget(m_awayWhenInactiveBox, 0, Qt::AlignVCenter);
    inactiveRow->addWidget(m_inactiveMinutesBox, 0, Qt::AlignVCenter);
    inactiveRow->addWidget(new QLabel(P::minutes(), this), 0, Qt::AlignVCenter);
    inactiveRow->addStretch();
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(P::myStatus()), this,
                                                 {inactiveRow, m_awayWhenLoginBox, m_awayWhenScreenSaverBox,
                                                  m_awayWhenLockedBox}));
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(P::systemTrayTitle()), this,
                                                 {m_hideWhenMinimizedBox, m_hideWhenClosedBox,
                                                  m_visitorCountInTrayBox}));
    layout->addStretch();
}

// With defaults set, the controls show the default values and nothing is stored; the stored
// settings change when save() runs.
void GeneralOptionsPage::load(bool defaults)
{
    // Made anew on each load, since the text holds the name of the profile the page edits at that
    // moment. It shows the real name for defaults too.
    auto* profileLabel = new MLabel(OptionsDialogPhrases::openProfileWhenConsoleStarts().arg(profile()->profileName()), nullptr);
    profileLabel->setElided(true);
    m_openProfileBox->setTextWidget(profileLabel);

    // Global settings, not the profile's: this switch is the same whichever profile is being
    // edited.
    const CommonConfig& common = defaults ? CommonConfig::getDefault() : CommonConfig::getFrom(ApplicationConfig::global());
    m_launchAtLoginBox->setChecked(common.isLaunchWhenOsStartsEnabled());

    const GeneralConfig& config = defaults ? GeneralConfig::getDefault() : GeneralConfig::getFrom(profile());
    m_openProfileBox->setChecked(config.autostart());
    m_autologinBox->setChecked(config.autologin());
    m_hideInTrayBox->setChecked(config.hideInSysTray());
    m_awayWhenInactiveBox->setChecked(config.showAwayWhenInactive());
    m_inactiveMinutesBox->setValue(config.showAwayWhenInactiveMin());
    m_awayWhenLoginBox->setChecked(config.showAwayWhenLogin());
    m_visitorCountInTrayBox->setChecked(config.showNumberOfVisitorsInSystemTrayIcon());
    m_awayWhenScreenSaverBox->setChecked(config.showAwayWhenScreenSaverIsActive());
    m_hideWhenMinimizedBox->setChecked(config.hideWhenMinimized());
    m_hideWhenClosedBox->setChecked(config.hideWhenClose());
    m_awayWhenLockedBox->setChecked(config.showAwayWhenSystemIsLocked());
    // Called explicitly because the minutes field depends on a check box that may not have changed
    // during this load.
    adjustControls();
}

// Both parts start from the stored configuration and overwrite what the page shows, so settings
// without a control here keep their values.
void GeneralOptionsPage::save()
{
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::global());
    common.setLaunchWhenOsStartsEnabled(m_launchAtLoginBox->isChecked());
    common.saveTo(ApplicationConfig::global());
    // Runs on each save, even if the switch is unchanged, so the desktop's entry is brought in
    // line with the setting just stored.
    StartupManager::setLaunchOnStartup(common.isLaunchWhenOsStartsEnabled());

    GeneralConfig config = GeneralConfig::getFrom(profile());
    config.setAutostart(m_openProfileBox->isChecked());
    config.setAutologin(m_autologinBox->isChecked());
    config.setHideInSysTray(m_hideInTrayBox->isChecked());
    config.setShowAwayWhenInactive(m_awayWhenInactiveBox->isChecked());
    config.setShowAwayWhenLogin(m_awayWhenLoginBox->isChecked());
    config.setShowNumberOfVisitorsInSystemTrayIcon(m_visitorCountInTrayBox->isChecked());
    config.setShowAwayWhenScreenSaverIsActive(m_awayWhenScreenSaverBox->isChecked());
    config.setHideWhenMinimized(m_hideWhenMinimizedBox->isChecked());
    config.setHideWhenClose(m_hideWhenClosedBox->isChecked());
    config.setShowAwayWhenSystemIsLocked(m_awayWhenLockedBox->isChecked());
    // Written even while the field is disabled, so the number is kept for when the rule is
    // switched on again.
    config.setShowAwayWhenInactiveMin(m_inactiveMinutesBox->value());
    config.saveTo(profile());
}

void GeneralOptionsPage::adjustControls()
{
    // Disabling leaves the number in place; it is merely locked while the rule is off.
    m_inactiveMinutesBox->setEnabled(m_awayWhenInactiveBox->isChecked());
}

} // namespace options_dialog_impl
