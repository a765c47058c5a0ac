#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;

namespace options_dialog_impl {

class ProxyServerSettingsGroupBox;
class SystemNetworkProxySettingsWatcher;

// The "Proxy Settings" page: the system's proxy (with what the system gives
// now), a direct connection or a custom proxy server, for all profiles.
// Saved by OK or Apply only; the custom server's values are kept whichever
// choice is saved.
class NetworkProxyOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit NetworkProxyOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;
    void adjustControls() override;

    // 0 the system's proxy, 1 direct, 2 the custom server.
    int selectedAccessType() const;

    MCheckBox* systemProxyRadio() const { return m_systemProxyRadio; }
    MCheckBox* directConnectionRadio() const { return m_directConnectionRadio; }
    MCheckBox* customProxyRadio() const { return m_customProxyRadio; }
    ProxyServerSettingsGroupBox* proxyServerBox() const { return m_proxyServerBox; }
    SystemNetworkProxySettingsWatcher* watcher() const { return m_watcher; }
    // The system choice's text as shown.
    QString systemProxyText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MCheckBox* m_systemProxyRadio;
    MCheckBox* m_directConnectionRadio;
    MCheckBox* m_customProxyRadio;
    ProxyServerSettingsGroupBox* m_proxyServerBox;
    SystemNetworkProxySettingsWatcher* m_watcher;
};

} // namespace options_dialog_impl
