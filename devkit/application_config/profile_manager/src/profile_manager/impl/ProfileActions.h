#pragma once

#include "qtaux_widgets_base/mbutton/MAction.h"

#include <QString>

class ProfileManagerNeeds;

namespace profile_manager_impl {

// "Create a New Profile": opens the create window over the action's window.
class CreateProfileAction : public MAction
{
public:
    CreateProfileAction(ProfileManagerNeeds* needs, QObject* parent);

private:
    ProfileManagerNeeds* m_needs;
};

// "Rename Profile" of one profile: opens that profile's rename window.
class RenameProfileAction : public MAction
{
public:
    RenameProfileAction(const QString& profileName, ProfileManagerNeeds* needs, QObject* parent);

private:
    QString m_profileName;
    ProfileManagerNeeds* m_needs;
};

// "Delete Profile" of one profile: asks for confirmation over its parent
// widget's window.
class DeleteProfileAction : public MAction
{
public:
    DeleteProfileAction(const QString& profileName, QObject* parent);

    static QString deleteProfileText();

private:
    void onTriggered();

    QString m_profileName;
};

} // namespace profile_manager_impl
