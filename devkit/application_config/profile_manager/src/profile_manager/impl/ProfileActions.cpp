/*
 * Menu entries that open the create, rename and delete windows. None of them touches the store:
 * each only opens a dialog or box when triggered, and that does the work. Rename and delete hold
 * the profile's name, not a pointer, so an entry can outlive its profile.
 */
#include "profile_manager/impl/ProfileActions.h"

#include "profile_manager/impl/CreateProfileDialog.h"
#include "profile_manager/impl/DeleteProfileConfirmationBox.h"
#include "profile_manager/impl/RenameProfileDialog.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>

namespace profile_manager_impl {

CreateProfileAction::CreateProfileAction(ProfileManagerNeeds* needs, QObject* parent)
    : MAction(Glyphs::squarePlus(), CreateProfileDialog::createNewProfileText(), parent)
    , m_needs(needs)
{
    // The window is looked up when the action is triggered, not when it is made, so the dialog
    // opens over the window the action belongs to at that moment.
    connect(this, &QAction::triggered, this,
            [this] { CreateProfileDialog::popup(m_needs, WidgetUtil::windowOf(this)); });
}

RenameProfileAction::RenameProfileAction(const QString& profileName, ProfileManagerNeeds* needs, QObject* parent)
    : MAction(Glyphs::edit(), RenameProfileDialog::renameProfileText(), parent)
    , m_profileName(profileName)
    , m_needs(needs)
{
    // The stored name goes along unchecked; this action does not test whether the profile still
    // exists.
    connect(this, &QAction::triggered, this,
            [this] { RenameProfileDialog::popup(m_profileName, m_needs, WidgetUtil::windowOf(this)); });
}

DeleteProfileAction::DeleteProfileAction(const QString& profileName, QObject* parent)
    : MAction(Glyphs::trashCan(), deleteProfileText(), parent)
    , m_profileName(profileName)
{
    connect(this, &QAction::triggered, this, &DeleteProfileAction::onTriggered);
}

// The constructor accepts any QObject as parent, but the box needs a widget to open over, so the
// parent is tested here. With another kind of parent, or none, the action logs an error and opens
// nothing. ProfileItemContextMenu meets the condition by passing itself, since a menu is a widget.
void DeleteProfileAction::onTriggered()
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (widget == nullptr) {
        qCritical() << "QWidget type parent expected";
        return;
    }
    (new DeleteProfileConfirmationBox(m_profileName, widget))->popup();
}

QString DeleteProfileAction::deleteProfileText()
{
    static const Tr tr({
        {Tr::German, "Profil löschen"},
        {Tr::English, "Delete Profile"},
        {Tr::Spanish, "Eliminar perfil"},
        {Tr::French, "Supprimer le profil"},
        {Tr::Hungarian, "Profil törlése"},
        {Tr::Romanian, "Ștergeți profilul"},
        {Tr::Russian, "Удалить профиль"},
        {Tr::Turkish, "Profili sil"},
        {Tr::Ukrainian, "Видалити профіль"},
        {Tr::Vietnamese, "Xóa hồ sơ"},
        {Tr::Chinese, "删除配置文件"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
