/*
 * Lets the user choose the proxy for all profiles through three check boxes set to radio mode and
 * a box for the custom server's values. The load method fills these controls from the defaults or
 * the global configuration, and save builds a new configuration from them and writes it back. A
 * watcher runs while the page is shown, and each change it reports rebuilds the system choice's
 * text through adjustControls. That method also enables the server box for the custom choice
 * alone, so it must run after the selection changes.
 */
#include "options_dialog/impl/NetworkProxyOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"
#include "options_dialog/impl/ProxyServerSettingsGroupBox.h"
#include "options_dialog/impl/SystemNetworkProxySettingsWatcher.h"

#include "application_config_core/ApplicationConfig.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "config/NetworkProxyConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

NetworkProxyOptionsPage::NetworkProxyOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_systemProxyRadio(new MCheckBox(this))
    , m_directConnectionRadio(new MCheckBox(OptionsDialogPhrases::directConnection(), this))
    , m_customProxyRadio(new MCheckBox(OptionsDialogPhrases::useCustomProxyServer(), this))
    , m_proxyServerBox(new ProxyServerSettingsGroupBox(this))
    , m_watcher(new SystemNetworkProxySettingsWatcher(this))
{
    setIcon(OptionsDialogIcons::instance().m_networkProxyIcon);
    setTitle(OptionsDialogPhrases::proxySettings());
    setApplyChangesMode(ApplyChangesMode::OnOkOrApply);
    // The first box was made without a text because adjustControls gives it a label widget
    // instead.
    for (MCheckBox* radio : {m_systemProxyRadio, m_directConnectionRadio, m_customProxyRadio})
        radio->setMode(MCheckBox::RadioButton);

    QVBoxLayout* layout = PageLayout::create(this);
    layout->addWidget(PageLayout::createGroupBox(OptionsDialogPhrases::proxySettingsCommonToAllProfiles(), this,
                                                 {m_systemProxyRadio, m_directConnectionRadio, m_customProxyRadio}));
    layout->addWidget(m_proxyServerBox);
    layout->addStretch();

    watchControl({m_systemProxyRadio, m_directConnectionRadio, m_customProxyRadio});
    // The server box is a widget of its own, so its edits reach the page through this signal and
    // not through watchControl above.
    connect(m_proxyServerBox, &ProxyServerSettingsGroupBox::changed, this, &NetworkProxyOptionsPage::onOptionChanged);
    // A new system answer goes to adjustControls, not to onOptionChanged: it refreshes what is
    // displayed and is not an edit by the user.
    connect(m_watcher, &SystemNetworkProxySettingsWatcher::changed, this, &NetworkProxyOptionsPage::adjustControls);
    // Needed once here, as the system choice has no text until this call and the server box's
    // enabled state has not been matched to the radios.
    adjustControls();
}

int NetworkProxyOptionsPage::selectedAccessType() const
{
    if (m_systemProxyRadio->isChecked())
        return NetworkProxySettingsSource::SystemProxySettings;
    if (m_directConnectionRadio->isChecked())
        return NetworkProxySettingsSource::DoNotUseProxy;
    if (m_customProxyRadio->isChecked())
        return NetworkProxySettingsSource::CustomProxySettings;
    // With no radio checked the system's proxy is reported, the same fallback that load uses.
    return NetworkProxySettingsSource::SystemProxySettings;
}

QString NetworkProxyOptionsPage::systemProxyText() const
{
    // The text lives in the label that adjustControls installed, so it is read back from there.
    // The cast yields null for a widget of another type, and the result is then an empty string.
    const auto* label = qobject_cast<const MLabel*>(m_systemProxyRadio->textWidget());
    return label ? label->text() : QString();
}

void NetworkProxyOptionsPage::load(bool defaults)
{
    const NetworkProxyConfig& config =
        defaults ? NetworkProxyConfig::getDefault() : NetworkProxyConfig::getFrom(ApplicationConfig::global());
    switch (config.accessType().value()) {
    case NetworkProxySettingsSource::DoNotUseProxy: m_directConnectionRadio->setChecked(true); break;
    case NetworkProxySettingsSource::CustomProxySettings: m_customProxyRadio->setChecked(true); break;
    // Takes the system choice and also a value that neither case above names, so one radio is set
    // whatever was stored.
    default: m_systemProxyRadio->setChecked(true); break;
    }
    // Runs for each access type, so the custom server's values are filled in even while the box is
    // disabled.
    m_proxyServerBox->load(config);
}

void NetworkProxyOptionsPage::save()
{
    // Starts from a fresh object, not from the stored settings. What neither the access type nor
    // the server box sets is therefore written with the value a new configuration has.
    NetworkProxyConfig config;
    config.setAccessType(NetworkProxySettingsSource::fromInt(selectedAccessType()));
    m_proxyServerBox->save(&config);
    config.saveTo(ApplicationConfig::global());
}

void NetworkProxyOptionsPage::adjustControls()
{
    // Until the system has answered the first time, the choice stands alone.
    QString text = OptionsDialogPhrases::useSystemProxySettings();
    // If the display text is "No Proxy", the English label reads "Use system proxy settings - No
    // Proxy".
    if (m_watcher->hasAnswer())
        text += QStringLiteral(" - ") + m_watcher->displayText();
    // Each call makes a new label and installs it in place of the last one, so fetch it through
    // textWidget when needed and don't keep a pointer to it. It is elided because the system's
    // part of the text can be of any length.
    auto* label = new MLabel(text, nullptr);
    label->setElided(true);
    m_systemProxyRadio->setTextWidget(label);
    m_proxyServerBox->setEnabled(m_customProxyRadio->isChecked());
}

void NetworkProxyOptionsPage::showEvent(QShowEvent* event)
{
    OptionsPage::showEvent(event);
    // Started on each show and stopped on each hide. Qt can send several such pairs in a page's
    // life, so the two calls must stay matched.
    m_watcher->start();
}

void NetworkProxyOptionsPage::hideEvent(QHideEvent* event)
{
    OptionsPage::hideEvent(event);
    m_watcher->stop();
}

} // namespace options_dialog_impl
