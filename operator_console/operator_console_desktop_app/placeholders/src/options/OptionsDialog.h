#pragma once

// Stands in for the application's options dialog until the options pages are built.

#include <QDialog>

class OptionsWidget;
class Profile;

// The application-wide options dialog.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Made at the first call, and again after destroyInstance.
    static OptionsDialog* instance();
    // Schedules the dialog for deletion and forgets it; nothing when there is none.
    static void destroyInstance();

    // A new options widget with the profile's pages.
    static OptionsWidget* createOperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);

private:
    OptionsDialog();
};
