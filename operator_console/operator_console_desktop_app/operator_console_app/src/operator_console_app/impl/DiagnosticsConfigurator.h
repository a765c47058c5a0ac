#pragma once

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

// Applies the logger configuration stored in the diagnostics settings to the
// application logger, at once and after every change of those settings. When
// nothing decodable is stored, it stores the default configuration first.
class DiagnosticsConfigurator : public QObject
{
    Q_OBJECT

public:
    explicit DiagnosticsConfigurator(QObject* parent);

    void configure();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

} // namespace operator_console_app_impl
