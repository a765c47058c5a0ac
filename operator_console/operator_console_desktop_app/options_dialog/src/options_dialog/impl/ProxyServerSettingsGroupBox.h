#pragma once

#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

class MCheckBox;
class NetworkProxyConfig;
class QLineEdit;

namespace options_dialog_impl {

// The custom proxy server's address, port, user name and password.
class ProxyServerSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    explicit ProxyServerSettingsGroupBox(QWidget* parent);

    void load(const NetworkProxyConfig& config);
    // A port that is not a number from 0 to 65535 is saved as 0.
    void save(NetworkProxyConfig* config) const;

    QLineEdit* addressEdit() const { return m_addressEdit; }
    QLineEdit* portEdit() const { return m_portEdit; }
    QLineEdit* userNameEdit() const { return m_userNameEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    MCheckBox* showPasswordBox() const { return m_showPasswordBox; }

signals:
    // Any of the four fields' text changed, typed or set.
    void changed();

public slots:
    void adjustControls();

private:
    QLineEdit* m_addressEdit;
    QLineEdit* m_portEdit;
    QLineEdit* m_userNameEdit;
    QLineEdit* m_passwordEdit;
    MCheckBox* m_showPasswordBox;
};

} // namespace options_dialog_impl
