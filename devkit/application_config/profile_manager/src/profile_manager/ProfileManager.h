#pragma once

#include <QObject>
#include <QString>

class MAction;
class ProfileManagerNeeds;
class QWidget;

// The profile manager: makes the profiles window and the create, rename and
// delete actions. It only changes the store (active flags, creating,
// renaming and deleting profiles); the host follows the store's signals
// with the main windows and supplies what else is needed through
// ProfileManagerNeeds.
class ProfileManager : public QObject
{
    Q_OBJECT

public:
    ProfileManager(ProfileManagerNeeds* needs, QObject* parent);

    ProfileManagerNeeds* needs() const { return m_needs; }

    // A new profiles window; the caller owns it.
    QWidget* createProfilesDialog(QWidget* parent);
    MAction* createCreateProfileAction(QObject* parent);
    MAction* createRenameProfileAction(const QString& profileName, QObject* parent);
    MAction* createDeleteProfileAction(const QString& profileName, QWidget* parent);

private:
    ProfileManagerNeeds* m_needs;
};
