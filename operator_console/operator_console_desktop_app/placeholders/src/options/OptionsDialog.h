#pragma once

// Stands in for the application's options dialog until the options pages
// are built: its options widget has no pages yet.

#include "options_gui_kit/OptionsDialogBase.h"

class OptionsWidget;
class Profile;

// The application-wide options dialog.
class OptionsDialog : public OptionsDialogBase
{
    Q_OBJECT

public:
    // Made at the first call, and again after destroyInstance.
    static OptionsDialog* instance();
    // Schedules the dialog for deletion and forgets it; nothing when there is none.
    static void destroyInstance();

    // A new options widget with the profile's pages.
    static OptionsWidget* createOperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);

    OptionsWidget* createOptionsWidget(Profile* profile) override;

private:
    OptionsDialog();
};
