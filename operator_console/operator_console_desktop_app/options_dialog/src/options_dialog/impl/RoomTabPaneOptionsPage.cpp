/*
 * Edits the profile's room tab options and keeps one of them, accepting visitor calls
 * automatically, tied to a stored permission. load and save move the five check box values between
 * the page and the profile's section. The permission takes a separate path: adjustControls reads
 * it from the profile and enables the box or shows the info button, first in the constructor and
 * again when a profile update changes the flag. The page never sets the permission itself.
 */
#include "options_dialog/impl/RoomTabPaneOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "application_config_core/Profile.h"
#include "config/RoomTabPaneConfig.h"
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

RoomTabPaneOptionsPage::RoomTabPaneOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_acceptCallsBox(new MCheckBox(OptionsDialogPhrases::acceptVisitorCallsAutomatically(), this))
    , m_askBeforeClosingBox(new MCheckBox(OptionsDialogPhrases::askBeforeClosingRoom(), this))
    , m_newMessagesAtTheTopBox(new MCheckBox(OptionsDialogPhrases::showRoomsWithNewMessagesAtTheTop(), this))
    , m_newMessageIconBox(new MCheckBox(OptionsDialogPhrases::showHasNewMessageIcon(), this))
    , m_typingIconBox(new MCheckBox(OptionsDialogPhrases::showPartyIsTypingIcon(), this))
    , m_infoButton(new InfoButton(OptionsDialogPhrases::optionDisabledByAccountAdmin(), this))
{
    setIcon(OptionsDialogIcons::instance().m_roomsIcon);
    setTitle(OptionsDialogPhrases::chatRooms());
    // A fixed size policy keeps the button from being stretched by the row.
    m_infoButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hidden before adjustControls() runs, because that call returns at once when there is no
    // profile and would leave the button's visibility undecided.
    m_infoButton->hide();
    adjustControls();

    QVBoxLayout* layout = PageLayout::create(this);
    // Created without a parent; the group box's layout takes it over when createGroupBox adds it.
    auto* acceptRow = new QHBoxLayout;
    acceptRow->setContentsMargins(0, 0, 0, 0);
    acceptRow->setAlignment(Qt::AlignLeft);
    acceptRow->addWidget(m_acceptCallsBox);
    acceptRow->addWidget(m_infoButton);
    MGroupBox* generalBox = PageLayout::createGroupBox(OptionsDialogPhrases::general(), this,
                                                       {acceptRow, m_askBeforeClosingBox, m_newMessagesAtTheTopBox});
    // createGroupBox sets the parent only of widgets listed directly. These two sit inside the row
    // layout, so they are moved from the page to the group here.
    m_acceptCallsBox->setParent(generalBox);
    m_infoButton->setParent(generalBox);
    layout->addWidget(generalBox);
    layout->addWidget(PageLayout::createGroupBox(OptionsDialogPhrases::roomTabNotifications(), this,
                                                 {m_newMessageIconBox, m_typingIconBox}));
    layout->addStretch();

    // The info button is not in the list, since it holds no value to load or save.
    watchControl({m_acceptCallsBox, m_askBeforeClosingBox, m_newMessagesAtTheTopBox, m_newMessageIconBox,
                  m_typingIconBox});
    if (profile())
        connect(profile(), &Profile::profileUpdated, this, &RoomTabPaneOptionsPage::onProfileUpdated);
}

void RoomTabPaneOptionsPage::load(bool defaults)
{
    // The defaults flag selects only the source of the check box values; whether the automatic
    // accept box is enabled is left to adjustControls().
    const RoomTabPaneConfig& config = defaults ? RoomTabPaneConfig::getDefault() : RoomTabPaneConfig::getFrom(profile());
    m_acceptCallsBox->setChecked(config.acceptVisitorCallsAutomatically());
    m_askBeforeClosingBox->setChecked(config.askBeforeClosingRoom());
    m_newMessagesAtTheTopBox->setChecked(config.showChatRoomsWithNewIncomingMessagesAtTheTop());
    m_newMessageIconBox->setChecked(config.showHasNewMessageIcon());
    m_typingIconBox->setChecked(config.showPartyTypingIcon());
}

void RoomTabPaneOptionsPage::save()
{
    // Starting from the stored section matters: the permission flag has no control on this page,
    // and a section built from scratch would not carry the profile's value for it.
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile());
    config.setAskBeforeClosingRoom(m_askBeforeClosingBox->isChecked());
    config.setShowChatRoomsWithNewIncomingMessagesAtTheTop(m_newMessagesAtTheTopBox->isChecked());
    config.setShowHasNewMessageIcon(m_newMessageIconBox->isChecked());
    config.setShowPartyTypingIcon(m_typingIconBox->isChecked());
    // Written also while the box is disabled. A disabled box keeps its check mark, so a loaded
    // value of true is saved as true even if the permission is off.
    config.setAcceptVisitorCallsAutomatically(m_acceptCallsBox->isChecked());
    config.saveTo(profile());
}

void RoomTabPaneOptionsPage::adjustControls()
{
    if (!profile())
        return;
    // The permission as stored, whatever the page shows or would restore.
    const bool permitted = RoomTabPaneConfig::getFrom(profile()).acceptVisitorCallsAutomaticallyEnabled();
    m_acceptCallsBox->setEnabled(permitted);
    m_infoButton->setVisible(!permitted);
    // With the permission off, the fixed policy keeps the box at its own width, so the info button
    // sits right after its text. With it on, the box may grow again.
    m_acceptCallsBox->setSizePolicy(permitted ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void RoomTabPaneOptionsPage::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const bool before = RoomTabPaneConfig::getFrom(event.oldConfigSections()).acceptVisitorCallsAutomaticallyEnabled();
    const bool after = RoomTabPaneConfig::getFrom(event.newConfigSections()).acceptVisitorCallsAutomaticallyEnabled();
    // Other profile changes pass without effect: off before and off after does nothing, while on
    // before and off after disables the box and shows the button. adjustControls() reads the flag
    // from the profile and not from the event, so it relies on the profile already holding the new
    // sections.
    if (before != after)
        adjustControls();
}

} // namespace options_dialog_impl
