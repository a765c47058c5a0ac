#pragma once

// Stands in for the profile manager until it is built: its profiles window only lists the profiles and opens one on a double click.

#include <QObject>

class ProfileManagerNeeds;
class QWidget;

// Keeps the host's needs interface for the profiles windows it makes.
class ProfileManager : public QObject
{
    Q_OBJECT

public:
    ProfileManager(ProfileManagerNeeds* needs, QObject* parent);

    ProfileManagerNeeds* needs() const { return m_needs; }

    // A new profiles window working through the needs interface.
    QWidget* createProfilesDialog(QWidget* parent);

private:
    ProfileManagerNeeds* m_needs;
};
