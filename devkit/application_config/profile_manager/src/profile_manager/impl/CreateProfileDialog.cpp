/*
 * Asks for a new profile's name and has the store create it. Each change of the text re-evaluates
 * the button, while Return and the button lead to the same handler, which checks the name once
 * more, creates the profile and then schedules the window's own deletion. The name field alone
 * decides what is valid.
 */
#include "profile_manager/impl/CreateProfileDialog.h"

#include "profile_manager/impl/DialogFocusChain.h"
#include "profile_manager/impl/ProfileNameField.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QGridLayout>
#include <QTimer>

namespace profile_manager_impl {

void CreateProfileDialog::popup(ProfileManagerNeeds* needs, QWidget* parent)
{
    // Built once and the same for every call, whatever the parent, so a second request meets the
    // window already open instead of making another.
    static const ToolWidgetKey key(
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("profile_manager_impl::CreateProfileDialog::popup")));
    ToolWidget::popup([needs] { return new CreateProfileDialog(needs, nullptr); }, parent, key);
}

CreateProfileDialog::CreateProfileDialog(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_nameField(new ProfileNameField(ProfileNameField::CreateMode, needs, this))
    , m_createButton(new MButton(CommonPhrases::create(), this))
{
    setWindowTitle(createNewProfileText());
    const DpiInfo dpi(this);
    auto* layout = new QGridLayout(this);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(m_nameField, 0, 0, 1, 2);
    layout->setRowMinimumHeight(1, dpi.scaledY(16));
    // Row 1 holds no widget; its minimum height is the gap between the field and the button.
    layout->addWidget(m_createButton, 2, 0, 1, 2, Qt::AlignCenter);
    // The connection below reports later changes only, so the button's state for the starting text
    // has to be set here.
    updateCreateButton();
    connect(m_nameField, &MTextField::textChanged, this, &CreateProfileDialog::updateCreateButton);
    connect(m_nameField, &MTextField::returnPressed, this, &CreateProfileDialog::onCreateRequested);
    connect(m_createButton, &MButton::clicked, this, &CreateProfileDialog::onCreateRequested);
    // Runs from the event loop, after the constructor has returned. The field is also the context
    // object, so the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, m_nameField, [field = m_nameField] { field->setFocus(Qt::OtherFocusReason); });
}

void CreateProfileDialog::updateCreateButton()
{
    m_createButton->setEnabled(m_nameField->isValid());
}

void CreateProfileDialog::onCreateRequested()
{
    // Return arrives here even while the button is disabled, so the button's state alone does not
    // keep an invalid name out.
    if (!m_nameField->isValid())
        return;
    ApplicationConfig::global()->createProfile(m_nameField->text());
    // Deferred, because this runs inside a signal of the field or the button: deleting the window
    // at once would destroy the sender while it is still emitting.
    deleteLater();
}

QSize CreateProfileDialog::sizeHint() const
{
    return QSize(DpiInfo(this).scaledX(240), QWidget::sizeHint().height());
}

bool CreateProfileDialog::focusNextPrevChild(bool next)
{
    return moveFocusInside(this, next);
}

QString CreateProfileDialog::createNewProfileText()
{
    static const Tr tr({
        {Tr::German, "Neues Profil erstellen"},
        {Tr::English, "Create a New Profile"},
        {Tr::Spanish, "Crear un perfil nuevo"},
        {Tr::French, "Créer un nouveau profil"},
        {Tr::Hungarian, "Új profil létrehozása"},
        {Tr::Romanian, "Creați un profil nou"},
        {Tr::Russian, "Создать новый профиль"},
        {Tr::Turkish, "Yeni profil oluştur"},
        {Tr::Ukrainian, "Створити новий профіль"},
        {Tr::Vietnamese, "Tạo hồ sơ mới"},
        {Tr::Chinese, "创建新配置文件"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
