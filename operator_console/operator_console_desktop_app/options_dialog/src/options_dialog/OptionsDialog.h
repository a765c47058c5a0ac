#pragma once

#include "options_gui_kit/OptionsDialogBase.h"

class OptionsWidget;
class Profile;

// The application-wide options dialog. The console shows its options in a
// main window's tool window; this dialog is made with the first main window
// and made anew when the display language changes, so that options made
// afterwards speak the new language.
class OptionsDialog : public OptionsDialogBase
{
    Q_OBJECT

public:
    // Made at the first call, and again after destroyInstance.
    static OptionsDialog* instance();
    // Schedules the dialog for deletion and forgets it; nothing when there is none.
    static void destroyInstance();

    // A new options widget with the console's pages for the profile, owned by the parent.
    static OptionsWidget* createOperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);

    OptionsWidget* createOptionsWidget(Profile* profile) override;

private:
    OptionsDialog();
};
