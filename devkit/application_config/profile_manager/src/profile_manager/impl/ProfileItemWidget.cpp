/*
 * One row of the profiles window: name, login line and a switch that opens or closes the profile.
 * A user's toggle goes to ProfileActivation, which may refuse it; the adjust methods carry the
 * store's state back into the row, with the switch's signals blocked so that the two directions do
 * not feed each other. The row is tied to its profile by name and looks it up at each use, apart
 * from the login label, which follows the object itself.
 */
#include "profile_manager/impl/ProfileItemWidget.h"

#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/LoginInfoLabel.h"
#include "profile_manager/impl/ProfileActivation.h"
#include "profile_manager/impl/ProfileItemContextMenu.h"

#include "qtaux_gui/FontUtil.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace profile_manager_impl {

// Looks the profile up and counts the open ones itself. If there is no such profile, the row is
// still built, but adjust changes nothing and the name label stays without text.
ProfileItemWidget::ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_profileName(profileName)
{
    build(ApplicationConfig::global()->findProfile(profileName));
    adjust();
}

// For a caller that already has the profile and the number of open ones, which saves a lookup and
// a count per row. The profile must not be null: its name is read at once.
ProfileItemWidget::ProfileItemWidget(ProfileManagerNeeds* needs, Profile* profile, int activeProfileCount,
                                     QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_profileName(profile->profileName())
{
    build(profile);
    adjust(profile, activeProfileCount);
}

// Must run before any adjust, which uses the widgets made here. A null profile is accepted, as
// only the login label receives it and that shows an empty text.
void ProfileItemWidget::build(Profile* profile)
{
    m_activeSwitch = new MCheckBox(MCheckBox::ToggleSwitch, this);
    m_nameLabel = new MLabel(this);
    m_loginInfoLabel = new LoginInfoLabel(m_needs, profile, this);
    auto* clickWatcher = new MouseClickWatcher(this);
    clickWatcher->setHoverHighlightEnabled(true);
    clickWatcher->setPressHighlightEnabled(true);
    connect(clickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &ProfileItemWidget::onClicked);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FontUtil::stepFontSize(3, m_nameLabel);
    m_nameLabel->setElided(true);
    // The signal toggled is also emitted when code changes the switch, not only the user, which is
    // why adjust blocks it.
    connect(m_activeSwitch, &MCheckBox::toggled, this, &ProfileItemWidget::toggleActive);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_loginInfoLabel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(texts, 1);
    layout->addWidget(m_activeSwitch);
}

// Does nothing when the profile has left the store; the row then keeps showing its last state.
void ProfileItemWidget::adjust()
{
    const ApplicationConfig* config = ApplicationConfig::global();
    if (const Profile* profile = config->findProfile(m_profileName))
        adjust(profile, activeProfilesOf(config->profiles()).size());
}

void ProfileItemWidget::adjust(const Profile* profile, int activeProfileCount)
{
    const bool active = profile->isActive();
    m_nameLabel->setText(active ? profile->profileName()
                                : profile->profileName() + QStringLiteral(" - ") + CommonPhrases::closed());
    // Every row is adjusted when any profile opens or closes: an unchanged
    // row is left alone, so that it is not repainted.
    const int contrastLevel = active ? 0 : 1;
    if (m_nameLabel->textContrastLevel() != contrastLevel)
        m_nameLabel->setTextContrastLevel(contrastLevel);
    {
        // Showing the state is no request to change it.
        const QSignalBlocker blocker(m_activeSwitch);
        m_activeSwitch->setChecked(active);
    }
    // The only open profile cannot be closed, so its switch is disabled: active with a count of 1
    // disables it, active with 2 leaves it usable, and a closed profile's switch is enabled at any
    // count. The count must therefore include this profile when it is open.
    m_activeSwitch->setEnabled(!(active && activeProfileCount <= 1));
    updateToolTips(profile);
}

void ProfileItemWidget::updateToolTips()
{
    if (const Profile* profile = ApplicationConfig::global()->findProfile(m_profileName))
        updateToolTips(profile);
}

void ProfileItemWidget::updateToolTips(const Profile* profile)
{
    // Names what the switch would do, not the present state: an open profile's tip reads Close.
    m_activeSwitch->setToolTip(profile->isActive() ? CommonPhrases::close() : CommonPhrases::open());
}

void ProfileItemWidget::toggleActive(bool active)
{
    // A refused change leaves the switch showing the profile as it is.
    if (!ProfileActivation::setActive(m_profileName, active))
        adjust();
}

// A left click on an open profile's row asks the host for the menu under the cursor, while a
// closed one gets the row's own menu directly.
void ProfileItemWidget::onClicked()
{
    const Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
    if (profile == nullptr)
        return;
    if (profile->isActive())
        m_needs->showContextMenuAtCursor();
    else
        showContextMenu();
    updateToolTips();
}

void ProfileItemWidget::showContextMenu()
{
    (new ProfileItemContextMenu(m_needs, m_profileName, this))->popup();
}

void ProfileItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted so that the event does not travel on to the parent widget. Unlike a left click,
    // this shows the row's own menu whether the profile is open or closed.
    event->accept();
    showContextMenu();
}

} // namespace profile_manager_impl
