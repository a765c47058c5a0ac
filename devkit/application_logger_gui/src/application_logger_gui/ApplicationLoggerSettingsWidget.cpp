/*
 * Turns one logger configuration into control values and back. The signals of the editable
 * controls meet in onChanged(), which first updates what is enabled or visible and then emits
 * changed(). load() writes a configuration into the controls and so runs through that same path,
 * while save() reads the controls without altering them. The constructor wires the signals before
 * its first load() and lays the controls out last.
 */
#include "application_logger_gui/ApplicationLoggerSettingsWidget.h"

#include "application_logger/ApplicationLogger.h"
#include "qtaux_gui/DpiInfo.h"
#include "application_logger_gui/impl/LogSeverityLabel.h"
#include "application_logger_gui/impl/LoggerGuiPhrases.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/layout/HorizontalFlowLayout.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace application_logger_settings_widget_cpp {

constexpr qint64 kBytesInMegabyte = 1048576;

const QString& title()
{
    // Built once, yet text() picks the language at each call, so a widget made after a language
    // switch gets the new title. It is static also because the function returns a reference
    // obtained from it.
    static const Tr tr({
        {Tr::German, "Anwendungsprotokoll"},
        {Tr::English, "Application Logger"},
        {Tr::Spanish, "Registro de la aplicación"},
        {Tr::French, "Journal de l'application"},
        {Tr::Hungarian, "Alkalmazásnapló"},
        {Tr::Romanian, "Jurnalul aplicației"},
        {Tr::Russian, "Журнал приложения"},
        {Tr::Turkish, "Uygulama günlüğü"},
        {Tr::Ukrainian, "Журнал програми"},
        {Tr::Chinese, "应用程序日志"},
    });
    return tr.text();
}

} // namespace application_logger_settings_widget_cpp

ApplicationLoggerSettingsWidget::ApplicationLoggerSettingsWidget(QWidget* parent)
    : MGroupBox(parent)
    , m_severityCaption(new MLabel(LoggerGuiPhrases::logSeverity(), this))
    , m_severityLabel(new LogSeverityLabel(this))
    , m_consoleBox(new MCheckBox(LoggerGuiPhrases::writeLogEventsToSystemConsole(), this))
    , m_logFileBox(new MCheckBox(LoggerGuiPhrases::writeLogEventsToLogFile(), this))
    , m_sizeCaption(new MLabel(LoggerGuiPhrases::maxSizeOfLogFileInMb(), this))
    , m_sizeBox(new MSpinBox(this))
    , m_countCaption(new MLabel(LoggerGuiPhrases::maxNumberOfLogFiles(), this))
    , m_countBox(new MSpinBox(this))
    , m_openFolderButton(new MButton(LoggerGuiPhrases::openLogFolder(), this))
    , m_filterBox(new MCheckBox(LoggerGuiPhrases::enableLogEventFilter(), this))
    , m_filterText(new QTextEdit(this))
{
    setTitle(application_logger_settings_widget_cpp::title());
    m_openFolderButton->setButtonStyle(MButtonStyleBase::instance());
    // The ranges are set before the load() below, so the first values already meet the final
    // limits of 1 to 1024.
    m_sizeBox->setMinimum(1);
    m_sizeBox->setMaximum(1024);
    m_countBox->setMinimum(1);
    m_countBox->setMaximum(1024);
    // Pasted formatting is dropped, since save() takes the filter as plain text.
    m_filterText->setAcceptRichText(false);

    connect(m_consoleBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_logFileBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_severityLabel, &LogSeverityLabel::changed, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_sizeBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_countBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_openFolderButton, &MButton::clicked, this, &ApplicationLoggerSettingsWidget::openLogFolder);
    connect(m_filterBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_filterText, &QTextEdit::textChanged, this, &ApplicationLoggerSettingsWidget::onChanged);

    load(ApplicationLoggerConfig());
    // load() reaches adjustControls() through change signals, which a value equal to the control's
    // present one need not send. The direct call sets the right state in that case too.
    adjustControls();
    buildLayout();
}

