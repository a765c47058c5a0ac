#pragma once

#include "application_logger/ApplicationLoggerConfig.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

class LogSeverityLabel;
class MButton;
class MCheckBox;
class MLabel;
class MSpinBox;
class QTextEdit;

// The group box "Application Logger" that edits one logger configuration.
// It neither reads nor writes settings: its host loads a configuration,
// saves one back and listens to changed().
class ApplicationLoggerSettingsWidget : public MGroupBox
{
    Q_OBJECT
public:
    explicit ApplicationLoggerSettingsWidget(QWidget* parent);

    void load(const ApplicationLoggerConfig& config);
    // Always with an empty log-files folder (the logger's default one).
    ApplicationLoggerConfig save() const;

signals:
    void changed();

public slots:
    void openLogFolder();
    void onChanged();
    void adjustControls();

private:
    void buildLayout();

    MLabel* m_severityCaption;
    LogSeverityLabel* m_severityLabel;
    MCheckBox* m_consoleBox;
    MCheckBox* m_logFileBox;
    MLabel* m_sizeCaption;
    MSpinBox* m_sizeBox;
    MLabel* m_countCaption;
    MSpinBox* m_countBox;
    MButton* m_openFolderButton;
    MCheckBox* m_filterBox;
    QTextEdit* m_filterText;
};
