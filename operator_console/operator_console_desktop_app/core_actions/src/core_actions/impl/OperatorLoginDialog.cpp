/*
 * Asks the operator for account name, login and password and starts the connection. The fields are
 * filled from the profile's LoginConfig, and each edit runs adjust(), which enables the login
 * button only for complete data. Logging in saves the fields to the profile first and connects
 * from the event loop afterwards, then closes the dialog. While it is open, the dialog also
 * follows changes to the profile's login data and to the palette.
 */
#include "core_actions/impl/OperatorLoginDialog.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/LoginConfig.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "core_actions/impl/LoginNamesInputValidator.h"
#include "core_actions/impl/ServicePages.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_core/misc/DistributionChannel.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "network_events/Network.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace core_actions_impl {

OperatorLoginDialog::OperatorLoginDialog(ViewContext* viewContext)
    : QWidget(viewContext->mainWindowWidget())
    , m_viewContext(viewContext)
    , m_accountNameField(new MTextField(this))
    , m_operatorLoginField(new MTextField(this))
    , m_operatorPasswordField(new MTextField(this))
    , m_showPasswordCheckBox(new MCheckBox(CoreActionsPhrases::showPassword(), this))
    , m_rememberPasswordCheckBox(new MCheckBox(CoreActionsPhrases::rememberPassword(), this))
    , m_noAccountLabel(new QLabel(this))
    , m_forgotPasswordLabel(new QLabel(this))
    , m_loginButton(new MButton(ViewCommonsPhrases::login(), this))
    , m_cancelButton(new MButton(ViewCommonsPhrases::cancel(), this))
{
    // Each closing destroys the dialog, so unsaved input is lost and a new dialog starts from the
    // profile again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(CoreActionsPhrases::loginToTheChatServer());
    m_accountNameField->setTitle(CoreActionsPhrases::accountName());
    m_accountNameField->setValidator(new LoginNamesInputValidator(m_accountNameField));
    m_operatorLoginField->setTitle(CoreActionsPhrases::operatorLogin());
    m_operatorLoginField->setValidator(new LoginNamesInputValidator(m_operatorLoginField));
    m_operatorPasswordField->setTitle(CoreActionsPhrases::operatorPassword());
    // A field's message pushes the fields below down instead of hiding them.
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_operatorPasswordField})
        field->setKeepsRoomForMessage(true);
    m_showPasswordCheckBox->setWordWrap(true);
    m_rememberPasswordCheckBox->setWordWrap(true);

    // Runs before the signals are connected, so the fields' changes do not reach adjust() by
    // themselves here; load() calls it at its end.
    load(LoginConfig::getFrom(m_viewContext->profile()));

    // The spacing unit for the whole layout: if scaledX(8) gives 8, the margins are 16 on the
    // left, top and right and 8 at the bottom.
    const int m = DpiInfo(this).scaledX(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2 * m, 2 * m, 2 * m, m);
    layout->setSpacing(m);
    layout->addWidget(m_accountNameField);
    layout->addWidget(m_operatorLoginField);
    layout->addWidget(m_operatorPasswordField);
    layout->addWidget(m_showPasswordCheckBox);
    layout->addSpacing(m);
    layout->addWidget(m_rememberPasswordCheckBox);
    layout->addSpacing(m);
    layout->addWidget(m_noAccountLabel);
    layout->addWidget(m_forgotPasswordLabel);
    layout->addSpacing(2 * m);
    // Takes up spare height, so the buttons stay at the bottom when the dialog is enlarged; the
    // stretches on both sides of the buttons keep them centred.
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(m);
    buttons->addStretch(1);
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_viewContext->profile(), &Profile::profileUpdated, this, &OperatorLoginDialog::onProfileUpdated);
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_operatorPasswordField}) {
        connect(field, &MTextField::textChanged, this, [this] { adjust(); });
        // Return works even while the login button is disabled, which is why
        // onLoginButtonClicked() tests the data again.
        connect(field, &MTextField::returnPressed, this, [this] { onLoginButtonClicked(); });
    }
    connect(m_showPasswordCheckBox, &MCheckBox::toggled, this, [this] { adjust(); });
    for (QLabel* label : {m_noAccountLabel, m_forgotPasswordLabel}) {
        // A QLabel does not open external links by default but emits this signal, so without the
        // connection a click on either link would do nothing.
        connect(label, &QLabel::linkActivated, this, [](const QString& link) {
            QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
        });
    }
    connect(m_loginButton, &MButton::clicked, this, [this] { onLoginButtonClicked(); });
    connect(m_cancelButton, &MButton::clicked, this, &QWidget::close);

    adjust();
    resize(sizeHint());
    updateLinkLabels();
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] { updateLinkLabels(); });
    if (m_loginButton->isEnabled()) {
        // Waits for the event loop so that the focus is set after the constructor and its caller
        // have finished. With this as context the call is dropped if the dialog is gone by then.
        QTimer::singleShot(0, this, [this] { m_loginButton->setFocus(Qt::OtherFocusReason); });
    }
    // The link to the home page for people without an account is left out in the App Store
    // channel; the password link stays.
    m_noAccountLabel->setVisible(!DistributionChannel::isAppStore());
}

