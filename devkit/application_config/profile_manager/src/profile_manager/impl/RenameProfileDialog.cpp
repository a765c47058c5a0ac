/*
 * Lets the user edit one profile's name and passes the result to the settings store. The button,
 * the Return key and the unsaved-changes guard all end in rename(), which checks the text, asks
 * the store and then either disposes of the window or shows the reason under the field. The old
 * name is kept from construction on, since the store needs it to find the profile.
 */
#include "profile_manager/impl/RenameProfileDialog.h"

#include "profile_manager/impl/DialogFocusChain.h"
#include "profile_manager/impl/ProfileNameField.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/input_validators/AbstractInputValidator.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesGuard.h"

#include <QTimer>
#include <QVBoxLayout>

namespace profile_manager_impl {

void RenameProfileDialog::popup(const QString& profileName, ProfileManagerNeeds* needs, QWidget* parent)
{
    // Plain text to the compiler: renaming the class or this method does not update it.
    static const QString name =
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("profile_manager_impl::RenameProfileDialog::popup"));
    // The profile name is part of the key, so windows of different profiles have different keys.
    // The lambda copies the name but holds needs as a bare pointer, which must still be valid when
    // the window is made.
    ToolWidget::popup([profileName, needs] { return new RenameProfileDialog(profileName, needs); }, parent,
                      ToolWidgetKey(name, profileName));
}

RenameProfileDialog::RenameProfileDialog(const QString& profileName, ProfileManagerNeeds* needs)
    : QWidget(nullptr)
    , m_profileName(profileName)
    , m_nameField(new ProfileNameField(ProfileNameField::RenameMode, needs, this))
    , m_renameButton(new MButton(CommonPhrases::rename(), this))
    , m_guard(new UnsavedChangesGuard(this))
{
    // For a profile called "work" the English title reads "work - Rename Profile".
    setWindowTitle(profileName + QStringLiteral(" - ") + renameProfileText());
    m_nameField->setText(profileName);
    m_nameField->selectAll();
    connect(m_nameField, &MTextField::textChanged, this, &RenameProfileDialog::updateRenameButton);
    connect(m_nameField, &MTextField::returnPressed, this, &RenameProfileDialog::onRenameRequested);
    connect(m_renameButton, &MButton::clicked, this, &RenameProfileDialog::onRenameRequested);
    connect(m_guard, &UnsavedChangesGuard::saveRequested, this, &RenameProfileDialog::onSaveRequested);
    // Watching starts after the old name has been filled in, so that filling is not an edit made
    // under the guard's eyes.
    m_guard->watch(m_nameField);
    auto* layout = new QVBoxLayout(this);
    // Centred; the field keeps the window's width so that its title and
    // message have room.
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(m_nameField);
    layout->addWidget(m_renameButton, 0, Qt::AlignHCenter);
    // The text was set before textChanged was connected, so no signal has brought the button into
    // step yet.
    updateRenameButton();
    // Asks for the focus once control is back in the event loop, after the code that is creating
    // the window has finished. The field is the timer's context, so nothing runs if it is gone by
    // then.
    QTimer::singleShot(0, m_nameField, [field = m_nameField] { field->setFocus(Qt::OtherFocusReason); });
}

void RenameProfileDialog::updateRenameButton()
{
    m_renameButton->setEnabled(m_nameField->isValid());
}

// The result can be dropped here: a failure leaves the window open, and the guard's state needs no
// correction as it does in onSaveRequested().
void RenameProfileDialog::onRenameRequested()
{
    rename();
}

void RenameProfileDialog::onSaveRequested()
{
    // The guard took the edit as saved; a save that did nothing leaves it
    // unsaved, so that the next close asks again.
    if (!rename())
        m_guard->setHasUnsavedChanges(true);
}

bool RenameProfileDialog::rename()
{
    // The guard's save request comes here whatever the state of the button, so the text is checked
    // again.
    if (!m_nameField->isValid()) {
        // The name may have come into use since the last keystroke: its
        // verdict shows now, not at the next one.
        if (!m_nameField->text().isEmpty())
            m_nameField->showError(m_nameField->validator()->validate(m_nameField->text()).message());
        updateRenameButton();
        return false;
    }
    // The store has the last word and can refuse even a name that passed the field's rules; the
    // window then stays open with the text as typed.
    if (!ApplicationConfig::global()->renameProfile(m_profileName, m_nameField->text())) {
        m_nameField->showError(renameRefusedText());
        updateRenameButton();
        return false;
    }
    // Deferred because this runs inside a signal from a child, such as the button's click;
    // deleting the window at once would destroy the sender while it is still emitting.
    deleteLater();
    return true;
}

QSize RenameProfileDialog::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(295, 130));
}

// Qt calls this for Tab with next true and for Shift+Tab with next false; the helper takes the
// place of QWidget's own handling.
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

// Gives no cause, because rename() learns from the store only that the call failed.
QString RenameProfileDialog::renameRefusedText()
{
    static const Tr tr({
        {Tr::German, "Das Profil konnte nicht umbenannt werden"},
        {Tr::English, "The profile could not be renamed"},
        {Tr::Spanish, "No se pudo cambiar el nombre del perfil"},
        {Tr::French, "Le profil n'a pas pu être renommé"},
        {Tr::Hungarian, "A profilt nem sikerült átnevezni"},
        {Tr::Romanian, "Profilul nu a putut fi redenumit"},
        {Tr::Russian, "Не удалось переименовать профиль"},
        {Tr::Turkish, "Profil yeniden adlandırılamadı"},
        {Tr::Ukrainian, "Не вдалося перейменувати профіль"},
        {Tr::Vietnamese, "Không thể đổi tên hồ sơ"},
        {Tr::Chinese, "无法重命名配置文件"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
