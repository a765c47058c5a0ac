/*
 * Edits the four values of a custom proxy server between a load and a save. The caller supplies
 * the NetworkProxyConfig both times: load copies its values into the fields, and save writes the
 * fields back into the object without storing it anywhere. In between, each text change is passed
 * on as changed(), while the show password box alters only how the password is drawn.
 */
#include "options_dialog/impl/ProxyServerSettingsGroupBox.h"

#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "config/NetworkProxyConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_core/prime/Scalars.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>

namespace options_dialog_impl {

ProxyServerSettingsGroupBox::ProxyServerSettingsGroupBox(QWidget* parent)
    : MGroupBox(PageLayout::paddedTitle(OptionsDialogPhrases::customProxyServerSettings()), parent)
    , m_addressEdit(new QLineEdit(this))
    , m_portEdit(new QLineEdit(this))
    , m_userNameEdit(new QLineEdit(this))
    , m_passwordEdit(new QLineEdit(this))
    , m_showPasswordBox(new MCheckBox(OptionsDialogPhrases::showPassword(), this))
{
    using P = OptionsDialogPhrases;
    // Widths follow the font: with an average character of 7 pixels the address field is 182
    // pixels wide and the port field 42, enough for the five digits of 65535.
    const int charWidth = QFontMetrics(font()).averageCharWidth();
    m_addressEdit->setFixedWidth(26 * charWidth);
    m_userNameEdit->setFixedWidth(26 * charWidth);
    m_portEdit->setFixedWidth(6 * charWidth);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->addWidget(new MLabel(P::proxyAddress(), this), 0, 0);
    grid->addWidget(m_addressEdit, 0, 1);
    grid->addWidget(new MLabel(QStringLiteral("     ") + P::proxyPort(), this), 0, 2);
    grid->addWidget(m_portEdit, 0, 3);
    grid->addWidget(new MLabel(P::proxyUserName(), this), 1, 0);
    grid->addWidget(m_userNameEdit, 1, 1);
    grid->addWidget(new MLabel(P::proxyPassword(), this), 2, 0);
    grid->addWidget(m_passwordEdit, 2, 1);
    grid->addWidget(m_showPasswordBox, 3, 1);
    // Column 4 holds no widget and takes the spare width, so the labels and fields stay together
    // on the left.
    grid->setColumnStretch(4, 1);

    // textChanged also fires for setText, so load() emits changed() for each field whose text
    // really becomes different.
    for (QLineEdit* edit : {m_addressEdit, m_portEdit, m_userNameEdit, m_passwordEdit})
        connect(edit, &QLineEdit::textChanged, this, &ProxyServerSettingsGroupBox::changed);
    connect(m_showPasswordBox, &MCheckBox::toggled, this, &ProxyServerSettingsGroupBox::adjustControls);
    // The connection above reacts only to a toggle, so the echo mode has to be set once here;
    // otherwise the password would be readable until the box is first used.
    adjustControls();
}

void ProxyServerSettingsGroupBox::load(const NetworkProxyConfig& config)
{
    m_addressEdit->setText(config.proxyServerAddress());
    m_portEdit->setText(QString::number(config.proxyServerPort()));
    m_userNameEdit->setText(config.proxyUserName());
    m_passwordEdit->setText(config.proxyUserPasswd());
}

void ProxyServerSettingsGroupBox::save(NetworkProxyConfig* config) const
{
    config->setProxyServerAddress(m_addressEdit->text());
    config->setProxyUserName(m_userNameEdit->text());
    config->setProxyUserPasswd(m_passwordEdit->text());
    // The conversion's result is not looked at, so the variable needs a defined value before the
    // call.
    quint16 port = 0;
    Scalars::toUInt16(m_portEdit->text(), &port, 10);
    config->setProxyServerPort(port);
}

void ProxyServerSettingsGroupBox::adjustControls()
{
    // The echo mode affects display only; text() returns the real password in both modes, so
    // save() does not depend on the box.
    m_passwordEdit->setEchoMode(m_showPasswordBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

} // namespace options_dialog_impl
