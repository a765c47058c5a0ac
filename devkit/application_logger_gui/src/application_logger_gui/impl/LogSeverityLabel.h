#pragma once

#include "application_logger/LogSeverity.h"
#include "qtaux_widgets_base/common/MLabel.h"

// Shows a log severity; a click offers the five severities in a menu.
class LogSeverityLabel : public MLabel
{
    Q_OBJECT
public:
    explicit LogSeverityLabel(QWidget* parent);

    LogSeverity severity() const { return m_severity; }
    void setSeverity(LogSeverity severity);

signals:
    void changed();

private:
    void showMenu();

    LogSeverity m_severity = LogSeverity(LogSeverity::Debug);
};
