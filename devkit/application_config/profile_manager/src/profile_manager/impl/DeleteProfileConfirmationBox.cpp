#include "profile_manager/impl/DeleteProfileConfirmationBox.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

namespace profile_manager_impl {

DeleteProfileConfirmationBox::DeleteProfileConfirmationBox(const QString& profileName, QWidget* parent)
    : MMenu(parent)
    , m_profileName(profileName)
{
    setCentered(true);
    const QString sentence =
        willBeDeletedText().arg(QStringLiteral("<b>") + profileName.toHtmlEscaped() + QStringLiteral("</b>"));
    m_text = QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p>") + sentence
        + QStringLiteral(".</p><p>") + CommonPhrases::areYouSure().toHtmlEscaped()
        + QStringLiteral("</p></body></html>");
    addText(m_text);
    m_deleteAction = new MAction(CommonPhrases::deleteText(), this);
    m_deleteAction->setDestructive(true);
    m_deleteAction->setEnabled(isDeletionAllowed(profileName));
    connect(m_deleteAction, &QAction::triggered, this,
            [name = m_profileName] { ApplicationConfig::global()->deleteProfile(name); });
    auto* cancel = new MAction(CommonPhrases::cancel(), this);
    addActions({m_deleteAction, cancel}, Qt::Horizontal);
}

bool DeleteProfileConfirmationBox::isDeletionAllowed(const QString& profileName)
{
    const QList<Profile*>& profiles = ApplicationConfig::global()->profiles();
    Profile* profile = ApplicationConfig::global()->findProfile(profileName);
    if (profiles.size() < 2 || profile == nullptr)
        return false;
    return !(profile->isActive() && activeProfilesOf(profiles).size() <= 1);
}

QString DeleteProfileConfirmationBox::willBeDeletedText()
{
    static const Tr tr({
        {Tr::German, "Das Profil %1 wird mit allen seinen Einstellungen gelöscht"},
        {Tr::English, "The profile %1 will be deleted along with all its settings"},
        {Tr::Spanish, "El perfil %1 se eliminará junto con toda su configuración"},
        {Tr::French, "Le profil %1 sera supprimé avec tous ses paramètres"},
        {Tr::Hungarian, "A(z) %1 profil az összes beállításával együtt törlődik"},
        {Tr::Romanian, "Profilul %1 va fi șters împreună cu toate setările sale"},
        {Tr::Russian, "Профиль %1 будет удалён вместе со всеми его настройками"},
        {Tr::Turkish, "%1 profili tüm ayarlarıyla birlikte silinecek"},
        {Tr::Ukrainian, "Профіль %1 буде видалено разом з усіма його налаштуваннями"},
        {Tr::Vietnamese, "Hồ sơ %1 sẽ bị xóa cùng với toàn bộ cài đặt của nó"},
        {Tr::Chinese, "配置文件 %1 及其所有设置将被删除"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
