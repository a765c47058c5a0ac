#pragma once

#include <QObject>
#include <QString>

class Profile;

// What the profile manager asks of its host: open a profile's window, show
// the context menu under the cursor, a profile's login line and the hint of
// the create-profile dialog.
class ProfileManagerNeeds : public QObject
{
public:
    explicit ProfileManagerNeeds(QObject* parent)
        : QObject(parent)
    {
    }

    virtual void showProfileWindow(Profile* profile) = 0;
    virtual void showContextMenuAtCursor() = 0;
    virtual QString loginInfo(Profile* profile) = 0;
    virtual QString newProfileHint() = 0;
};
