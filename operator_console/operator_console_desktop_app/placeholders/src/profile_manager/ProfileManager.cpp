/*
 * Builds a window that lists the profiles of the global configuration and opens the activated one
 * through the needs interface. The list is filled once, when the window is made; on activation the
 * profile is looked up again by the name kept in its row.
 */
#include "profile_manager/ProfileManager.h"

#include "profile_manager/ProfileManagerNeeds.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "internationalization/CommonPhrases.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

ProfileManager::ProfileManager(ProfileManagerNeeds* needs, QObject* parent) : QObject(parent), m_needs(needs)
{
}

QWidget* ProfileManager::createProfilesDialog(QWidget* parent)
{
    // Qt::Window makes this a window of its own even when it has a parent.
    auto* window = new QWidget(parent, Qt::Window);
    window->setWindowTitle(CommonPhrases::profiles());
    auto* list = new QListWidget(window);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(list);
    for (Profile* profile : ApplicationConfig::global()->profiles()) {
        auto* item = new QListWidgetItem(list);
        const QString loginInfo = m_needs->loginInfo(profile);
        // A profile "Shop" with login info "anna" shows as two lines; with empty login info only
        // "Shop" is shown.
        item->setText(loginInfo.isEmpty() ? profile->profileName()
                                          : profile->profileName() + QStringLiteral("\n") + loginInfo);
        // The name is kept apart from the shown text, which may have a second line. Holding a name
        // and not a pointer means that a profile removed meanwhile is simply not found.
        item->setData(Qt::UserRole, profile->profileName());
    }
    // The QPointer turns null when the needs object is deleted, so a window that outlives it
    // ignores the activation.
    QPointer<ProfileManagerNeeds> needs = m_needs;
    connect(list, &QListWidget::itemActivated, window, [needs](QListWidgetItem* item) {
        if (needs.isNull())
            return;
        const QString name = item->data(Qt::UserRole).toString();
        for (Profile* profile : ApplicationConfig::global()->profiles()) {
            if (profile->profileName() == name) {
                needs->showProfileWindow(profile);
                return;
            }
        }
    });
    return window;
}
