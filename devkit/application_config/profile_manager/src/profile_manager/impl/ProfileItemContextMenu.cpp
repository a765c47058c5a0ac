/*
 * The menu of one profile row, built from the store's state at the moment it is made. That state
 * fixes the labels and which entries are enabled, but the handlers keep only the profile's name
 * and look the profile up again when chosen, since it may change or vanish while the menu is open.
 * Rename and delete are left to their own actions.
 */
#include "profile_manager/impl/ProfileItemContextMenu.h"

#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/ProfileActions.h"
#include "profile_manager/impl/ProfileActivation.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "options_gui_kit/OptionsAction.h"

namespace profile_manager_impl {

ProfileItemContextMenu::ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName,
                                               QWidget* parent)
    : MMenu(parent)
    , m_needs(needs)
    , m_profileName(profileName)
{
    // The row may be a moment behind the store: its profile can be gone.
    const Profile* profile = ApplicationConfig::global()->findProfile(profileName);
    // A missing profile counts as closed, so the entry below reads Open, though disabled, and the
    // window entry is disabled too.
    const bool active = profile != nullptr && profile->isActive();
    addTitle(profileName + QStringLiteral(" - ") + CommonPhrases::profile());
    addAction(new OptionsAction(profileName, this));

    MAction* openClose = addAction(active ? CommonPhrases::close() : CommonPhrases::open());
    // For the only open profile the entry reads Close and is disabled. A closed profile can be
    // opened however many others are open, because leavesAnOpenProfile is true for it.
    openClose->setEnabled(profile != nullptr && ProfileActivation::leavesAnOpenProfile(profile));
    // What the entry offered when the menu opened, asked again when chosen.
    connect(openClose, &QAction::triggered, this,
            [name = m_profileName, open = !active] { ProfileActivation::setActive(name, open); });

    MAction* showWindow = addAction(showProfileWindowText());
    showWindow->setEnabled(active);
    // Captures the name instead of the Profile pointer found above, which would dangle if the
    // profile were deleted while the menu is open. If it is gone by then, nothing happens.
    connect(showWindow, &QAction::triggered, this, [needs = m_needs, name = m_profileName] {
        if (Profile* current = ApplicationConfig::global()->findProfile(name))
            needs->showProfileWindow(current);
    });

    addSection();
    addAction(new RenameProfileAction(profileName, needs, this));
    // The menu itself is the parent, which gives the action the widget it needs to open its
    // confirmation box.
    addAction(new DeleteProfileAction(profileName, this));
}

QString ProfileItemContextMenu::showProfileWindowText()
{
    static const Tr tr({
        {Tr::German, "Profilfenster anzeigen"},
        {Tr::English, "Show profile window"},
        {Tr::Spanish, "Mostrar la ventana del perfil"},
        {Tr::French, "Afficher la fenêtre du profil"},
        {Tr::Hungarian, "Profilablak megjelenítése"},
        {Tr::Romanian, "Afișați fereastra profilului"},
        {Tr::Russian, "Показать окно профиля"},
        {Tr::Turkish, "Profil penceresini göster"},
        {Tr::Ukrainian, "Показати вікно профілю"},
        {Tr::Vietnamese, "Hiển thị cửa sổ hồ sơ"},
        {Tr::Chinese, "显示配置文件窗口"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
