/*
 * Maps four check boxes to four flags of the profile's view section. load() sets the boxes from
 * the defaults or the profile, and save() lays their states over the section as it is stored now.
 * The menu bar box may be hidden, yet it takes part in both directions like the others.
 */
#include "options_dialog/impl/ViewOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"

#include "config/ViewConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

ViewOptionsPage::ViewOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_menuBarBox(new MCheckBox(OptionsDialogPhrases::showMenuBar(), this))
    , m_statusBarBox(new MCheckBox(OptionsDialogPhrases::showStatusBar(), this))
    , m_sideBarBox(new MCheckBox(OptionsDialogPhrases::showSideBar(), this))
    , m_splitModeBox(new MCheckBox(OptionsDialogPhrases::splitMode(), this))
{
    setIcon(OptionsDialogIcons::instance().m_viewIcon);
    setTitle(OptionsDialogPhrases::view());
    // A new box has to be added here, to the layout loop below, and to load() and save().
    watchControl({m_menuBarBox, m_statusBarBox, m_sideBarBox, m_splitModeBox});
    auto* layout = new QVBoxLayout(this);
    for (MCheckBox* box : {m_menuBarBox, m_statusBarBox, m_sideBarBox, m_splitModeBox})
        layout->addWidget(box);
    layout->addStretch();
    // Where the platform dictates the menu bar the choice is not offered. Hiding the box also
    // frees its place in the layout, and its checked state still carries the stored flag.
    m_menuBarBox->setHidden(ViewConfig::isMenuBarForcedByPlatform());
}

void ViewOptionsPage::load(bool defaults)
{
    const ViewConfig& config = defaults ? ViewConfig::getDefault() : ViewConfig::getFrom(profile());
    m_menuBarBox->setChecked(config.isMenuBarVisible());
    m_statusBarBox->setChecked(config.isStatusBarVisible());
    m_sideBarBox->setChecked(config.isSideBarVisible());
    m_splitModeBox->setChecked(config.isSplitModeEnabled());
}

void ViewOptionsPage::save()
{
    // Begins with the stored section, so view settings that have no box on this page keep their
    // values.
    ViewConfig config = ViewConfig::getFrom(profile());
    config.setMenuBarVisible(m_menuBarBox->isChecked());
    config.setStatusBarVisible(m_statusBarBox->isChecked());
    config.setSideBarVisible(m_sideBarBox->isChecked());
    config.setSplitModeEnabled(m_splitModeBox->isChecked());
    config.saveTo(profile());
}

} // namespace options_dialog_impl
