/*
 * Hands out the profiles window and the three profile actions as new objects, passing the host
 * interface on to those that need it; nothing made here is remembered.
 */
#include "profile_manager/ProfileManager.h"

#include "profile_manager/impl/ProfileActions.h"
#include "profile_manager/impl/ProfilesDialog.h"

using namespace profile_manager_impl;

ProfileManager::ProfileManager(ProfileManagerNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
{
}

QWidget* ProfileManager::createProfilesDialog(QWidget* parent)
{
    return new ProfilesDialog(m_needs, parent);
}

MAction* ProfileManager::createCreateProfileAction(QObject* parent)
{
    return new CreateProfileAction(m_needs, parent);
}

MAction* ProfileManager::createRenameProfileAction(const QString& profileName, QObject* parent)
{
    return new RenameProfileAction(profileName, m_needs, parent);
}

// Takes a QWidget where the other two take a QObject, because DeleteProfileAction opens its box
// only over a parent that is a widget.
MAction* ProfileManager::createDeleteProfileAction(const QString& profileName, QWidget* parent)
{
    return new DeleteProfileAction(profileName, parent);
}
