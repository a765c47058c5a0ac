#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;

namespace options_dialog_impl {

// The "View" page: the main window's menu bar, status bar, side bar and
// split mode, from the profile's view section.
class ViewOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit ViewOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    MCheckBox* menuBarBox() const { return m_menuBarBox; }
    MCheckBox* statusBarBox() const { return m_statusBarBox; }
    MCheckBox* sideBarBox() const { return m_sideBarBox; }
    MCheckBox* splitModeBox() const { return m_splitModeBox; }

private:
    MCheckBox* m_menuBarBox;
    MCheckBox* m_statusBarBox;
    MCheckBox* m_sideBarBox;
    MCheckBox* m_splitModeBox;
};

} // namespace options_dialog_impl