void ApplicationLoggerSettingsWidget::buildLayout()
{
    // A widget holds one layout, so a present one must go before a new one is installed below. The
    // controls survive this, being children of the group box and not of the layout; with no layout
    // yet the delete does nothing.
    delete layout();
    const DpiInfo dpiInfo(this);
    m_filterText->setMinimumWidth(dpiInfo.scaledX(50));
    // Room for about five lines: a font height of 16 gives 80 pixels.
    m_filterText->setMaximumHeight(5 * QFontMetrics(m_filterText->font()).height());
    setMaximumWidth(dpiInfo.scaledX(800));

    auto* upper = new QVBoxLayout;
    auto* severityRow = new QHBoxLayout;
    severityRow->addWidget(m_severityCaption, 0, Qt::AlignVCenter);
    severityRow->addWidget(m_severityLabel, 1, Qt::AlignVCenter);
    severityRow->addStretch(1);
    upper->addLayout(severityRow);
    upper->addWidget(m_consoleBox);
    upper->addWidget(m_logFileBox);
    auto* sizeRow = new HorizontalFlowLayout;
    sizeRow->setHorizontalSpacing(4);
    sizeRow->addWidget(m_sizeCaption, Qt::AlignVCenter);
    sizeRow->addWidget(m_sizeBox, Qt::AlignVCenter);
    upper->addLayout(sizeRow);
    auto* countRow = new HorizontalFlowLayout;
    countRow->setHorizontalSpacing(4);
    countRow->addWidget(m_countCaption, Qt::AlignVCenter);
    countRow->addWidget(m_countBox, Qt::AlignVCenter);
    upper->addLayout(countRow);
    upper->addWidget(m_openFolderButton, 0, Qt::AlignLeft);
    upper->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addSpacing(10);
    main->addWidget(m_filterBox);
    main->addWidget(m_filterText);
    main->addStretch(0);
}

// Setters that change a value emit changed(), so one load can announce several changes. A listener
// that calls save() in between gets a mix of new values and values not yet replaced. The log
// folder of the configuration is not taken over.
void ApplicationLoggerSettingsWidget::load(const ApplicationLoggerConfig& config)
{
    m_consoleBox->setChecked(config.writeLogEventsToSystemConsole());
    m_logFileBox->setChecked(config.writeLogEventsToLogFile());
    m_severityLabel->setSeverity(config.logSeverity());
    // Whole megabytes, rounded down: 1572864 bytes show as 1, and save() then returns 1048576.
    m_sizeBox->setValue(int(config.logFileMaximumSizeInBytes() / application_logger_settings_widget_cpp::kBytesInMegabyte));
    m_countBox->setValue(config.logFilesMaximumNumber());
    m_filterBox->setChecked(config.isLogFilterEnabled());
    m_filterText->setPlainText(config.logEventFilterConfig());
}

ApplicationLoggerConfig ApplicationLoggerSettingsWidget::save() const
{
    // Hidden and disabled controls are read as well, so switching the log file or the filter off
    // does not lose their values. The size is multiplied in 64 bits; the top value 1024 gives
    // 1073741824 bytes.
    return ApplicationLoggerConfig(m_consoleBox->isChecked(), m_logFileBox->isChecked(),
                                   m_severityLabel->severity(),
                                   qint64(m_sizeBox->value()) * application_logger_settings_widget_cpp::kBytesInMegabyte,
                                   m_countBox->value(), m_filterBox->isChecked(), m_filterText->toPlainText(), QString());
}

// Opens the folder the running logger reports, which need not be the one named in the loaded
// configuration.
void ApplicationLoggerSettingsWidget::openLogFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ApplicationLogger::instance()->logsDir().absolutePath()));
}

void ApplicationLoggerSettingsWidget::onChanged()
{
    // Comes before the signal, so listeners find the controls already in their new state.
    adjustControls();
    emit changed();
}

// Touches visibility and the enabled state but no values, which lets save() return them unchanged.
void ApplicationLoggerSettingsWidget::adjustControls()
{
    m_filterText->setVisible(m_filterBox->isChecked());
    m_sizeBox->setEnabled(m_logFileBox->isChecked());
    m_countBox->setEnabled(m_logFileBox->isChecked());
}
