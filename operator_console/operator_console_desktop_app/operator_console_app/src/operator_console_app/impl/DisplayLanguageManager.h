#pragma once

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

// Keeps the display language in force: gives Tr the stored language at
// start-up, and when the stored language changes offers to apply it at once
// (the restart dialog over the active window). Applying it happens inside
// the running process: Tr takes the stored language, the options dialog is
// dropped and displayLanguageSwitched asks the application to rebuild its
// windows.
class DisplayLanguageManager : public QObject
{
    Q_OBJECT

public:
    explicit DisplayLanguageManager(QObject* parent);

    // The "restart now" step of the dialog.
    void applyStoredDisplayLanguage();

signals:
    // Tr holds the newly applied language; the windows are to be rebuilt.
    void displayLanguageSwitched();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

} // namespace operator_console_app_impl
