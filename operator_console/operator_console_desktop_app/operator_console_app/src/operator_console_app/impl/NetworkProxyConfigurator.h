#pragma once

#include <QObject>

class ConfigUpdatedEvent;
class QNetworkProxy;

namespace operator_console_app_impl {

class MainWindowRegistry;

// Turns the stored proxy settings into the application-wide proxy, at once
// and after every change of them; after a change, every main window that
// logs in by itself connects again, through the new proxy.
class NetworkProxyConfigurator : public QObject
{
    Q_OBJECT

public:
    // The registry gives the main windows to reconnect; null: none.
    NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent);

    void configure();
    void reconnectAll();

    // The proxy the stored settings ask for, for display and tests; the
    // password is part of it and never goes to the log.
    static QString describe(const QNetworkProxy& proxy);

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);

    MainWindowRegistry* m_registry;
};

} // namespace operator_console_app_impl
