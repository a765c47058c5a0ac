/*
 * Edits the logger settings and the diagnostic tools switch, which are kept in the application's
 * global configuration instead of a profile. Stored or default values go into the controls in
 * load, and save builds a new configuration from the controls. The constructor's layout and
 * adjustControls both ask isCommandLineOptionGiven, so arguments set for a test affect them alike.
 */
#include "options_dialog/impl/DiagnosticsOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "application_logger/ApplicationLoggerConfig.h"
#include "application_logger_gui/ApplicationLoggerSettingsWidget.h"
#include "application_config_core/ApplicationConfig.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "config/DiagnosticsConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace diagnostics_options_page_cpp {

    // No value means the program's own arguments count. An empty list is still a value and is
    // searched in their place.
    std::optional<QStringList>& argumentsForTest()
    {
        static std::optional<QStringList> arguments;
        return arguments;
    }

} // namespace diagnostics_options_page_cpp

void DiagnosticsOptionsPage::setArgumentsForTest(const std::optional<QStringList>& arguments)
{
    diagnostics_options_page_cpp::argumentsForTest() = arguments;
}

bool DiagnosticsOptionsPage::isCommandLineOptionGiven()
{
    const std::optional<QStringList>& arguments = diagnostics_options_page_cpp::argumentsForTest();
    return arguments ? DiagnosticsConfig::isDiagnosticsCommandLineOptionIn(*arguments)
                     : DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven();
}

DiagnosticsOptionsPage::DiagnosticsOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    using P = OptionsDialogPhrases;
    auto* note = new MLabel(P::settingsOfThisPageAreCommon(), this);
    m_loggerSettingsWidget = new ApplicationLoggerSettingsWidget(this);
    m_diagnosticToolsBox = new MCheckBox(P::enableDiagnosticTools(), this);
    m_commandLineNote = new QLabel(P::diagnosticToolsEnabledByCommandLine(), this);
    m_commandLineNote->setTextFormat(Qt::RichText);
    setTitle(P::diagnostics());
    setIcon(OptionsDialogIcons::instance().m_diagnosticsIcon);

    QVBoxLayout* layout = PageLayout::create(this);
    // The casts give the braced list a single element type, which can't be deduced from different
    // pointer types.
    for (QWidget* child : {static_cast<QWidget*>(note), static_cast<QWidget*>(m_loggerSettingsWidget),
                           static_cast<QWidget*>(m_diagnosticToolsBox), static_cast<QWidget*>(m_commandLineNote)})
        layout->addWidget(child);
    // Settled once, at construction, so test arguments have to be set before the page is made.
    if (!isCommandLineOptionGiven())
        layout->addStretch();

    connect(m_loggerSettingsWidget, &ApplicationLoggerSettingsWidget::changed, this,
            &DiagnosticsOptionsPage::onOptionChanged);
    watch(m_diagnosticToolsBox);
    adjustControls();
}

void DiagnosticsOptionsPage::load(bool defaults)
{
    const DiagnosticsConfig& config =
        defaults ? DiagnosticsConfig::getDefault() : DiagnosticsConfig::getFrom(ApplicationConfig::global());
    // The logger's settings are stored as one hex string inside the diagnostics configuration;
    // save writes the same form.
    m_loggerSettingsWidget->load(ApplicationLoggerConfig::fromHexString(config.applicationLoggerConfig()));
    m_diagnosticToolsBox->setChecked(config.isDiagnosticToolsEnabled());
}

void DiagnosticsOptionsPage::save()
{
    // Starts from a new object instead of the stored one, so a setting added to DiagnosticsConfig
    // must be set here too.
    DiagnosticsConfig config;
    config.setApplicationLoggerConfig(m_loggerSettingsWidget->save().toHexString());
    // Kept as loaded while the command line hides the box.
    config.setDiagnosticToolsEnabled(m_diagnosticToolsBox->isChecked());
    config.saveTo(ApplicationConfig::global());
}

// Shows exactly one of the switch and the note, whatever was visible before.
void DiagnosticsOptionsPage::adjustControls()
{
    const bool byCommandLine = isCommandLineOptionGiven();
    m_diagnosticToolsBox->setHidden(byCommandLine);
    m_commandLineNote->setHidden(!byCommandLine);
}

} // namespace options_dialog_impl
