#include "profile_manager/impl/RenameProfileDialog.h"

#include "profile_manager/impl/DialogFocusChain.h"
#include "profile_manager/impl/ProfileNameField.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesGuard.h"

#include <QTimer>
#include <QVBoxLayout>

namespace profile_manager_impl {

void RenameProfileDialog::popup(const QString& profileName, ProfileManagerNeeds* needs, QWidget* parent)
{
    static const QString name =
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("profile_manager_impl::RenameProfileDialog::popup"));
    ToolWidget::popup([profileName, needs] { return new RenameProfileDialog(profileName, needs); }, parent,
                      ToolWidgetKey(name, profileName));
}

RenameProfileDialog::RenameProfileDialog(const QString& profileName, ProfileManagerNeeds* needs)
    : QWidget(nullptr)
    , m_profileName(profileName)
    , m_nameField(new ProfileNameField(ProfileNameField::RenameMode, needs, this))
    , m_renameButton(new MButton(CommonPhrases::rename(), this))
{
    setWindowTitle(profileName + QStringLiteral(" - ") + renameProfileText());
    m_nameField->setText(profileName);
    m_nameField->selectAll();
    connect(m_nameField, &MTextField::textChanged, this, &RenameProfileDialog::updateRenameButton);
    connect(m_nameField, &MTextField::returnPressed, this, &RenameProfileDialog::onRenameRequested);
    connect(m_renameButton, &MButton::clicked, this, &RenameProfileDialog::onRenameRequested);
    auto* guard = new UnsavedChangesGuard(this);
    connect(guard, &UnsavedChangesGuard::saveRequested, this, &RenameProfileDialog::onRenameRequested);
    guard->watch(m_nameField);
    auto* layout = new QVBoxLayout(this);
    // Centred; the field keeps the window's width so that its title and
    // message have room.
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(m_nameField);
    layout->addWidget(m_renameButton, 0, Qt::AlignHCenter);
    updateRenameButton();
    QTimer::singleShot(0, m_nameField, [field = m_nameField] { field->setFocus(Qt::OtherFocusReason); });
}

void RenameProfileDialog::updateRenameButton()
{
    m_renameButton->setEnabled(m_nameField->isValid());
}

void RenameProfileDialog::onRenameRequested()
{
    if (!m_nameField->isValid())
        return;
    ApplicationConfig::global()->renameProfile(m_profileName, m_nameField->text());
    deleteLater();
}

QSize RenameProfileDialog::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(295, 130));
}

bool RenameProfileDialog::focusNextPrevChild(bool next)
{
    return moveFocusInside(this, next);
}

QString RenameProfileDialog::renameProfileText()
{
    static const Tr tr({
        {Tr::German, "Profil umbenennen"},
        {Tr::English, "Rename Profile"},
        {Tr::Spanish, "Cambiar nombre del perfil"},
        {Tr::French, "Renommer le profil"},
        {Tr::Hungarian, "Profil átnevezése"},
        {Tr::Romanian, "Redenumiți profilul"},
        {Tr::Russian, "Переименовать профиль"},
        {Tr::Turkish, "Profili yeniden adlandır"},
        {Tr::Ukrainian, "Перейменувати профіль"},
        {Tr::Vietnamese, "Đổi tên hồ sơ"},
        {Tr::Chinese, "重命名配置文件"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
