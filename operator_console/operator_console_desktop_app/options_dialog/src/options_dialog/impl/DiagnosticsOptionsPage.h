#pragma once

#include "options_gui_kit/OptionsPage.h"

#include <QStringList>

#include <optional>

class ApplicationLoggerSettingsWidget;
class MCheckBox;
class QLabel;

namespace options_dialog_impl {

// The "Diagnostics" page: the application logger's settings and whether the
// diagnostic tools are offered, both for all profiles. While "--diagnostics"
// is on the command line the switch gives way to a note.
class DiagnosticsOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit DiagnosticsOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;
    void adjustControls() override;

    ApplicationLoggerSettingsWidget* loggerSettingsWidget() const { return m_loggerSettingsWidget; }
    MCheckBox* diagnosticToolsBox() const { return m_diagnosticToolsBox; }
    QLabel* commandLineNote() const { return m_commandLineNote; }

    // Pages made afterwards read these arguments instead of the program's (tests).
    static void setArgumentsForTest(const std::optional<QStringList>& arguments);

private:
    static bool isCommandLineOptionGiven();

    ApplicationLoggerSettingsWidget* m_loggerSettingsWidget;
    MCheckBox* m_diagnosticToolsBox;
    QLabel* m_commandLineNote;
};

} // namespace options_dialog_impl