QSize OperatorLoginDialog::sizeHint() const
{
    // Fixes the preferred width at a scaled 250 and leaves only the height to the layout, so long
    // translations do not widen the dialog.
    return QSize(DpiInfo(this).scaledX(250), QWidget::sizeHint().height());
}

// Overwrites whatever is in the fields. The account name field corresponds to companyLogin in the
// configuration.
void OperatorLoginDialog::load(const LoginConfig& loginConfig)
{
    m_accountNameField->setText(loginConfig.companyLogin());
    m_operatorLoginField->setText(loginConfig.operatorLogin());
    m_operatorPasswordField->setText(loginConfig.operatorPassword());
    m_rememberPasswordCheckBox->setChecked(loginConfig.rememberPassword());
    adjust();
}

// Copies the fields into the given object only; nothing reaches the profile until saveTo() is
// called on it.
void OperatorLoginDialog::save(LoginConfig* loginConfig) const
{
    loginConfig->setCompanyLogin(m_accountNameField->text());
    loginConfig->setOperatorLogin(m_operatorLoginField->text());
    loginConfig->setOperatorPassword(m_operatorPasswordField->text());
    loginConfig->setRememberPassword(m_rememberPasswordCheckBox->isChecked());
}

void OperatorLoginDialog::adjust()
{
    // A temporary config is filled from the fields, so the rule for complete data stays in
    // LoginConfig and is the same here as in onLoginButtonClicked().
    LoginConfig loginConfig;
    save(&loginConfig);
    m_loginButton->setEnabled(loginConfig.isLoginDataComplete());
    m_operatorPasswordField->setEchoMode(m_showPasswordCheckBox->isChecked() ? QLineEdit::Normal
                                                                             : QLineEdit::Password);
}

void OperatorLoginDialog::onLoginButtonClicked()
{
    LoginConfig loginConfig;
    save(&loginConfig);
    if (!loginConfig.isLoginDataComplete())
        return;
    // Must come before the connection is started. If the login data changed, the resulting profile
    // update may come back through onProfileUpdated(), which then loads the values just saved.
    loginConfig.saveTo(m_viewContext->profile());
    // The profile's listeners (the controller's login options among them)
    // have taken the new data before the network starts.
    QPointer<Network> network = m_viewContext->network();
    // QPointer turns null when its object is deleted, so each of the two is tested on its own
    // before use.
    QPointer<OperatorLoginDialog> dialog = this;
    // The timer has no context object, so the connection is still started if the dialog is closed
    // before the timer fires.
    QTimer::singleShot(0, [network, dialog] {
        if (network)
            network->connectToChatServer();
        if (dialog)
            dialog->close();
    });
}

// The colours are written into the labels' HTML, where a palette change cannot reach them, so the
// texts are rebuilt on each change.
void OperatorLoginDialog::updateLinkLabels()
{
    const MPalette* palette = MPalette::fromObject(this);
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_operatorPasswordField})
        field->setPalette(palette->qPalette());
    const QString bullet = QStringLiteral("<b style='color: %1;'>&#149;</b> ").arg(palette->accent().name());
    // Filled in two steps: this arg() call replaces %1 with the colour, and the later two-argument
    // call replaces %2 and %3 in a single pass, so a percent sequence in the address is not taken
    // for a placeholder.
    const QString linkTemplate = QStringLiteral("<a style='text-decoration: none; color: %1;' href='%2'>%3</a>")
                                     .arg(palette->selection().name());
    m_noAccountLabel->setText(bullet
                              + linkTemplate.arg(ServicePages::homePageUrl().toString(), CoreActionsPhrases::noAccountYet()));
    m_forgotPasswordLabel->setText(bullet
                                   + linkTemplate.arg(ServicePages::passwordRecoveryUrl().toString(), CoreActionsPhrases::forgotPassword()));
}

void OperatorLoginDialog::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const LoginConfig& oldConfig = LoginConfig::getFrom(event.oldConfigSections());
    const LoginConfig& newConfig = LoginConfig::getFrom(event.newConfigSections());
    // Updates to other parts of the profile also arrive here; reloading only when the login
    // section differs keeps them from wiping out what the operator is typing.
    if (!(oldConfig == newConfig))
        load(newConfig);
}

} // namespace core_actions_impl
