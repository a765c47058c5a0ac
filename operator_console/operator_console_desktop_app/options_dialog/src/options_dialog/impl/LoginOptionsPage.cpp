/*
 * Edits the account name, operator login and password of the profile, and whether the password is
 * remembered. The constructor builds the whole page, load() fills it from the profile or the
 * defaults, and save() writes a newly made configuration back. Showing the password in clear is a
 * matter of display: it switches the field's echo mode and is neither loaded nor saved.
 */
#include "options_dialog/impl/LoginOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "config/LoginConfig.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace options_dialog_impl {

LoginOptionsPage::LoginOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_accountNameEdit(new QLineEdit(this))
    , m_operatorLoginEdit(new QLineEdit(this))
    , m_passwordEdit(new QLineEdit(this))
    , m_showPasswordBox(new MCheckBox(OptionsDialogPhrases::showPassword(), this))
    , m_rememberPasswordBox(new MCheckBox(OptionsDialogPhrases::rememberPassword(), this))
{
    setIcon(OptionsDialogIcons::instance().m_loginIcon);
    setTitle(OptionsDialogPhrases::login());
    setApplyChangesMode(ApplyChangesMode::OnOkOrApply);
    m_passwordEdit->setEchoMode(QLineEdit::Password);

    QVBoxLayout* layout = PageLayout::create(this);
    // At least 160 pixels, wider with a font whose characters are.
    const int minimumWidth = 32 * QFontMetrics(font()).averageCharWidth();
    // With an average character width of 4 pixels, 32 characters give 128 and the 160 wins; with 7
    // they give 224, which is used. The three fields get the same width and line up.
    for (QLineEdit* edit : {m_accountNameEdit, m_operatorLoginEdit, m_passwordEdit})
        edit->setFixedWidth(qMax(160, minimumWidth));
    auto* fieldsBox = new MGroupBox(PageLayout::paddedTitle(OptionsDialogPhrases::loginFields()), this);
    auto* grid = new QGridLayout(fieldsBox);
    const QList<QPair<QString, QLineEdit*>> rows = {{OptionsDialogPhrases::accountName(), m_accountNameEdit},
                                                    {OptionsDialogPhrases::operatorLogin(), m_operatorLoginEdit},
                                                    {OptionsDialogPhrases::operatorPassword(), m_passwordEdit}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new MLabel(rows.at(row).first, fieldsBox), row, 0);
        // The fields were created as children of the page; they move into the group box whose grid
        // arranges them.
        rows.at(row).second->setParent(fieldsBox);
        grid->addWidget(rows.at(row).second, row, 1);
    }
    m_showPasswordBox->setParent(fieldsBox);
    // Row 3 follows the three fields in rows 0 to 2; a further entry in the list above needs this
    // number raised.
    grid->addWidget(m_showPasswordBox, 3, 1);
    // The empty third column takes the spare width, so labels and fields stay on the left.
    grid->setColumnStretch(2, 1);
    layout->addWidget(fieldsBox);
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(CommonPhrases::options()), this,
                                                 {m_rememberPasswordBox}));
    layout->addStretch();

    // The show-password box is left out because it changes no setting; it is connected separately
    // below.
    watchControl({m_accountNameEdit, m_operatorLoginEdit, m_passwordEdit, m_rememberPasswordBox});
    connect(m_showPasswordBox, &MCheckBox::toggled, this, &LoginOptionsPage::adjustControls);
    adjustControls();
}

// Leaves the show-password box alone, so a password made visible stays visible after a reload.
void LoginOptionsPage::load(bool defaults)
{
    const LoginConfig& config = defaults ? LoginConfig::getDefault() : LoginConfig::getFrom(profile());
    m_accountNameEdit->setText(config.companyLogin());
    m_operatorLoginEdit->setText(config.operatorLogin());
    m_passwordEdit->setText(config.operatorPassword());
    m_rememberPasswordBox->setChecked(config.rememberPassword());
}

void LoginOptionsPage::save()
{
    // Starts from a fresh object, not from the stored one, so a setting added to LoginConfig has
    // to be set here too or its initial value is saved.
    LoginConfig config;
    config.setCompanyLogin(m_accountNameEdit->text());
    config.setOperatorLogin(m_operatorLoginEdit->text());
    config.setOperatorPassword(m_passwordEdit->text());
    config.setRememberPassword(m_rememberPasswordBox->isChecked());
    config.saveTo(profile());
}

// Changes just how the text is drawn; text() returns the real password in either mode, so save()
// does not depend on it.
void LoginOptionsPage::adjustControls()
{
    m_passwordEdit->setEchoMode(m_showPasswordBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

} // namespace options_dialog_impl
