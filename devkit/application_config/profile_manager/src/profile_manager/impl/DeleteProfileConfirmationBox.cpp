/*
 * Builds the question and its two buttons for one profile, and deletes that profile from the store
 * when the answer is yes. Whether deletion is allowed is decided by one static check, used first
 * to enable the button and again when it is chosen. The box keeps the profile's name rather than a
 * pointer, so each check looks the profile up afresh.
 */
#include "profile_manager/impl/DeleteProfileConfirmationBox.h"

#include "profile_manager/impl/ProfileActivation.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include <QDebug>

namespace profile_manager_impl {

DeleteProfileConfirmationBox::DeleteProfileConfirmationBox(const QString& profileName, QWidget* parent)
    : MMenu(parent)
    , m_profileName(profileName)
{
    setCentered(true);
    // The name is escaped before it goes into the markup: a profile called a<b becomes a&lt;b and
    // is shown as typed, where the raw name would be read as a tag. The translations carry no full
    // stop; it is added below.
    const QString sentence =
        willBeDeletedText().arg(QStringLiteral("<b>") + profileName.toHtmlEscaped() + QStringLiteral("</b>"));
    m_text = QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p>") + sentence
        + QStringLiteral(".</p><p>") + CommonPhrases::areYouSure().toHtmlEscaped()
        + QStringLiteral("</p></body></html>");
    addText(m_text);
    m_deleteAction = new MAction(CommonPhrases::deleteText(), this);
    m_deleteAction->setDestructive(true);
    // Only the state at the time the box is built; it is not updated while the box is open.
    m_deleteAction->setEnabled(isDeletionAllowed(profileName));
    // Asked again when chosen: another profile may have closed meanwhile.
    connect(m_deleteAction, &QAction::triggered, this, [name = m_profileName] {
        if (isDeletionAllowed(name))
            ApplicationConfig::global()->deleteProfile(name);
        else
            qWarning() << "Profile not deleted: no longer allowed:" << name;
    });
    // Has no handler here, so choosing it leaves the store as it is.
    auto* cancel = new MAction(CommonPhrases::cancel(), this);
    addActions({m_deleteAction, cancel}, Qt::Horizontal);
}

bool DeleteProfileConfirmationBox::isDeletionAllowed(const QString& profileName)
{
    const ApplicationConfig* config = ApplicationConfig::global();
    // Example: with A open and B closed, B can be deleted, but A cannot, being the only open one.
    // With both open, either can. With A alone in the store the size check already refuses. A name
    // no longer in the store gives a null profile, which leavesAnOpenProfile answers with false.
    return config->profiles().size() >= 2 && ProfileActivation::leavesAnOpenProfile(config->findProfile(profileName));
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
