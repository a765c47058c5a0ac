/*
 * Sets up a text field for a profile name: its title, the validator that judges the text and, for
 * a new profile only, an info text supplied by the host.
 */
#include "profile_manager/impl/ProfileNameField.h"

#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/ProfileNameInputValidator.h"

#include "qtaux_core/internationalization/Tr.h"

namespace profile_manager_impl {

ProfileNameField::ProfileNameField(Mode mode, ProfileManagerNeeds* needs, QWidget* parent)
    : MTextField(parent)
{
    setTitle(profileNameText());
    setValidator(new ProfileNameInputValidator(this));
    // The verdict goes under the field and pushes the window's button down
    // instead of covering it.
    setKeepsRoomForMessage(true);
    // In RenameMode the field sets no info text and needs is not used at all.
    if (mode == CreateMode)
        setInfoText(needs->newProfileHint());
}

QString ProfileNameField::profileNameText()
{
    // Static, so the table is built once, on the first call, while text() is asked on every call.
    static const Tr tr({
        {Tr::German, "Profilname"},
        {Tr::English, "Profile name"},
        {Tr::Spanish, "Nombre del perfil"},
        {Tr::French, "Nom du profil"},
        {Tr::Hungarian, "Profilnév"},
        {Tr::Romanian, "Numele profilului"},
        {Tr::Russian, "Имя профиля"},
        {Tr::Turkish, "Profil adı"},
        {Tr::Ukrainian, "Ім'я профілю"},
        {Tr::Vietnamese, "Tên hồ sơ"},
        {Tr::Chinese, "配置文件名称"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
