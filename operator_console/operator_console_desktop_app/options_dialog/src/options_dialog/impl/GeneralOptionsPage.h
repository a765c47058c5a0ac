#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;
class QSpinBox;

namespace options_dialog_impl {

// The "General" page: starting the program at login (for all profiles), and
// for the edited profile its start, the automatic "Away" rules and the tray.
// The desktop's start-at-login entry follows the switch when the page saves,
// never when it merely loads, so a restore of the defaults that is then
// cancelled leaves the entry as stored.
class GeneralOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit GeneralOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    MCheckBox* launchAtLoginBox() const { return m_launchAtLoginBox; }
    MCheckBox* openProfileBox() const { return m_openProfileBox; }
    MCheckBox* autologinBox() const { return m_autologinBox; }
    MCheckBox* hideInTrayBox() const { return m_hideInTrayBox; }
    MCheckBox* awayWhenInactiveBox() const { return m_awayWhenInactiveBox; }
    QSpinBox* inactiveMinutesBox() const { return m_inactiveMinutesBox; }
    MCheckBox* awayWhenLoginBox() const { return m_awayWhenLoginBox; }
    MCheckBox* visitorCountInTrayBox() const { return m_visitorCountInTrayBox; }
    MCheckBox* awayWhenScreenSaverBox() const { return m_awayWhenScreenSaverBox; }
    MCheckBox* hideWhenMinimizedBox() const { return m_hideWhenMinimizedBox; }
    MCheckBox* hideWhenClosedBox() const { return m_hideWhenClosedBox; }
    MCheckBox* awayWhenLockedBox() const { return m_awayWhenLockedBox; }

public slots:
    void adjustControls() override;

private:
    void buildLayout();

    MCheckBox* m_launchAtLoginBox;
    MCheckBox* m_openProfileBox;
    MCheckBox* m_autologinBox;
    MCheckBox* m_hideInTrayBox;
    MCheckBox* m_awayWhenInactiveBox;
    QSpinBox* m_inactiveMinutesBox;
    MCheckBox* m_awayWhenLoginBox;
    MCheckBox* m_visitorCountInTrayBox;
    MCheckBox* m_awayWhenScreenSaverBox;
    MCheckBox* m_hideWhenMinimizedBox;
    MCheckBox* m_hideWhenClosedBox;
    MCheckBox* m_awayWhenLockedBox;
};

} // namespace options_dialog_impl
